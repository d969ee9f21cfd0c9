#include "facts/terms/solving_in_x.h"

#include "arith/display_text.h"
#include "arith/parentheses.h"
#include "arith/subexpressions.h"
#include "arith/substitution.h"
#include "arith/value_string.h"
#include "facts/data/area_tables.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/exact_values.h"
#include "facts/terms/quadratic_equation_lookup.h"
#include "facts/terms/quadratic_equations.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

bool holds_x(const std::string& text) { return arith::value_contains_text(text, "x", 1) != 0; }
bool undefined(const std::string& text) { return text.find('F') != std::string::npos; }

// A fraction is zero when its numerator is.
std::string numerator_of(const std::string& text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (text[i] != '/' || depth != 0) continue;
    std::string numerator = text.substr(0, i);
    arith::strip_outer_parentheses(numerator);
    return numerator;
  }
  return text;
}

std::string point_name(int point) { return figure::valid_point(point) ? figure::point_at(point).name : std::string(); }

// Every asked length still open takes the root into the value it carries,
// resting on the new equation.
int answer_asked_lengths(int number, const std::string& root) {
  auto& goals = goal_registry;
  int result = result_stored;
  for (int c = 0; c < goal_capacity; ++c) {
    const int q = goals.conclusion_status[1][c];
    if (goals.conclusion_kinds[c] != kind_segment_lengths || goals.conclusion_status[0][c] != 0) continue;
    if (q <= 0 || q > figure::table_counts.segment_lengths_count) continue;
    auto& length = segment_lengths_table::live(q);
    length.current_value = arith::substitute_unknown(length.current_value, "x", root);
    length.head.extra_premise = {kind_quadratic_equations, number};
    const std::string text = point_name(length.points[0]) + point_name(length.points[1]) + "=" +
                             arith::value_to_display_text(length.current_value);
    result = report_new_fact(text, kind_segment_lengths, q);
    if (result > result_stored) return result;
  }
  return result;
}

// Every asked area still open whose stored area is the unknown takes the
// root as its value in the same way, resting on the new equation.
int answer_asked_areas(int number, const std::string& root) {
  auto& goals = goal_registry;
  int result = result_stored;
  for (int c = 0; c < goal_capacity; ++c) {
    if (goals.conclusion_kinds[c] != kind_areas || goals.conclusion_status[0][c] != 0) continue;
    const auto& goal = goals.conclusion_areas[c][goal_normal_layer];
    int position = 0;
    const int q = find_area_record({goal.component_kind, goal.component}, position);
    if (q <= 0 || !holds_x(areas_table::live(q).value)) continue;
    auto& area = areas_table::live(q);
    area.value = arith::substitute_unknown(area.value, "x", root);
    area.head.extra_premise = {kind_quadratic_equations, number};
    result = report_new_fact(area_text(q), kind_areas, q);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace

int solve_for_x(const std::string& text, int& number, const reason_rec& reason) {
  // An equation the elimination could not carry through says nothing of x,
  // and nothing against the conditions either.
  if (undefined(text)) return result_nothing;
  // Without x the equation is a number that must be 0: one surely other
  // than 0 contradicts the conditions; one the arithmetic cannot tell from
  // 0 (an approximation, roots it keeps apart) says nothing.
  if (!holds_x(text) && text != "0") {
    if (!exact_nonzero(text)) return result_nothing;
    state.diagnosis = diagnosis_contradiction;
    return result_conclusions_reached;
  }
  if (number > 0) return result_nothing;
  reason_rec r = reason;
  reason_depth(r.head);
  quadratic_equation_layer_rec key;
  int position = 0;
  const int found = find_quadratic_equation(numerator_of(text), key, number, position, r);
  if (found > 0) return found;
  const bool all_zero = key.a == "0" && key.b == "0" && key.c == "0";
  if (all_zero || key.root1.empty() || arith::negative_value(key.root1) || undefined(key.root1) || undefined(key.root2))
    return result_nothing;
  std::array<int, sort_slot_capacity> after{};
  after[0] = position;
  number = append_fact(quadratic_equations_table::kind, r, status_new, after, [&key](int record) {
    auto& layer = quadratic_equations_table::live(record);
    const reason_head_rec head = layer.head;
    layer = key;
    layer.head = head;
  });
  if (number == 0) return result_nothing;
  const int result = report_new_fact(quadratic_equation_text(number), kind_quadratic_equations, number);
  if (result > result_stored) return result;
  // An answer is stored as a fact of the figure: only a root the equation
  // leaves no choice about is one.
  const bool one_root = !arith::negative_value(key.root1) &&
                        (key.root2.empty() || key.root2 == key.root1 || arith::negative_value(key.root2));
  if (!one_root) return result;
  const int lengths = answer_asked_lengths(number, key.root1);
  if (lengths > result_stored) return lengths;
  return answer_asked_areas(number, key.root1);
}

int solve_for_x(const std::string& text, const reason_head_rec& premises) {
  reason_rec reason;
  copy_premises(premises, reason.head);
  int number = 0;
  return solve_for_x(text, number, reason);
}

}  // namespace facts
