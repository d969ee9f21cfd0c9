#include "rules/supplementary_angles.h"

#include "facts/data/fact_kinds.h"
#include "facts/tables/angle_groups.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/concyclic_points.h"
#include "figure/data/tables.h"
#include "figure/predicates.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "rules/equal_angles_consequences.h"
#include "rules/triangle_pairs.h"

namespace rules {

namespace {

using facts::reason_rec;
using figure::angle_layer_rec;

bool first_premise_is(const reason_rec& reason, int kind) {
  return reason.head.premise_count > 0 && reason.head.premises[0].kind == kind;
}

// The partners of the pair in the two angle groups: an odd number of cases
// apart in all they are equal, an even number supplementary.
int spread_over_groups(const angle_layer_rec& a, const angle_layer_rec& b, const reason_rec& reason) {
  if (a.group <= 0 || b.group <= 0) return facts::result_nothing;
  int result = facts::result_nothing;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const int x = facts::angle_group_at(a.group).quadrant_angles[(a.angle_case + i) % 4];
      const int y = facts::angle_group_at(b.group).quadrant_angles[(b.angle_case + j) % 4];
      if (x <= 0 || y <= 0) continue;
      if ((i + j) % 2 == 1) {
        result = equal_angles_consequences(0, x, y, 0, 0, 0, 0, reason, 1);
      } else {
        if ((x == a.number && y == b.number) || (x == b.number && y == a.number)) continue;
        result = supplementary_angles_consequences(x, y, reason, 1);
      }
      if (result > facts::result_stored) return result;
    }
  return result;
}

// Two supplementary angles whose lines meet in pairs are opposite corners
// of a quadrilateral that a circle passes through; the theorem goes with
// its converse, so either chosen lets it run.
int concyclic_corners(const angle_layer_rec& a, const angle_layer_rec& b, const reason_rec& reason) {
  using namespace resources;
  const bool chosen = rule_selected(rule_concyclic_supplementary) || rule_selected(rule_inscribed_quadrilateral);
  if (!chosen || a.vertex == b.vertex || first_premise_is(reason, facts::kind_concyclic_points))
    return facts::result_nothing;
  const int p1 = figure::common_point_of_lines(a.first_line, b.second_line);
  const int p2 = figure::common_point_of_lines(a.second_line, b.first_line);
  if (p1 <= 0 || p2 <= 0 || p1 == p2) return facts::result_nothing;
  for (int p : {p1, p2})
    if (p == a.vertex || p == b.vertex) return facts::result_nothing;
  reason_rec work = reason;
  work.head.rule = rule_concyclic_supplementary;
  return facts::add_concyclic_points({a.vertex, p1, p2, b.vertex}, work, facts::budget_store_only).result;
}

}  // namespace

int supplementary_angles_consequences(int a, int b, const reason_rec& reason, int reduced) {
  using namespace resources;
  if (a <= 0 || b <= 0) return facts::result_nothing;
  if (a == b) return facts::add_angle_value(a, "90", reason, facts::budget_store_only).result;
  // Copies: the stores below may add angles and move the table.
  const angle_layer_rec first = figure::angle_at(a);
  const angle_layer_rec second = figure::angle_at(b);
  int result = facts::result_nothing;
  if (reduced == 0) {
    result = spread_over_groups(first, second, reason);
    if (result > facts::result_stored) return result;
  }
  // The triangle pairs these two angles make congruent or similar once an
  // auxiliary point is added.
  if (first.value != "90") {
    const int pairs = find_congruent_or_similar_pair(a, b, pair_search_supplementary, 0, reason);
    if (pairs > facts::result_stored) return pairs;
  }
  if (rule_selected(rule_parallel_alternate)) {
    int l1 = 0, l2 = 0;
    if (first.first_line == second.second_line) {
      l1 = first.second_line;
      l2 = second.first_line;
    } else if (first.second_line == second.first_line) {
      l1 = first.first_line;
      l2 = second.second_line;
    }
    if (l1 != 0) {
      if (first_premise_is(reason, facts::kind_parallel_lines)) return result;
      reason_rec work = reason;
      work.head.rule = rule_parallel_alternate;
      return facts::add_parallel_lines({l1, l2}, work, facts::budget_store_only).result;
    }
  }
  const int concyclic = concyclic_corners(first, second, reason);
  return concyclic == facts::result_nothing ? result : concyclic;
}

}  // namespace rules
