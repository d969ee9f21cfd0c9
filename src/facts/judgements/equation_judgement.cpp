#include "facts/judgements/equation_judgement.h"

#include <utility>
#include <vector>

#include "arith/add.h"
#include "arith/coefficient_normalization.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/plain_operations.h"
#include "arith/shared_term_elimination.h"
#include "arith/subexpressions.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/store_skeleton.h"
#include "facts/terms/equation_check.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/solving_in_x.h"
#include "facts/terms/terms.h"

namespace facts {

namespace {

const std::string zero = "0";

bool is_zero(const std::string& value) { return value == zero; }
bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

struct slot {
  int term = 0;
  std::string coefficient;
};

// Occupied slots first, in increasing term number; of two slots of one
// term the one with a coefficient first.
void order_slots(std::array<slot, 4>& s) {
  static constexpr std::array<std::pair<int, int>, 6> exchanges{{{0, 1}, {1, 2}, {2, 3}, {0, 1}, {1, 2}, {0, 1}}};
  for (const auto& [l, r] : exchanges) {
    const bool smaller = s[r].term > 0 && (s[l].term == 0 || s[r].term < s[l].term);
    const bool fuller = s[r].term == s[l].term && is_zero(s[l].coefficient) && !is_zero(s[r].coefficient);
    if (smaller || fuller) std::swap(s[l], s[r]);
  }
}

// Adds neighbours of one term; a sum of 0 empties its slot.
void add_like_terms(std::array<slot, 4>& s) {
  for (int i = 0; i < 3; ++i) {
    while (s[i].term > 0 && s[i].term == s[i + 1].term && !is_zero(s[i + 1].coefficient)) {
      int approximate = 0;
      s[i].coefficient = arith::add_value(s[i].coefficient, s[i + 1].coefficient, arith::simplified, approximate);
      for (int j = i + 1; j < 3; ++j) s[j] = s[j + 1];
      s[3] = {0, zero};
      if (is_zero(s[i].coefficient)) s[i].term = 0;
    }
  }
  // A slot emptied in the middle must not hide the terms behind it.
  order_slots(s);
}

// The result of a pass that reduced the equation by a stored one.
constexpr int reduced_again = -1;

// Two or three of the terms that a stored equation may hold alone, in the
// order they are tried.
std::vector<std::array<int, 4>> partial_term_sets(const std::array<int, 4>& t) {
  int n = 0;
  while (n < 4 && t[n] > 0) ++n;
  std::vector<std::array<int, 4>> sets;
  if (n == 4) {
    sets = {{t[0], t[1], t[2], 0}, {t[0], t[1], t[3], 0}, {t[0], t[2], t[3], 0}, {t[1], t[2], t[3], 0}};
    for (const auto& [i, j] : std::array<std::pair<int, int>, 6>{{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}})
      sets.push_back({t[i], t[j], 0, 0});
  }
  if (n == 3) sets = {{t[0], t[1], 0, 0}, {t[0], t[2], 0, 0}, {t[1], t[2], 0, 0}};
  return sets;
}

// The stored R over the same terms is an expression whose value is asked:
// its first term put in from the new equation, whose constant it carries
// as a number, it asks the same over the other terms, and with no term
// left it has its value. R's value is unknown, so it is never taken for 0.
int rewrite_stored_expression(int stored, const equation_layer_rec& key, const reason_rec& premises) {
  const auto& r = equations_table::live(stored);
  const auto& k = key.coefficients;
  const std::string ratio = arith::divide(r.coefficients[0], k[0]);
  equation_operands e;
  e.conclusion_number = equations_table::kind.tail(stored).conclusion_number;
  // The numbers of R and the new equation's constant go into one slot.
  std::string number = arith::multiply(ratio, key.constant);
  for (int i = 0; i < 3; ++i) {
    const std::string c = arith::subtract(r.coefficients[i + 1], arith::multiply(ratio, k[i + 1]));
    const int term = key.term_numbers[i + 1];
    e.term_numbers[i] = 0;
    e.coefficients[i] = zero;
    if (c.empty() || is_zero(c)) continue;
    if (term == 0) {
      number = arith::add(number, c);
      continue;
    }
    e.term_numbers[i] = term;
    e.coefficients[i] = c;
  }
  e.coefficients[3] = number;
  return add_equation(e, premises, budget_store_only).result;
}

// Another equation R over the same terms says something else: the first
// term is eliminated between the two and what is left stored, or, when no
// term is left, the equation in x that the two values give recorded.
int solve_with_stored_equation(int stored, const equation_layer_rec& key, reason_head_rec working) {
  add_premise(kind_equations, stored, 0, 0, working);
  reason_rec premises;
  premises.head = working;
  const auto& r = equations_table::live(stored);
  const auto& k = key.coefficients;
  if (r.constant.empty()) {
    const int result = rewrite_stored_expression(stored, key, premises);
    return result == 0 ? 1 : result;
  }
  std::array<std::string, 4> left;
  const bool solved = arith::eliminate_shared_term(
      {k[0], k[1], k[2], k[3], key.constant},
      {r.coefficients[0], r.coefficients[1], r.coefficients[2], r.coefficients[3], r.constant}, left);
  int result = 0;
  if (solved) {
    std::array<int, 4> terms{key.term_numbers[1], key.term_numbers[2], key.term_numbers[3], 0};
    for (int i = 0; i < 3; ++i)
      if (is_zero(left[i])) terms[i] = 0;
    result = add_equation({terms, {left[0], left[1], left[2], zero}, left[3]}, premises, budget_store_only).result;
  } else {
    int number = 0;
    result = solve_for_x(left[3], number, premises);
  }
  // Nothing of this equation itself is left to store, whatever the two gave.
  return result == 0 ? 1 : result;
}

// One pass of the judgement; `reduced_again` with the reduced equation in
// `reduced` when a stored equation over some of the terms applied.
int judge_once(const std::array<int, 4>& term_numbers, const std::array<std::string, 4>& coefficients,
               const std::string& constant, equation_judgement_rec& out, reason_head_rec& reason,
               equation_layer_rec& reduced) {
  const int entry_mode = out.mode;
  const bool test_only = entry_mode == position_test_only;
  out.positions = {};
  out.kind = 0;
  reason_head_rec working = reason;
  std::array<slot, 4> s;
  for (int i = 0; i < 4; ++i) s[i] = {term_numbers[i], coefficients[i]};
  std::string c = constant;
  int approximate = 0;

  for (auto& x : s) {
    if (out.keep_known_terms) break;
    if (x.term <= 0 || !valid_term(x.term) || term_at(x.term).value.empty()) continue;
    const auto& t = term_at(x.term);
    merge_premises(t.value_premises, working);
    merge_premises(t.value_premises, reason);
    x.coefficient = arith::multiply_value(x.coefficient, t.value, arith::simplified, approximate);
    x.term = 0;
    if (!c.empty()) {
      c = arith::subtract_value(c, x.coefficient, arith::simplified, approximate);
      x.coefficient = zero;
    }
  }
  if (!c.empty()) {
    for (int i = 3; i >= 0; --i) {
      if (s[i].term != 0 || s[i].coefficient.empty() || is_zero(s[i].coefficient)) continue;
      c = arith::subtract_value(c, s[i].coefficient, arith::simplified, approximate);
      s[i].coefficient = zero;
    }
  }
  order_slots(s);
  add_like_terms(s);

  const std::string one(1, '1');
  std::string factor = one;
  if (!is_zero(s[0].coefficient) && !undefined(s[0].coefficient)) {
    factor.clear();
    arith::normalize_coefficients(s[0].coefficient, s[1].coefficient, s[2].coefficient, s[3].coefficient, factor,
                                  arith::simplified);
    if (factor.empty()) factor = one;
    if (!c.empty() && !is_zero(c)) c = arith::divide_value(c, factor, arith::simplified, approximate);
  }
  auto& key = out.key;
  const auto head = key.head;
  key = {};
  key.head = head;
  for (int i = 0; i < 4; ++i) {
    key.term_numbers[i] = s[i].term;
    key.coefficients[i] = s[i].coefficient;
  }
  key.constant = c;
  key.factor = factor;

  if (is_zero(s[0].coefficient) && (is_zero(constant) || is_zero(c))) {
    out.record = 0;
    reason_depth(working);
    return 1;
  }
  if (s[0].term == 0 && arith::value_contains_text(c, "x", 1) != 0) {
    // Numbers alone: the constant is 0, which says what x is.
    reason_rec premises;
    premises.head = working;
    int number = 0;
    const int solved = solve_for_x(c, number, premises);
    if (solved > 1) return solved;
  }
  bool holds_undefined = undefined(c);
  for (const auto& x : s) holds_undefined = holds_undefined || undefined(x.coefficient);
  if (holds_undefined) {
    out.record = 0;
    return test_only ? 0 : 1;
  }

  int q = 0;
  if (equations_table::find(key, 0, q, give_record)) {
    const auto& r = equations_table::live(q);
    if (entry_mode == position_normal_form_only) {
      // The normal form of a stored equation, with where it stands.
      out.record = 0;
      for (int position = 1; position <= figure::table_counts.equations_count; ++position)
        if (equations_table::live(position).head.sort_slots[0] == q) out.mode = position;
      reason = working;
      for (int order = 1; order <= 3; ++order)
        equations_table::find(key, order, out.positions[order - 1], give_position);
      out.kind = kind_equations;
      return 0;
    }
    if (!c.empty() && (key.coefficients != r.coefficients || c != r.constant)) {
      out.record = 0;
      if (test_only) return 0;
      return solve_with_stored_equation(q, key, working);
    }
    out.record = q;
    out.kind = kind_equations;
    reason_depth(working);
    return 1;
  }
  out.record = 0;
  // An expression asked for keeps its terms: a stored equation subtracted
  // from it would make it a statement.
  if (!c.empty()) {
    for (const auto& terms : partial_term_sets(key.term_numbers))
      if (check_equation(terms, key, reason, reduced) == -1) return reduced_again;
  }
  if (test_only) return 0;
  out.mode = q;
  reason = working;
  for (int order = 1; order <= 3; ++order) equations_table::find(key, order, out.positions[order - 1], give_position);
  out.kind = kind_equations;
  return 0;
}

}  // namespace

int judge_equation(const std::array<int, 4>& term_numbers, const std::array<std::string, 4>& coefficients,
                   const std::string& constant, equation_judgement_rec& out, reason_head_rec& reason) {
  std::array<int, 4> t = term_numbers;
  std::array<std::string, 4> k = coefficients;
  std::string c = constant;
  // Every reduction by a stored equation drops a term, so this ends.
  for (;;) {
    equation_layer_rec reduced;
    const int result = judge_once(t, k, c, out, reason, reduced);
    if (result != reduced_again) return result;
    t = reduced.term_numbers;
    k = reduced.coefficients;
    c = reduced.constant;
  }
}

}  // namespace facts
