/*
 * Puts a term's value, one of its alternative forms, or its resolved state into the equations over
 * it. substitute_term_value_into_equation rotates the equation so the term leads, replaces it,
 * then merges and compacts the rows. It files the result as a new equation, as a proportion
 * between two products, or as the numeric answer of an asked expression.
 * substitute_term_into_equations finds the equations that hold the term in each of the four
 * columns and calls it for each one; substitute_known_terms_into_equation calls it for each term
 * of one equation. Each walk stops at the first result above result_stored.
 */
#include "combine/term_substitution.h"

#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "combine/equation_rows.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/terms/equation_answers.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/terms.h"
#include "resources/theorem_list.h"
#include "rules/product_of_sides.h"

namespace combine {

namespace {

using facts::equations_table;

using entry = equation_entry;
using row = std::array<entry, 5>;

// A slot counts as done when it is empty, invalid or resolved (resolved -1).
bool resolved_or_empty(const entry& x) {
  return x.term <= 0 || !facts::valid_term(x.term) || facts::term_at(x.term).resolved == -1;
}

// c0·(P0·Q0) + c1·(P1·Q1) = 0 with c1 = −c0: P0 : P1 = Q1 : Q0.
int products_in_proportion(const row& e, const facts::reason_rec& reason, int budget) {
  // Only opposite coefficients pass, so c0·P0·Q0 = c0·P1·Q1; the four factors go in as P0, P1, Q1,
  // Q0, and each must be a segment.
  if (arith::add(e[0].coefficient, e[1].coefficient) != "0") return facts::result_nothing;
  facts::proportion_operands p;
  const facts::quantity_rec p0 = facts::term_quantity(e[0].term, 0), q0 = facts::term_quantity(e[0].term, 1);
  const facts::quantity_rec p1 = facts::term_quantity(e[1].term, 0), q1 = facts::term_quantity(e[1].term, 1);
  const std::array<facts::quantity_rec, 4> s{p0, p1, q1, q0};
  for (int k = 0; k < 4; ++k) {
    if (!s[k].segment()) return facts::result_nothing;
    p.points[2 * k] = s[k].a;
    p.points[2 * k + 1] = s[k].code;
    p.positions[2 * k] = s[k].pos_a;
    p.positions[2 * k + 1] = s[k].pos_b;
    p.lines[k] = s[k].line;
  }
  return facts::add_proportional_segments(p, reason, budget).result;
}

bool product_term(int term) {
  return term > 0 && facts::valid_term(term) && facts::term_at(term).operator_char == facts::term_product;
}

}  // namespace

int substitute_term_value_into_equation(int term, int replacement, int equation, int slot, int budget) {
  if (!facts::valid_term(term) || equation < 1 || equation > figure::table_counts.equations_count) return 0;
  // The stores below may move the table: work on a copy.
  const facts::equation_layer_rec stored = equations_table::live(equation);
  const int conclusion = equations_table::kind.tail(equation).conclusion_number;
  // An equation with a constant is rewritten only when its conclusion number is 0.
  if (!stored.constant.empty() && conclusion != 0) return facts::result_nothing;

  row e{};
  for (int k = 0; k < 4; ++k) {
    // The rotation puts the term's slot first, so slot 2 gives the order 2, 3, 0, 1; e[4] stays
    // empty for a second part.
    const int i = (slot + k) % 4;
    e[k] = {stored.term_numbers[i], stored.coefficients[i]};
  }
  std::string constant = stored.constant;
  const std::string c0 = e[0].coefficient;
  facts::reason_head_rec brought;
  if (replacement == replace_resolved) {
    // Resolving retires the equation, with its status set to rules applied and consumed, only when
    // the other three slots are empty or resolved and the status is below that; otherwise the rows
    // go on unchanged.
    int& status = equations_table::kind.tail(equation).status;
    constexpr int retired = facts::status_rules_applied | facts::status_consumed;
    if (status < retired && resolved_or_empty(e[1]) && resolved_or_empty(e[2]) && resolved_or_empty(e[3])) {
      status = retired;
      return facts::result_nothing;
    }
  } else if (replacement == replace_by_value) {
    const facts::term_layer_rec& t = facts::term_at(term);
    if (t.value.empty()) return facts::result_nothing;
    // The term turns into the number c0·v: c0 2 and v 3 give the entry (0, 6).
    e[0] = {0, arith::multiply(c0, t.value)};
    brought = t.value_premises;
  } else if (replacement >= 1) {
    const auto& list = facts::term_at(term).alternatives;
    // Alternatives are numbered from 1, and a number past the end of the list gives nothing.
    if (replacement > static_cast<int>(list.size())) return facts::result_nothing;
    const facts::term_alternative_rec a = list[replacement - 1];
    brought = a.premises;
    e[0] = {a.other_term, arith::multiply(c0, a.factor)};
    // A second part fills the fifth entry: T = 2U + 3 with c0 5 gives (U, 10) and (0, 15).
    if (a.second_term != 0 || !zero_coefficient(a.second_factor)) e[4] = {a.second_term, arith::multiply(a.second_factor, c0)};
  } else {
    return facts::result_nothing;
  }
  // An expression asked for is answered back along the equations it was
  // rewritten from.
  facts::reason_rec reason;
  reason.head.rule = resources::rule_substitution;
  facts::merge_premises(brought, reason.head);
  facts::add_premise(facts::kind_equations, equation, 0, 0, reason.head);
  // The new equation keeps the old one's conclusion number.
  reason.tail.conclusion_number = conclusion;

  merge_and_compact(e);
  if (!constant.empty()) move_numbers_right(e, constant);
  if (!zero_coefficient(e[4].coefficient)) return facts::result_nothing;  // five terms

  if (e[0].term == 0) {
    if (!constant.empty()) {
      // When no term is left beside a constant, the equation is marked deleted and nothing is
      // filed.
      equations_table::kind.tail(equation).status = facts::status_deleted;
      return facts::result_nothing;
    }
    // The asked expression, with numbers alone, has their sum as its value.
    auto& asked = equations_table::live(equation);
    // If the premises cannot be merged, the equation is left unanswered.
    if (!facts::merge_all_premises(brought, asked.head)) return facts::result_nothing;
    facts::reason_depth(asked.head);
    std::string sum = "0";
    for (const entry& x : e) sum = arith::add(sum, x.coefficient);
    asked.constant = sum;
    return facts::answer_equation_conclusion(equation);
  }
  // A zero constant and exactly two terms, both of them products, make a proportion in place of an
  // equation.
  if (constant == "0" && e[1].term > 0 && e[2].term == 0 && zero_coefficient(e[2].coefficient) && product_term(e[0].term) &&
      product_term(e[1].term))
    return products_in_proportion(e, reason, budget);

  const facts::store_result filed = facts::add_equation(equation_of(e.data(), constant, conclusion), reason, budget);
  const int result = filed.result;
  // The equation is carried over whole into the new one; it stays a
  // partner when what was stored went to another kind of fact.
  if (result != facts::result_nothing && !stored.constant.empty() && filed.kind == facts::kind_equations)
    facts::set_fact_status(equations_table::kind.tail(equation).status, facts::status_flag::consumed);
  return result;
}

int substitute_term_into_equations(int term, int replacement) {
  if (!facts::valid_term(term)) return facts::result_nothing;
  int result = facts::result_nothing;
  for (int column = 0; column < 4; ++column) {
    facts::equation_layer_rec low, high;
    // The key holds the term in column and the lowest and highest sort keys in the next column, so
    // the range takes every equation with the term in that column.
    low.term_numbers[column] = high.term_numbers[column] = term;
    low.term_numbers[(column + 1) % 4] = facts::sort_key_low;
    high.term_numbers[(column + 1) % 4] = facts::sort_key_high;
    const std::vector<int> holding =
        records_in_range<facts::equations_table>(low, high, column, [](int) { return true; });
    for (int equation : holding) {
      // Every alternative, numbered from 1 to the size of the list, is tried in each equation.
      if (replacement == replace_every_alternative) {
        const int count = static_cast<int>(facts::term_at(term).alternatives.size());
        for (int j = 1; j <= count; ++j) {
          result = substitute_term_value_into_equation(term, j, equation, column, facts::budget_store_only);
          if (result > facts::result_stored) return result;
        }
        continue;
      }
      if (replacement == replace_by_value) {
        // With a value, the area formula is tried on the product term before each equation.
        result = rules::apply_area_formula_to_product(term);
        if (result > facts::result_stored) return result;
      }
      result = substitute_term_value_into_equation(term, replacement, equation, column, facts::budget_store_only);
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

int substitute_known_terms_into_equation(int equation, int budget) {
  if (equation < 1 || equation > figure::table_counts.equations_count) return facts::result_nothing;
  // The term numbers are copied, since the stores called below may move the table.
  const std::array<int, 4> terms = equations_table::live(equation).term_numbers;
  int result = facts::result_nothing;
  for (int i = 0; i < 4; ++i) {
    const int t = terms[i];
    if (t <= 0 || !facts::valid_term(t)) continue;
    // A term with a value is put in by that value, and its alternatives are not tried.
    if (!facts::term_at(t).value.empty()) {
      result = substitute_term_value_into_equation(t, replace_by_value, equation, i, budget);
      if (result > facts::result_stored) return result;
      continue;
    }
    const int count = static_cast<int>(facts::term_at(t).alternatives.size());
    for (int j = 1; j <= count; ++j) {
      result = substitute_term_value_into_equation(t, j, equation, i, budget);
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

}  // namespace combine
