/*
 * Draws consequences from two parallel lines a and b. When any of angle rules 11 to 13 is
 * selected, it runs the angle-sum consequences. It then looks for right isosceles triangles with
 * the base on one line and the apex on the other. Each such base is stated as twice the segment a
 * perpendicular cuts between the lines. The first result above result_stored ends the work and is
 * returned.
 */
#include "facts/tables1/parallel_line_angles.h"

#include <cstdlib>
#include <string>

#include "app/theorems.h"
#include "facts/index/figure_predicates.h"
#include "facts/index/segment_judgements.h"
#include "facts/tables1/line_fact_tables.h"
#include "facts/tables1/segment_stores.h"
#include "facts/tables2/angle_rules.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/angles.h"
#include "figure/tables.h"
#include "prover/angle_relation_consequences.h"
#include "prover/reasons.h"

namespace facts {

namespace {

using prover::reason_rec;

// Rule numbers as app::rule_selected is asked for them.
constexpr int rule_corresponding_angles = 11;
constexpr int rule_alternate_angles = 12;
constexpr int rule_interior_angles = 13;
constexpr int rule_equal_areas_between_parallels = 157;


// The first stored perpendicular (in sorted order) to `line`: its record
// and its other line.
int first_perpendicular_to(int line, int& other) {
  // Walks only the indexed positions, past the unindexed front; gives 0 and leaves `other`
  // unchanged when no stored perpendicular names the line.
  const auto& index = perpendicular_lines_table::kind.index;
  for (int position = index.unindexed() + 1; position <= index.count(); ++position) {
    const int f = index.sort_slot(position, 0);
    const auto lines = perpendicular_lines_table::live(f).lines;
    if (lines[0] != line && lines[1] != line) continue;
    other = lines[0] == line ? lines[1] : lines[0];
    return f;
  }
  return 0;
}

// A right angle at `apex` on the base base[i]base[j] with equal legs and no
// known midpoint of the base: the base is twice the lines' distance, met
// along a perpendicular m to line a between a and b.
int base_twice_the_distance(int base_line, int i, int j, int apex, int a, int b, const reason_rec& reason,
                            int budget) {
  const auto& base = figure::line_at(base_line).points_on;
  const int p = base.at(i), q = base.at(j);
  std::string text;
  // The sign of the angle number is dropped, and the angle must be known to be exactly 90.
  const int angle = std::abs(figure::angle_number(p, apex, q, text, 0));
  if (angle <= 0 || figure::angle_at(angle).value != "90") return result_nothing;
  reason_rec r = reason;
  // The new fact's reason starts with no rule, and the relation that fixed the right angle is its
  // premise.
  r.head.rule = 0;
  prover::add_premise(prover::kind_angle_relations, figure::angle_at(angle).value_relation, 0, 0, r.head);
  int pa = 0, pm = 0, pb = 0, line = 0, midpoint = 0;
  // A known midpoint of the base ends the search with nothing.
  if (find_midpoint(p, 0, q, pa, pm, pb, line, midpoint) != 0) return result_nothing;
  if (!equal_segments_known(p, apex, q, apex, r)) return result_nothing;
  int m = 0;
  const int perpendicular = first_perpendicular_to(a, m);
  if (perpendicular == 0) return result_nothing;
  prover::add_premise(prover::kind_perpendicular_lines, perpendicular, 0, 0, r.head);
  int on_m_x = 0, on_a = 0, on_m_y = 0, on_b = 0;
  // The distance is the stretch of m between its meeting points with a and b; without both points
  // there is nothing to state.
  const int x = common_point_of_lines(m, a, on_m_x, on_a);
  const int y = common_point_of_lines(m, b, on_m_y, on_b);
  if (x == 0 || y == 0) return result_nothing;
  int fact = 0, kind = 0;
  length_records lengths;
  // Stated as the ratio of base qp to xy equal to 2, with each point's position on its line.
  return add_segment_ratio(q, p, x, y, {j, i, on_m_x, on_m_y}, {base_line, m}, "2", r, fact, kind, lengths, budget);
}

// Every right isosceles triangle with its base on `base_line` and its apex
// on `apex_line`.
int right_isosceles_between(int base_line, int apex_line, int a, int b, const reason_rec& reason, int budget) {
  // Tries every pair of base points (j < i) with every apex. The first result above result_stored
  // is returned at once; otherwise the last call's result is returned.
  const auto base = figure::line_at(base_line).points_on;
  const auto apexes = figure::line_at(apex_line).points_on;
  int result = result_nothing;
  for (int i = 2; i <= base.count; ++i)
    for (int j = 1; j < i; ++j)
      for (int k = 1; k <= apexes.count; ++k) {
        result = base_twice_the_distance(base_line, i, j, apexes.at(k), a, b, reason, budget);
        if (result > result_stored) return result;
      }
  return result;
}

}  // namespace

int parallel_line_angles(int a, int b, int p, int q, const reason_rec& reason, int budget) {
  if (!figure::valid_line(a) || !figure::valid_line(b)) return result_nothing;
  int result = result_nothing;
  if (app::rule_selected(rule_corresponding_angles) || app::rule_selected(rule_alternate_angles) || app::rule_selected(rule_interior_angles)) {
    result = prover::angle_sum_consequences(a, b, p, q, reason, budget);
    if (result > result_stored) return result;
  }
  result = right_isosceles_between(a, b, a, b, reason, budget);
  // The swapped roles, base on b and apex on a, run only when rule 157 is selected and the first
  // pass gave nothing above result_stored.
  if (result > result_stored || !app::rule_selected(rule_equal_areas_between_parallels)) return result;
  return right_isosceles_between(b, a, a, b, reason, budget);
}

}  // namespace facts
