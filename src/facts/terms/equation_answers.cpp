#include "facts/terms/equation_answers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/stores/new_fact_report.h"
#include "statement/solving.h"

namespace facts {

namespace {

int derived_from(int record) { return expression_premise(equations_table::live(record).head); }

// The expression the chain of `record` was derived from, with `value` the
// record's constant carried back to it through the factors divided out on
// the way; with `carry` each equation passed keeps the value it has.
int carried_back(int record, std::string& value, bool carry) {
  value = equations_table::live(record).constant;
  int current = record;
  // A chain visits each equation once at most.
  int steps = figure::table_counts.equations_count;
  for (int from = derived_from(current); from > 0 && steps-- > 0; from = derived_from(current)) {
    value = arith::multiply(value, equations_table::live(current).factor, arith::simplified);
    if (carry) equations_table::live(from).carried_value = value;
    current = from;
  }
  return current;
}

// Conclusion g, open and about an expression, answered by `record` with
// `answer` unless it states another value.
bool answer_one(int g, int record, const std::string& answer) {
  auto& goals = goal_registry;
  if (answer.find('F') != std::string::npos) return false;
  std::string& expected = goals.conclusion_equations[g];
  if (!expected.empty() && arith::subtract(expected, answer, arith::simplified) != "0") return false;
  if (expected.empty()) expected = answer;
  goals.conclusion_status[0][g] = record;
  return true;
}

bool open_about_expression(int g) {
  const auto& goals = goal_registry;
  return goals.conclusion_status[0][g] == 0 && goals.conclusion_kinds[g] == kind_equations;
}

// A later conclusion over an expression already stored for another one
// finds it known and files only its form: the same expression's value
// answers it too, scaled by the factor its own form divided out.
const equation_layer_rec& stored_form(int g) { return goal_registry.conclusion_equation_forms[g][goal_stated_layer]; }

bool over_expression(int g, const equation_layer_rec& expression) {
  const equation_layer_rec& form = stored_form(g);
  return form.term_numbers[0] > 0 && form.term_numbers == expression.term_numbers &&
         form.coefficients == expression.coefficients;
}

}  // namespace

int expression_premise(const reason_head_rec& head) {
  if (head.premise_count < 1 || head.premise_count > premise_capacity) return 0;
  // Premises are kept in order of kind and record, so an equation without
  // a constant among them is looked for by its constant, not its place.
  for (int i = head.premise_count - 1; i >= 0; --i) {
    const auto& p = head.premises[i];
    if (p.kind == kind_equations && p.record > 0 && p.record <= figure::table_counts.equations_count &&
        equations_table::live(p.record).constant.empty())
      return p.record;
  }
  const auto& last = head.premises[head.premise_count - 1];
  return last.kind == kind_equations && last.record > 0 ? last.record : 0;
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
  const int conclusion = equations_table::kind.tail(record).conclusion_number;
  if (equations_table::live(record).constant.empty() || conclusion < 1 || conclusion > goal_capacity)
    return result_nothing;
  std::string value;
  const equation_layer_rec& expression = equations_table::live(carried_back(record, value, false));
  // Only a conclusion about an expression is answered by its value: an
  // expression tied to a conclusion of another kind only leads towards it,
  // and the conclusion's proving fact must be one of its own kind.
  std::vector<int> asking;
  if (open_about_expression(conclusion - 1)) asking.push_back(conclusion - 1);
  const int count = std::min(figure::table_counts.conclusions_count, goal_capacity);
  for (int g = 0; g < count; ++g)
    if (g != conclusion - 1 && open_about_expression(g) && over_expression(g, expression)) asking.push_back(g);
  if (asking.empty()) return result_nothing;
  carried_back(record, value, true);
  bool answered = false;
  for (const int g : asking) {
    const std::string& factor = g == conclusion - 1 ? expression.factor : stored_form(g).factor;
    answered = answer_one(g, record, arith::multiply(value, factor.empty() ? "1" : factor, arith::simplified)) ||
               answered;
  }
  return answered ? all_conclusions_proved() : result_nothing;
}

}  // namespace facts
