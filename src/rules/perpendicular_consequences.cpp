#include "rules/perpendicular_consequences.h"

#include <array>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/index/figure_predicates.h"
#include "facts/tables1/angle_relation_store.h"
#include "facts/tables1/parallel_lines_store.h"
#include "facts/tables1/perpendicular_lines_store.h"
#include "facts/tables1/tangent_store.h"
#include "facts/tables2/angles_of_parallel_sides.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "prover/data/fact_kinds.h"
#include "prover/reasons.h"
#include "prover/triangle_lines_and_centres.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "rules/side_length_rules.h"

namespace rules {

namespace {

using facts::add_angle_value;
using facts::add_parallel_lines;
using facts::add_perpendicular_lines;
using facts::add_tangent;
using facts::parallel_lines_table;
using facts::perpendicular_lines_layer_rec;
using facts::perpendicular_lines_table;
using facts::result_nothing;
using facts::result_stored;
using prover::reason_rec;

#define STEP(call)                             \
  do {                                         \
    result = (call);                           \
    if (result > result_stored) return result; \
  } while (false)

reason_rec with_rule(const reason_rec& premise, int rule, int kind = 0, int record = 0) {
  reason_rec r = premise;
  r.head.rule = rule;
  if (record > 0) prover::add_premise(kind, record, 0, 0, r.head);
  return r;
}

// The records of a kind in the walk of its first sort order.
template <typename table>
std::vector<int> first_order() {
  std::vector<int> records;
  const auto& index = table::kind.index;
  for (int position = index.unindexed() + 1; position <= index.count(); ++position)
    records.push_back(index.sort_slot(position, 0));
  return records;
}

// A line perpendicular to an angle's bisector at its vertex halves the
// angles beside it, and divides the opposite sides in the same ratio.
int external_bisector(std::array<int, 2> lines, int foot, const reason_rec& premise, int budget) {
  const int first = figure::line_at(lines[0]).angle_relation, second = figure::line_at(lines[1]).angle_relation;
  if (foot <= 0 || (first >= 1) == (second >= 1)) return result_nothing;
  const int relation = first >= 1 ? first : second;
  const auto r = facts::angle_relation_at(relation);
  if (r.angle1 <= 0 || figure::angle_at(r.angle1).vertex != foot) return result_nothing;
  reason_rec reason = premise;
  prover::add_premise(prover::kind_angle_relations, relation, 0, 0, reason.head);
  return apply_angle_bisector_proportion_rule(r.pair_raw_third_angles[0], first >= 1 ? lines[1] : lines[0], reason,
                                              0, budget);
}

// The angles between the defining points of the two lines at their foot
// are right angles.
int right_angles_at_foot(std::array<int, 2> lines, int foot, const reason_rec& reason, int budget) {
  int result = result_nothing;
  if (foot <= 0) return result;
  // The ends are read once: the stores may move the line table.
  const std::array<int, 2> a{figure::line_at(lines[0]).end1, figure::line_at(lines[0]).end2};
  const std::array<int, 2> b{figure::line_at(lines[1]).end1, figure::line_at(lines[1]).end2};
  for (int e : a)
    for (int f : b) {
      std::string text;
      const int angle = figure::angle_number(e, foot, f, text, 0);
      if (angle == 0) continue;
      STEP(add_angle_value(angle < 0 ? -angle : angle, "90", reason, budget).result);
    }
  return result;
}

// A circle centred on one line through the foot touches the other line
// there.
int tangents_at_foot(std::array<int, 2> lines, const reason_rec& reason, int budget) {
  int result = result_nothing;
  const int foot = facts::common_point_of_lines(lines[0], lines[1]);
  if (foot <= 0) return result;
  for (int side : {0, 1}) {
    const auto on = figure::line_at(lines[side]).points_on;
    for (int i = 1; i <= on.count; ++i) {
      const int x = on.at(i);
      if (x == foot) continue;
      const int circle = figure::find_circle_of_centre_and_point(x, foot);
      if (circle <= 0) continue;
      STEP(add_tangent({lines[1 - side], foot, circle, 0, 0}, reason, budget).result);
    }
  }
  return result;
}

// A line perpendicular to one of two parallels is perpendicular to the
// other.
int perpendicular_to_a_parallel(std::array<int, 2> lines, const reason_rec& premise, int budget) {
  int result = result_nothing;
  if (!resources::rule_selected(resources::rule_two_perpendiculars_parallel)) return result;
  for (int f : first_order<parallel_lines_table>()) {
    const auto parallel = parallel_lines_table::live(f).lines;
    const reason_rec r =
        with_rule(premise, resources::rule_two_perpendiculars_parallel, prover::kind_parallel_lines, f);
    bool done = false;
    for (int side = 0; side < 2 && !done; ++side)
      for (int end = 0; end < 2 && !done; ++end) {
        if (parallel[side] != lines[end]) continue;
        STEP(add_perpendicular_lines({parallel[1 - side], lines[1 - end]}, r, budget).result);
        done = true;
      }
  }
  return result;
}

// Two lines perpendicular to a third are parallel; each older pair is met
// once, by the newer fact.
int perpendiculars_to_one_line(int record, std::array<int, 2> lines, const reason_rec& premise, int budget) {
  int result = result_nothing;
  if (!resources::rule_selected(resources::rule_unique_perpendicular)) return result;
  for (int h : first_order<perpendicular_lines_table>()) {
    if (h >= record) continue;
    const auto other = perpendicular_lines_table::live(h).lines;
    const reason_rec r = with_rule(premise, resources::rule_unique_perpendicular, prover::kind_perpendicular_lines, h);
    STEP(facts::apply_parallel_perpendicular_sides_rules(lines[0], lines[1], other[0], other[1], r,
                                                  prover::kind_perpendicular_lines, budget));
    bool done = false;
    for (int end = 0; end < 2 && !done; ++end)
      for (int side = 0; side < 2 && !done; ++side) {
        if (other[end] != lines[side]) continue;
        STEP(add_parallel_lines({other[1 - end], lines[1 - side]}, r, budget).result);
        done = true;
      }
  }
  return result;
}

}  // namespace

int perpendicular_consequences(int record, const reason_rec& premise, int& budget) {
  int result = result_nothing;
  const perpendicular_lines_layer_rec fact = perpendicular_lines_table::live(record);
  const std::array<int, 2> lines = fact.lines;
  if (!figure::valid_line(lines[0]) || !figure::valid_line(lines[1])) return result;
  STEP(external_bisector(lines, fact.foot, premise, budget));
  STEP(right_angles_at_foot(lines, fact.foot, premise, budget));
  STEP(tangents_at_foot(lines, premise, budget));
  STEP(perpendicular_to_a_parallel(lines, premise, budget));
  STEP(perpendiculars_to_one_line(record, lines, premise, budget));
  return prover::apply_diameter_chord_rule(record, budget);
}

#undef STEP

}  // namespace rules
