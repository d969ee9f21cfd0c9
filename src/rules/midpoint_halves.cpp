#include "rules/midpoint_halves.h"

#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/midpoint_judgement.h"
#include "facts/judgements/orientation_codes.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/follow_ups/triangles_from_equal_segments.h"
#include "facts/stores/new_fact_report.h"
#include "rules/proportion_consequences.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/follow_ups/triangle_dispatch.h"
#include "figure/data/tables.h"
#include "resources/theorem_list.h"
#include "rules/area_method.h"
#include "rules/combination_steps.h"
#include "rules/length_rules.h"

namespace rules {

namespace {

constexpr int none = -1;
constexpr int single_element = 1;
constexpr int first_walk = 0;
constexpr int chained_walk = 1;

using facts::stops;

// Equal segments p0p1 = p2p3 on M's line that flank it: M also halves the
// inner or the outer pair of their ends.
int chain_along_equal_segments(int a, int m, int b, int pos_m, int line, const facts::reason_rec& reason) {
  int result = facts::result_nothing;
  for (int position = figure::unindexed_counts.equal_segments_count + 1;
       position <= figure::table_counts.equal_segments_count; ++position) {
    const int record = facts::equal_segments_table::live(position).head.sort_slots[0];
    const auto e = facts::equal_segments_table::live(record);
    if (e.lines[0] == 0 || e.lines[0] != e.lines[1]) continue;
    const auto& p = e.points;
    const auto& x = e.positions;
    // M halves the other pair only when the equal segments mirror each
    // other about it, P0P1 running along the line as P2P3 does; running
    // opposite ways, they are one segment slid along the line.
    if ((x[1] > x[0]) != (x[3] > x[2])) continue;
    // The other midpoint rests on the equal segments too.
    facts::reason_rec chained = reason;
    facts::add_premise(facts::kind_equal_segments, record, 0, 0, chained.head);
    if (a == p[0] && b == p[3])
      result = midpoint_consequences(p[1], m, p[2], x[1], pos_m, x[2], line, chained, chained_walk,
                                     facts::budget_store_only);
    else if (a == p[1] && b == p[2])
      result = midpoint_consequences(p[0], m, p[3], x[0], pos_m, x[3], line, chained, chained_walk,
                                     facts::budget_store_only);
    else
      continue;
    if (stops(result)) return result;
  }
  return result;
}

// A stored proportion AC : CB = EF : FG (or GF's other way round) whose
// first whole is AB, with M the midpoint of AB not its dividing point: with
// the midpoint of the other whole known, the distances from the midpoints
// to the dividing points are in the proportion of the halves.
int proportions_through_midpoint(int midpoint, const facts::reason_rec& reason, int budget) {
  const auto r = facts::midpoints_table::live(midpoint);
  int result = facts::result_nothing;
  for (int position = figure::unindexed_counts.proportional_segments_count + 1;
       position <= figure::table_counts.proportional_segments_count; ++position) {
    const int record = facts::proportional_segments_table::live(position).head.sort_slots[0];
    const auto p = facts::proportional_segments_table::live(record);
    const auto& x = p.ends;
    const auto codes = p.position_codes;
    if (codes[0] != facts::second_follows_first ||
        (codes[1] != facts::second_follows_first && codes[1] != facts::first_follows_second))
      continue;
    if (x[8] != r.ends[0] || x[9] != r.ends[2] || x[1] == r.ends[1]) continue;
    int pa = 0, pm = 0, pb = 0, line = 0, other = 0;
    if (facts::find_midpoint(x[10], 0, x[11], pa, pm, pb, line, other) == 0 || other == 0) continue;
    facts::reason_rec work = reason;
    work.head.premise_count = 0;
    work.head.premises = {};
    facts::add_premise(facts::kind_proportional_segments, record, 0, 0, work.head);
    facts::add_premise(facts::kind_midpoints, midpoint, 0, 0, work.head);
    facts::add_premise(facts::kind_midpoints, other, 0, 0, work.head);
    work.head.rule = resources::rule_componendo_dividendo;
    const int divides_second = codes[1] == facts::second_follows_first ? x[5] : x[4];
    result = midpoint_proportions(x[1], r, divides_second, facts::midpoints_table::live(other), work, budget);
    if (stops(result)) return result;
  }
  return result;
}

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
    if (stops(result)) return result;
  }
  return result;
}

int midpoint_consequences(int a, int m, int b, int pos_a, int pos_m, int pos_b, int line,
                          const facts::reason_rec& reason, int walked, int budget) {
  if (a == b || !facts::halves_in_line_order(pos_a, pos_m, pos_b)) return facts::result_nothing;
  int result = apply_area_method_co_side(a, m, b, line, "1", reason);
  if (stops(result)) return result;
  if (walked == first_walk) {
    result = chain_along_equal_segments(a, m, b, pos_m, line, reason);
    if (stops(result)) return result;
  }
  int record = 0;
  const auto& head = reason.head;
  if (head.premise_count == 1 && head.premises[0].kind == facts::kind_midpoints) {
    record = head.premises[0].record;
  } else {
    const auto stored = facts::add_midpoint({a, m, b, pos_a, pos_m, pos_b, line}, reason, budget);
    if (stops(stored.result)) return stored.result;
    record = stored.record;
  }
  if (record > 0) {
    const auto r = facts::midpoints_table::live(record);
    a = r.ends[0], m = r.ends[1], b = r.ends[2];
    line = r.line;
  }
  result = put_point_on_radius_circle(a, m, b, reason, budget);
  if (stops(result)) return result;
  if (record > 0) {
    result = halve_side_in_triangles(record, budget);
    if (stops(result)) return result;
    result = proportions_through_midpoint(record, reason, budget);
    if (stops(result)) return result;
  }
  result = facts::triangles_from_equal_segments(a, m, m, b, reason, 0, budget);
  if (stops(result)) return result;
  const int area_method = area_method_consequences(a, m, m, b, line, line, "1", reason);
  if (stops(area_method)) return area_method;
  if (area_method != facts::result_nothing) result = area_method;
  // The goal equations that wanted this midpoint for a trapezoid's midline.
  int every_equation = 0;
  const int midline = combination_steps.order_and_combine_points(a, m, b, every_equation, reason);
  return midline != facts::result_nothing ? midline : result;
}

int midpoint_rule_step(int record, const facts::reason_rec& reason, int& budget) {
  const auto r = facts::midpoints_table::live(record);
  return midpoint_consequences(r.ends[0], r.ends[1], r.ends[2], r.positions[0], r.positions[1], r.positions[2], r.line,
                               reason, first_walk, budget);
}

}  // namespace rules
