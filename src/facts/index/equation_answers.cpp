#include "facts/index/equation_answers.h"

#include <algorithm>
#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/tables2/new_fact_report.h"
#include "statement/solving.h"

namespace facts {

namespace {

int derived_from(int record) { return expression_premise(equations_table::live(record).head); }

}  // namespace

int expression_premise(const facts::reason_head_rec& head) {
  if (head.premise_count < 1 || head.premise_count > facts::premise_capacity) return 0;
  // Premises are kept in order of kind and record, so an equation without
  // a constant among them is looked for by its constant, not its place.
  for (int i = head.premise_count - 1; i >= 0; --i) {
    const auto& p = head.premises[i];
    if (p.kind == facts::kind_equations && p.record > 0 && p.record <= figure::table_counts.equations_count &&
        equations_table::live(p.record).constant.empty())
      return p.record;
  }
  const auto& last = head.premises[head.premise_count - 1];
  return last.kind == facts::kind_equations && last.record > 0 ? last.record : 0;
}

int all_conclusions_proved() {
  const auto& goals = goal_registry;
  const int count = std::min(figure::table_counts.conclusions_count, goal_capacity);
  for (int c = 0; c < count; ++c)
    if (goals.conclusion_status[0][c] == 0) return result_nothing;
  if (count == 0) return result_nothing;
  if (statement::solving.solve_state == statement::solve_solving)
    statement::solving.solve_state = statement::solve_goals_reached;
  return result_conclusions_reached;
}

int answer_equation_conclusion(int record) {
  if (record <= 0 || record > figure::table_counts.equations_count) return result_nothing;
  const auto& n = equations_table::live(record);
  const int conclusion = equations_table::kind.tail(record).conclusion_number;
  auto& goals = goal_registry;
  if (n.constant.empty() || conclusion < 1 || conclusion > goal_capacity) return result_nothing;
  if (goals.conclusion_status[0][conclusion - 1] != 0) return result_nothing;
  // Only a conclusion about an expression is answered by its value: an
  // expression tied to a conclusion of another kind only leads towards it,
  // and the conclusion's proving fact must be one of its own kind.
  if (goals.conclusion_kinds[conclusion - 1] != facts::kind_equations) return result_nothing;
  std::string value = n.constant;
  int current = record;
  // A chain visits each equation once at most.
  int steps = figure::table_counts.equations_count;
  for (int from = derived_from(current); from > 0 && steps-- > 0; from = derived_from(current)) {
    value = arith::multiply(value, equations_table::live(current).factor, arith::simplified);
    equations_table::live(from).carried_value = value;
    current = from;
  }
  const std::string answer = arith::multiply(value, equations_table::live(current).factor, arith::simplified);
  if (answer.find('F') != std::string::npos) return result_nothing;
  std::string& expected = goals.conclusion_equations[conclusion - 1];
  if (!expected.empty() && arith::subtract(expected, answer, arith::simplified) != "0") return result_nothing;
  if (expected.empty()) expected = answer;
  goals.conclusion_status[0][conclusion - 1] = record;
  return all_conclusions_proved();
}

}  // namespace facts
