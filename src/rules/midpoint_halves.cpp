#include "rules/midpoint_halves.h"

#include <vector>

#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "facts/tables1/triangles_from_equal_segments.h"
#include "facts/tables2/length_rules.h"
#include "facts/tables2/new_fact_report.h"
#include "facts/tables2/triangle_dispatch.h"

namespace rules {

namespace {

constexpr int none = -1;
constexpr int single_element = 1;

}  // namespace

int halve_side_in_triangles(int midpoint, int budget) {
  const auto ends = facts::midpoints_table::live(midpoint).ends;
  std::vector<facts::triangle_view_rec> on_side;
  facts::triangles_on_segment(ends[0], ends[2], 0, on_side, false);
  int result = facts::result_nothing;
  for (const auto& entry : on_side) {
    // The apex names the position of the side it faces.
    const int side = facts::combine_orientation_codes(entry.orientation, 0);
    auto& live = facts::triangles_table::live(entry.triangle);
    live.side_midpoints[side] = midpoint;
    const facts::triangle_layer_rec scratch = live;
    result = facts::triangle_rules_dispatch(entry.triangle, scratch, none, none, side, none, none, none, none, none,
                                            single_element, budget);
    if (result >= facts::result_conclusions_reached) return result;
  }
  return result;
}

int midpoint_rule_step(int record, const prover::reason_rec&, int&) {
  return halve_side_in_triangles(record, facts::budget_store_only);
}

}  // namespace rules
