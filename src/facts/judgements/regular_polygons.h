// Four points are concyclic without proof when they are vertices of a
// stored square or regular polygon, whose chords stand in fixed ratios; the
// concyclic-points judgement asks these first.
#pragma once

#include <array>
#include <string>

#include "facts/data/polygon_fact_tables.h"
#include "facts/judgements/line_judgements.h"

namespace facts {

// The class of the chord ab in a regular polygon: 1 a side, 2 a short
// diagonal, 3 a long diagonal of a hexagon, 0 none (or a polygon of other
// than 3 to 6 vertices).
int chord_class_in_regular_polygon(int a, int b, const regular_polygon_layer_rec& polygon);

// -1 when chords AB and CD are related through a stored square (its
// vertices exactly a, b, c, d in this order) or one stored regular polygon:
// `kind` 14 equal, 7 the ratio AB : CD = `text`, with the polygon. 0
// otherwise; the same chord twice gives the text "1".
int chord_ratio_in_regular_polygon(int a, int b, int c, int d, int& polygon, int& kind, std::string& text);

// The normal form of a regular polygon looked up: -1 with the record, or 0
// with the position after which it belongs; a triangle also gets its
// triangle record.
int judge_regular_polygon(const regular_polygon_layer_rec& polygon, int& record, regular_polygon_layer_rec& key);

// -1 when a stored isosceles trapezoid has the four points among its
// vertices.
int isosceles_trapezoid_of_points(int a, int b, int c, int d);

// Four points concyclic. Repeated points: 0 in a test, -1 otherwise. Known
// without a record through a square, a regular polygon or an isosceles
// trapezoid. `positions_flag` -1 asks for the insertion positions of all
// six orders with the key's angles and side lengths; any other value ends
// a miss at once.
int judge_concyclic_points(int a, int b, int c, int d, int& record, int& position, std::array<int, 5>& positions,
                           std::array<int, 4>& ordered, concyclic_points_layer_rec& key, int positions_flag);

}  // namespace facts
