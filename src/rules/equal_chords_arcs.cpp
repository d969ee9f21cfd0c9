/*
 * Turns a stored fact of four concyclic points into an equality of two arcs, using the first pair
 * of their chords whose segment check answers -1. It runs only when the central-angle rule is
 * selected, and gives the add_equal_arcs result byte.
 */
#include "rules/equal_chords_arcs.h"

#include <array>

#include "facts/data/polygon_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/stores/arc_stores.h"
#include "figure/arcs.h"
#include "resources/theorem_selection.h"

namespace rules {

int equal_arcs_over_equal_chords(int record, const facts::reason_rec& reason, int& budget) {
  if (!resources::rule_selected(resources::rule_central_angles)) return facts::result_nothing;
  const facts::concyclic_points_layer_rec fact = facts::concyclic_points_table::live(record);
  if (fact.circle == 0) return facts::result_nothing;
  const auto& p = fact.points;
  const std::array<std::array<int, 4>, 3> chord_pairs{{
      {p[0], p[1], p[2], p[3]},
      {p[0], p[2], p[1], p[3]},
      {p[0], p[3], p[2], p[1]},
  }};
  for (const auto& [a, b, c, d] : chord_pairs) {
    // Each pair gets its own copy, so premises the check adds for one pair stay out of the next.
    facts::reason_rec local = reason;
    if (facts::equal_segments_known(a, b, c, d, local.head) != -1) continue;
    const int first = figure::arc_number(a, fact.circle, b), second = figure::arc_number(c, fact.circle, d);
    // An arc number of 0 ends the step at once, without trying the later pairs.
    if (first == 0 || second == 0) return facts::result_nothing;
    local.head.rule = resources::rule_central_angles;
    return facts::add_equal_arcs({first, second}, local, budget).result;
  }
  return facts::result_nothing;
}

}  // namespace rules
