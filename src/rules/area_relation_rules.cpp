/*
 * Derives facts from a relation area(first) = value × area(second) between two figures.
 * areas_from_relation turns a known area of one figure into the other's area. area_relation_ratios
 * turns the same relation, for two triangles, into a ratio of segments by the common-side or
 * common-height rule. Both copy the caller's reason, add their own premise or rule, and stop as
 * soon as a store answers above result_stored.
 */
#include "rules/area_relation_rules.h"

#include <array>
#include <string>

#include "arith/plain_operations.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/store_protocol.h"
#include "facts/data/triangle_tables.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_stores.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::area_component_rec;
using facts::area_relations_table;
using facts::areas_table;

// Only a triangle component with a positive record number counts; any other kind, or number 0,
// fails.
bool is_triangle(const area_component_rec& c) { return c.kind == facts::kind_triangle && c.number > 0; }

const std::array<int, 3>& vertices_of(const area_component_rec& c) {
  return facts::triangles_table::live(c.number).vertices;
}

using figure::line_through;

// PQ : RS = value.
int store_side_ratio(int p, int q, int r, int s, const std::string& value, const facts::reason_rec& reason,
                     int budget) {
  // line_of_two_points fills the positions of p, q and of r, s on their lines; both line numbers
  // go into the record with the points.
  std::array<int, 4> positions{};
  const int first = figure::line_of_two_points(p, q, positions[0], positions[1]);
  const int second = figure::line_of_two_points(r, s, positions[2], positions[3]);
  return facts::add_segment_ratio({p, q, r, s, value, positions, {first, second}}, reason, budget).result;
}

}  // namespace

int areas_from_relation(int record, const facts::reason_rec& reason, int& budget) {
  // Runs only with the substitution rule selected and the state's areas_in_problem flag at 1.
  if (!resources::rule_selected(resources::rule_substitution) || facts::state.areas_in_problem != 1)
    return facts::result_nothing;
  int result = facts::result_nothing;
  for (int u = 1; u <= figure::table_counts.areas_count; ++u) {
    const auto relation = area_relations_table::live(record);
    const auto& first = relation.components[0];
    const auto& second = relation.components[1];
    const auto& area = areas_table::live(u);
    const area_component_rec of{area.component_kind, area.component};
    facts::reason_rec work = reason;
    facts::add_premise(facts::kind_areas, u, 0, 0, work.head);
    work.head.rule = resources::rule_substitution;
    // With area(second) = 3 and value 2, first gets the product of 3 and 2; with area(first) = 6,
    // second gets 6 / 2 instead. The division needs both components to be triangles, the product
    // only the first.
    if (of == second && is_triangle(first))
      result = facts::add_triangle_area(
                   {first.number, arith::multiply(area.value, relation.value, arith::unsimplified)}, work, budget)
                   .result;
    else if (of == first && is_triangle(first) && is_triangle(second))
      result = facts::add_triangle_area(
                   {second.number, arith::divide(area.value, relation.value, arith::unsimplified)}, work, budget)
                   .result;
    // A pass where neither branch applies leaves the last result in place; anything above
    // result_stored ends the loop.
    if (result > facts::result_stored) return result;
  }
  return result;
}

int area_relation_ratios(int record, const facts::reason_rec& reason, int& budget) {
  const auto relation = area_relations_table::live(record);
  const auto& first_premise = relation.head.premises[0];
  if (relation.head.premise_count > 0 &&
      (first_premise.kind == facts::kind_segment_ratios || first_premise.kind == facts::kind_segment_lengths))
    return facts::result_nothing;
  if (!is_triangle(relation.components[0]) || !is_triangle(relation.components[1])) return facts::result_nothing;
  const auto t1 = vertices_of(relation.components[0]);
  const auto t2 = vertices_of(relation.components[1]);
  const bool common_side = resources::rule_selected(resources::rule_common_side);
  const bool common_height = resources::rule_selected(resources::rule_common_height);
  facts::reason_rec work = reason;
  // Common side wins when both rules are selected; with neither, the first pass of the loop
  // returns result_nothing.
  work.head.rule = common_side ? resources::rule_common_side : resources::rule_common_height;
  int result = facts::result_nothing;
  for (int i = 0; i < 3; ++i) {
    const int p = t1[i], q = t1[(i + 1) % 3], apex = t1[(i + 2) % 3];
    for (int j = 0; j < 3; ++j) {
      const int u = t2[j], v = t2[(j + 1) % 3], w = t2[(j + 2) % 3];
      int stored = facts::result_nothing;
      if (common_side) {
        int other_apex = 0;
        // Side pq is matched against uv and uw as unordered pairs; the vertex left over is the
        // second apex.
        if (figure::same_pair(p, q, u, v))
          other_apex = w;
        else if (figure::same_pair(p, q, u, w))
          other_apex = v;
        if (other_apex == 0) continue;
        int pos1 = 0, pos2 = 0;
        // X is where the side's line meets the line of the two apexes; with no such point (x ≤ 0)
        // the pair is skipped. The ratio stored is apex–X : X–other apex = value.
        const int x = figure::common_point_of_lines(line_through(p, q), line_through(apex, other_apex), pos1, pos2);
        if (x <= 0) continue;
        stored = store_side_ratio(apex, x, x, other_apex, relation.value, work, budget);
      } else if (common_height) {
        const int side = line_through(p, q);
        // Common height needs both bases on one line and the same apex; then pq : uv, or pq : uw,
        // = value.
        if (side == line_through(u, v) && apex == w)
          stored = store_side_ratio(p, q, u, v, relation.value, work, budget);
        else if (side == line_through(u, w) && apex == v)
          stored = store_side_ratio(p, q, u, w, relation.value, work, budget);
        else
          continue;
      } else {
        return result;
      }
      result = stored;
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

}  // namespace rules
