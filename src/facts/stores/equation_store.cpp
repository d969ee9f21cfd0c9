#include "facts/stores/equation_store.h"

#include <array>
#include <initializer_list>

#include "arith/flags.h"
#include "arith/display_text.h"
#include "facts/data/aid_state.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/reasons/reasons.h"
#include "facts/texts/equation_text.h"
#include "facts/stores/term_steps.h"
#include "resources/string_table.h"
#include "arith/plain_operations.h"
#include "facts/data/equations.h"
#include "facts/data/fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/terms/equation_answers.h"
#include "facts/judgements/equation_judgement.h"
#include "facts/stores/new_fact_report.h"
#include "facts/terms/terms.h"
#include "facts/stores/value_conflict.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"

namespace facts {

namespace {


constexpr int string_factor_joint = 1224;  // ")("

bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

// The equation a reason rests on at `index`, when that premise is one.
int equation_premise(const reason_head_rec& head, int index) {
  if (head.premise_count < 1 || head.premise_count >= premise_capacity) return 0;
  if (index < 0 || index >= head.premise_count) return 0;
  const auto& p = head.premises[index];
  return p.kind == kind_equations && p.record > 0 && p.record <= figure::table_counts.equations_count ? p.record
                                                                                                             : 0;
}

// Every quantity of the equation's terms existed before the auxiliary
// level was pushed.
bool term_uses_older_points(int term, int points_count, int depth);

// The points a quantity stands on: a segment's ends, an angle's three
// points (of its sine, cosine, tangent or cotangent too), a triangle's
// vertices, or those of a term it holds. The quantity's own number counts
// objects of another table and says nothing of the points' age.
bool quantity_uses_older_points(const std::array<int, 2>& quantity, int points_count, int depth) {
  const auto older = [points_count](std::initializer_list<int> points) {
    for (int p : points)
      if (p > points_count) return false;
    return true;
  };
  const auto [number, code] = quantity;
  if (number == 0 && code == 0) return true;
  if (code > 0) return older({number, code});
  switch (code) {
    case quantity_sine:
    case quantity_cosine:
    case quantity_tangent:
    case quantity_cotangent:
    case quantity_angle: {
      if (number <= 0 || number > figure::table_counts.angles_count) return false;
      const auto& a = figure::angle_at(number);
      return older({a.first_point, a.vertex, a.second_point});
    }
    case quantity_triangle_area: {
      if (number <= 0 || number > figure::table_counts.triangles_count) return false;
      const auto& v = triangles_table::live(number).vertices;
      return older({v[0], v[1], v[2]});
    }
    case operand_is_term: return term_uses_older_points(number, points_count, depth + 1);
    default: return false;
  }
}

// `depth` guards against a term that holds itself through its sub-terms.
bool term_uses_older_points(int term, int points_count, int depth) {
  if (!valid_term(term) || depth > figure::table_counts.terms_count) return false;
  const term_layer_rec& t = term_at(term);
  return quantity_uses_older_points(t.factor1, points_count, depth) &&
         quantity_uses_older_points(t.factor2, points_count, depth);
}

bool uses_older_objects(int record, const aid_snapshot_rec& level) {
  for (int term : equations_table::live(record).term_numbers) {
    if (term <= 0) continue;
    if (!term_uses_older_points(term, level.points_count, 0)) return false;
  }
  return true;
}

// A derived equation of a conclusion's chain is reported as the step from
// the equation it came from: that one's text, "=", and the new text times
// the factor divided out of it.
std::string factor_times(const std::string& factor, const std::string& text) {
  if (factor == "1") return text;
  if (factor == "-1" || factor == "@1") return "-(" + text + ")";
  const bool plain = factor.find('-', 1) == std::string::npos && factor.find_first_of("+/") == std::string::npos;
  const std::string shown = arith::value_to_display_text(factor);
  if (plain) return shown + "(" + text + ")";
  return "(" + shown + resources::string_text(string_factor_joint) + text + ")";
}

int chain_premise(int record) {
  const auto& head = equations_table::live(record).head;
  if (equations_table::kind.tail(record).conclusion_number == 0) return -1;
  if (head.premise_count < 1 || head.premise_count > premise_capacity - 1) return -1;
  return expression_premise(head);
}

std::string report_text(int record) {
  const int previous = chain_premise(record);
  if (previous < 0) return equation_text(record, true);
  if (previous == 0) return {};
  return equation_text(previous, true) + "=" +
         factor_times(equations_table::live(record).factor, equation_text(record, true));
}

void take_chain_conclusion(int record) {
  const int previous = chain_premise(record);
  if (previous > 0)
    equations_table::kind.tail(record).conclusion_number = equations_table::kind.tail(previous).conclusion_number;
}

int after_report(int record, int budget) {
  if (budget == budget_store_only) return result_stored;
  const int conclusion = equations_table::kind.tail(record).conclusion_number;
  if (conclusion > 0 && !equations_table::live(record).constant.empty()) {
    const int answered = answer_equation_conclusion(record);
    if (answered > result_stored) return answered;
  }
  return result_stored;
}

}  // namespace

std::string equation_constant(int record) {
  if (record <= 0 || record > figure::table_counts.equations_count) return {};
  return equations_table::live(record).constant;
}

// An equation of numbers alone derived from an expression (its last
// premise) is that expression's value: the expression takes it as its
// constant and the other premises into its reason, and may answer its
// conclusion.
int complete_expression(const std::array<std::string, 4>& coefficients, const reason_rec& reason, int& position) {
  const reason_head_rec& head = reason.head;
  const int expression = expression_premise(head);
  if (expression == 0) return head.premise_count == 0 ? result_nothing : go_on;
  auto& e = equations_table::live(expression);
  // The premises that gave the value, but the expression itself; it takes
  // no value on premises that do not all fit its reason.
  reason_head_rec added;
  added.premise_dropped = head.premise_dropped;
  for (int i = 0; i < head.premise_count; ++i) {
    const premise_rec& p = head.premises[i];
    if (p.kind != kind_equations || p.record != expression) add_premise(p.kind, p.record, 0, 0, added);
  }
  if (!merge_all_premises(added, e.head)) return result_nothing;
  position = expression;
  std::string sum = "0";
  for (const auto& k : coefficients) sum = arith::add(sum, k, arith::simplified);
  e.constant = sum;
  reason_depth(e.head);
  return answer_equation_conclusion(expression);
}

store_rec& equation_store() {
  static store_rec store = [] {
    store_rec s;
    s.table = &equations_table::kind;
    s.depth_limit = max_equation_depth;
    s.known.rerun = rerun_after_shorter::rules_again;
    s.text = report_text;
    s.before_report = take_chain_conclusion;
    s.uses_older_objects = uses_older_objects;
    s.after_report = after_report;
    return s;
  }();
  return store;
}

store_result add_equation(const equation_operands& equation, const reason_rec& reason, int budget) {
  const auto& term_numbers = equation.term_numbers;
  const auto& coefficients = equation.coefficients;
  const auto& constant = equation.constant;
  const auto& conclusion_number = equation.conclusion_number;
  equation_judgement_rec out;
  // A known equation that takes the new, shallower reason takes the factor
  // of the new form with it.
  int known = 0;
  int known_depth = 0;
  reason_rec working;
  store_call call;
  call.refuse = [&]() -> store_result {
    if (undefined(constant)) return {result_nothing};
    for (const auto& k : coefficients)
      if (undefined(k)) return {result_nothing};
    bool termless = true, all_zero = true;
    for (int i = 0; i < 4; ++i) {
      termless = termless && term_numbers[i] == 0;
      all_zero = all_zero && coefficients[i] == "0";
    }
    if (!termless && !all_zero) return {go_on};
    if (constant == "0") return {result_nothing};
    // Numbers alone with a known right-hand side are no expression's value:
    // derived from an equation that has its constant, they only restate it.
    if (!constant.empty() && expression_premise(reason.head) != 0) return {result_nothing};
    int expression = 0;
    const int result = complete_expression(coefficients, reason, expression);
    return {result, expression, expression != 0 ? int{kind_equations} : 0};
  };
  call.judge = [&](reason_rec& local) {
    judgement_rec j;
    int conclusion = conclusion_number;
    const int first = equation_premise(local.head, 0);
    if (conclusion == 0 && first > 0) conclusion = equations_table::kind.tail(first).conclusion_number;
    local.tail.conclusion_number = conclusion;
    if (conclusion >= 1 && conclusion <= goal_capacity) {
      // A conclusion answered already is not answered again more deeply.
      const int answer = goal_registry.conclusion_status[0][conclusion - 1];
      if (answer > 0 && answer <= figure::table_counts.equations_count &&
          local.head.depth >= equations_table::live(answer).head.depth) {
        j.verdict = judged::known;
        return j;
      }
    }
    out.mode = 0;
    out.keep_known_terms = conclusion > 0 && constant.empty() && local.head.premise_count == 0;
    const int result = judge_equation(term_numbers, coefficients, constant, out, local.head);
    if (result > result_stored) return pass_up({result});
    if (result != 0) {
      reason_depth(local.head);
      if (out.record > 0 && out.record <= figure::table_counts.equations_count) {
        known = out.record;
        known_depth = equations_table::live(known).head.depth;
      }
      j.verdict = judged::known;
      j.found_record = out.record;
      j.found_kind = out.kind;
      return j;
    }
    working = local;
    j.after[0] = out.mode;
    for (int order = 1; order <= 3; ++order) j.after[order] = out.positions[order - 1];
    return j;
  };
  call.check_value = [&](int record, int budget_now) {
    return check_value_conflict(equations_table::live(record).constant, out.key.constant, kind_equations, record,
                                reason.head, budget_now);
  };
  // A known constant with no term left says nothing to keep; the shapes
  // the engine turns into other facts are not kept either.
  call.before_insert = [&]() -> store_result {
    if (!out.key.constant.empty() && out.key.term_numbers[0] == 0) return {result_nothing};
    int result = result_nothing;
    if (term_rules.equation_to_facts(out.key, working, result)) return {result};
    return {go_on};
  };
  call.write = [&](int record) {
    auto& layer = equations_table::live(record);
    const reason_head_rec head = layer.head;
    layer = out.key;
    layer.head = head;
    layer.carried_value = layer.constant;
    layer.display_factor = layer.factor;
  };
  const store_result stored = run_store(equation_store(), call, reason, budget);
  if (known > 0 && equations_table::live(known).head.depth < known_depth)
    equations_table::live(known).factor = out.key.factor;
  return stored;
}

}  // namespace facts
