// The stores of triangle pairs: congruent (kind 10) and similar (kind 11)
// triangles, each kept once as two triangle records and the code of their
// vertex correspondence. A new pair gives its corresponding sides and
// angles at once.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/triangle_tables.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

store_rec& congruent_triangles_store();
// Expanding a pair does nothing while the angle sum of a triangle (rule 20)
// is not selected, nor at budget 255.
store_rec& similar_triangles_store();

// Triangles `first` (named with `first_code`) and `second` (`second_code`),
// the namings corresponding point by point.
struct triangle_pair_operands {
  int first = 0, second = 0;
  int first_code = 0, second_code = 0;
};

// Triangle abc and triangle def, a↔d, b↔e, c↔f.
struct triangle_points_operands {
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

// The two triangles congruent. Refused (0): a triangle 0 or twice, both of
// one regular polygon, depth above 30. A known pair gives 0 and its record
// (at budget 0 too).
store_result add_congruent_triangles(const triangle_pair_operands& pair, const reason_rec& reason, int budget);

// The triangles of the six points congruent; budget 255 gives 0.
store_result add_congruent_triangles_by_points(const triangle_points_operands& points, const reason_rec& reason,
                                               int budget);

// Similar triangles, as the congruent ones; nothing is done while the
// angle sum of a triangle (`rule_angle_sum`) is not selected. A pair stored as
// congruent is known.
store_result add_similar_triangles(const triangle_pair_operands& pair, const reason_rec& reason, int budget);

store_result add_similar_triangles_by_points(const triangle_points_operands& points, const reason_rec& reason,
                                             int budget);

// "△ABC≌△ABD" and "△ABC∽△DEF": the first triangle's letters in stored
// order, the second's in corresponding order.
std::string congruent_text(int record);
std::string similar_text(int record);

// The vertices and angles of the pair's second triangle in the order that
// corresponds to the first's stored vertices.
struct corresponding_parts {
  std::array<int, 3> first{}, second{}, first_angles{}, second_angles{};
};
corresponding_parts parts_of(const triangle_pair_layer_rec& pair);

}  // namespace facts
