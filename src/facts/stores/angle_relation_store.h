// The store of angle relations (kind 72): the size of an angle, equal
// angles, complementary and supplementary pairs, sums, ratios and relations
// of three angles. Storing a size writes it into the figure's angle, its
// group and the group's other angles, so that later judgements fold it in.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

store_rec& angle_relation_store();

// k1*a1 + k2*a2 + k3*a3 = value over angles of the figure; an unused angle
// is 0 with coefficient "0".
struct angle_relation_operands {
  std::array<int, 3> angles{};
  std::array<std::string, 3> coefficients{"0", "0", "0"};
  std::string value;
  // source_eliminated marks the result of eliminating a common angle.
  int source = 0;
  // The relation never reaches the combiner.
  bool no_combine = false;
};

// Finds or adds the relation; gives the result byte (0 when refused) and
// the record found or added, or 0.
store_result add_angle_relation(const angle_relation_operands& relation, const reason_rec& reason, int budget);

// 1*angle = size.
store_result add_angle_value(int angle, const std::string& size, const reason_rec& reason, int budget);

// a : b = m : n, stored as (-n)*a + m*b = 0.
store_result add_angle_ratio(int a, int b, const std::string& m, const std::string& n, const reason_rec& reason,
                             int budget);

// Gives the angle its size and the relation that gives it, keeping the
// angle's place in the order by size.
void set_angle_size(int angle, const std::string& size, int relation);

}  // namespace facts
