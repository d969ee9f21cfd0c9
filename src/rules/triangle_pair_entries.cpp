// The stores that find triangle pairs reach the pair records and the
// auxiliary search's candidate lists through this table.
#include "facts/tables1/triangle_pair_steps.h"
#include "rules/triangle_pairs.h"

namespace rules {

namespace {

bool fill_triangle_pair_steps() {
  facts::triangle_pair_steps = {congruent_pair_by_two_angles, similar_pair_proportions,
                                compare_triangle_angle_values};
  return true;
}

const bool filled = fill_triangle_pair_steps();

}  // namespace

}  // namespace rules
