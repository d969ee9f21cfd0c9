// Triangles named by three points in any order, and the judgements of
// congruent and similar triangles from triangle numbers and vertex
// correspondence codes.
#pragma once

#include <array>

#include "facts/data/reason_records.h"
#include "facts/data/triangle_tables.h"

namespace facts {

// Sorts a, b, c into the key's vertices, with the lines of its sides and
// its angles, and sets `code` to the code of the naming (stored vertex j
// is the caller's point of position row j of the code). 1 when the key was
// filled; 0, `code` as it was, when two points coincide, the three are
// known collinear or an angle is missing.
int order_triangle_vertices(int a, int b, int c, triangle_layer_rec& key, int& code);

// The triangle record of a, b, c, found or added, and the code of the
// naming; 0 when they form none. `sides` and `angles` receive the side
// lengths (the larger of the value passed in and the stored one) and the
// angles in the caller's order; a triangle just added writes its sides
// only.
int find_or_add_triangle(int a, int b, int c, std::array<int, 3>& sides, std::array<int, 3>& angles, int& code);
int find_or_add_triangle(int a, int b, int c, int& code);

// The triangles' look-up (fact_table_of::find) in order `order`, reading
// the keys from one array of packed words rather than from the records.
int find_in_triangles(const triangle_layer_rec& key, int order, int& q, int position_flag);

// The record of the triangle whose vertices `key` holds ascending; 0 when
// absent. Never adds.
int find_triangle(const triangle_layer_rec& key);

// Triangles t1 (named with code1) and t2 (code2) congruent. -1 when known;
// with `any_correspondence` a stored pair of the two matches whatever its
// correspondence. Else 0 with the insertion positions of orders 0 and 1
// (none in a test). Outside a test, a pair stored under another
// correspondence gives both triangles the facts of their symmetry, on
// `reason` and the stored pair's premises.
int judge_congruent_triangles(int t1, int t2, int code1, int code2, int& record, int& position, int& position1,
                              triangle_pair_layer_rec& key, const reason_head_rec& reason,
                              bool any_correspondence);

// Triangles abc and def congruent with a-d, b-e, c-f.
int judge_congruent_by_points(int a, int b, int c, int d, int e, int f, int& record, int& position, int& position1,
                              triangle_pair_layer_rec& key, const reason_head_rec& reason,
                              bool any_correspondence);

// Similar triangles: a stored congruence answers with kind 10, a stored
// similarity with kind 11; outside a test a similarity found becomes a
// premise of `reason`, and a pair stored under another correspondence
// gives both triangles the facts of their symmetry.
int judge_similar_triangles(int t1, int t2, int code1, int code2, int& record, int& position, int& position1,
                            triangle_pair_layer_rec& key, reason_head_rec& reason, int& kind,
                            bool any_correspondence);

// Triangles abc and def similar with a-d, b-e, c-f.
int judge_similar_by_points(int a, int b, int c, int d, int e, int f, int& record, int& position, int& position1,
                            triangle_pair_layer_rec& key, reason_head_rec& reason, int& kind,
                            bool any_correspondence);

}  // namespace facts
