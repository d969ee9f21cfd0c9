#include "combine/equation_consequences.h"

#include <array>
#include <string>
#include <vector>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/unknown_equations.h"
#include "arith/value_string.h"
#include "combine/equation_elimination.h"
#include "combine/equation_term_merge.h"
#include "combine/midline_equations.h"
#include "combine/squared_segments.h"
#include "combine/term_substitution.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/terms/drawn_term_value.h"
#include "facts/terms/equation_answers.h"
#include "facts/terms/term_shapes.h"
#include "facts/stores/equation_store.h"
#include "facts/data/equations.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "resources/theorem_list.h"
#include "rules/term_values.h"

namespace combine {

using facts::add_equation;
using facts::answer_equation_conclusion;
using facts::budget_store_only;
using facts::equation_operands;
using facts::equations_table;
using facts::length_to_quantities;
using facts::quantity_other_term;
using facts::quantity_rec;
using facts::quantity_triangle_area;
using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;
using facts::rewrite_doubled_product_term;
using facts::root_fitting_drawing;
using facts::term_alternative_rec;
using facts::term_at;
using facts::term_layer_rec;
using facts::term_product;
using facts::term_quantity;
using facts::term_single;
using facts::valid_term;

namespace {


bool zero(const std::string& k) { return k.empty() || k == "0"; }

struct slot {
  int term = 0;
  std::string coefficient = "0";
};

// The working equation of one run: q's slots and constant, and q's
// conclusion for what is derived.
struct working_rec {
  std::array<slot, 4> slots;
  std::string constant;
  int conclusion = 0;
};

int store(const std::array<slot, 4>& s, const std::string& constant, const working_rec& w, const reason_rec& r,
          int budget) {
  equation_operands e;
  for (int i = 0; i < 4; ++i) {
    e.term_numbers[i] = s[i].term;
    e.coefficients[i] = s[i].coefficient;
  }
  e.constant = constant;
  e.conclusion_number = w.conclusion;
  return add_equation(e, r, budget).result;
}

// Terms whose value is known are put in; when any was, the rewritten
// equation is stored and nothing else is tried.
bool known_values(const working_rec& w, reason_rec& r, int& result) {
  std::array<slot, 4> s = w.slots;
  std::string k = w.constant;
  bool replaced = false;
  for (slot& x : s) {
    if (x.term <= 0 || !valid_term(x.term) || term_at(x.term).value.empty()) continue;
    const term_layer_rec& t = term_at(x.term);
    facts::merge_premises(t.value_premises, r.head);
    const std::string product = arith::multiply(x.coefficient, t.value, arith::unsimplified);
    if (k.empty()) {
      x.coefficient = product;
    } else {
      k = arith::subtract(k, product);
      x.coefficient = "0";
    }
    x.term = 0;
    replaced = true;
  }
  if (!replaced) return false;
  result = store(s, k, w, r, budget_store_only);
  return true;
}

// Like terms of the five slots added, then the slots with coefficient 0
// moved to the end and, of the others, the plain numbers behind the terms.
void merge_and_order(std::array<slot, 5>& s) {
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) {
      if (s[i].term <= 0 || s[j].term != s[i].term) continue;
      s[i].coefficient = arith::add(s[i].coefficient, s[j].coefficient);
      s[j] = {};
      if (zero(s[i].coefficient)) s[i] = {};
    }
  const auto later = [](const slot& a, const slot& b) {
    if (zero(a.coefficient) != zero(b.coefficient)) return zero(a.coefficient);
    return !zero(a.coefficient) && a.term == 0 && b.term != 0;
  };
  for (int pass = 0; pass < 4; ++pass)
    for (int i = 0; i + 1 < 5; ++i)
      if (later(s[i], s[i + 1])) std::swap(s[i], s[i + 1]);
}

// Each alternative of each term put in its place.
int alternatives(const working_rec& w, const reason_rec& base) {
  for (int i = 0; i < 4; ++i) {
    const int term = w.slots[i].term;
    if (term <= 0 || !valid_term(term)) continue;
    // Appending to the list while it is read would move it.
    const std::vector<term_alternative_rec> list = term_at(term).alternatives;
    for (const term_alternative_rec& a : list) {
      const std::string& c = w.slots[i].coefficient;
      const bool first_part = !zero(a.factor), second_part = !zero(a.second_factor);
      std::array<slot, 5> s{};
      for (int j = 0; j < 4; ++j) s[j] = w.slots[j];
      const auto times = [&c](const std::string& f) { return arith::multiply(c, f); };
      if (a.other_term > 0) {
        s[i] = {a.other_term, times(a.factor)};
        if (second_part) s[4] = {a.second_term, times(a.second_factor)};
      } else if (a.second_term > 0) {
        s[i] = {a.second_term, times(a.second_factor)};
        if (first_part) s[4] = {0, times(a.factor)};
      } else if (first_part) {
        s[i] = {0, times(a.factor)};
      } else if (second_part) {
        s[i] = {0, times(a.second_factor)};
      } else {
        continue;  // an alternative of nothing
      }
      merge_and_order(s);
      std::string constant = w.constant;
      if (constant.empty()) {
        if (!zero(s[4].coefficient)) continue;
      } else {
        if (s[4].term != 0) continue;
        constant = arith::subtract(constant, s[4].coefficient);
      }
      reason_rec r = base;
      facts::merge_premises(a.premises, r.head);
      const int result = store({s[0], s[1], s[2], s[3]}, constant, w, r, budget_store_only);
      if (result > result_stored) return result;
    }
  }
  return result_nothing;
}

// The first pair of squares that a right angle or a line lets be written
// shorter, rewritten and stored; no further pair is tried.
int squared_pair(const working_rec& w, reason_rec& r) {
  for (int i = 1; i < 4; ++i)
    for (int j = 0; j < i; ++j) {
      const slot &x = w.slots[j], &y = w.slots[i];
      if (x.term <= 0 || y.term <= 0) continue;
      combine::term_pair_rewrite pair;
      const int found = combine::combine_equation_terms(x.term, x.coefficient, y.term, y.coefficient, pair);
      if (found > result_stored) return found;
      if (found != 1) continue;
      facts::merge_premises(pair.premises, r.head);
      std::array<slot, 5> s{};
      for (int k = 0; k < 4; ++k) s[k] = w.slots[k];
      s[j] = {pair.first_term, pair.first_coefficient};
      s[i] = zero(pair.second_coefficient) ? slot{} : slot{pair.second_term, pair.second_coefficient};
      merge_and_order(s);
      return store({s[0], s[1], s[2], s[3]}, w.constant, w, r, facts::state.equation_add_option);
    }
  return result_nothing;
}

// A term of lengths: its quantities segments or areas, or terms of
// lengths. `depth` guards a term that holds itself.
bool lengths_term(int term, int depth = 0) {
  if (!valid_term(term) || depth > 8) return false;
  const term_layer_rec& t = term_at(term);
  bool any = false;
  for (const auto& q : {t.factor1, t.factor2}) {
    if (q[0] == 0 && q[1] == 0) continue;
    any = true;
    const bool fits = (q[0] > 0 && q[1] > 0) || q[1] == quantity_triangle_area ||
                      (q[1] == quantity_other_term && lengths_term(q[0], depth + 1));
    if (!fits) return false;
  }
  return any;
}

// The roots of a·x² + b·x − k = 0 that `term` may take: a term of lengths
// takes no negative root.
std::vector<std::string> roots_for(int term, const std::string& a, const std::string& b, const std::string& k) {
  std::string r1, r2;
  int approximate = 0;
  if (arith::solve_quadratic(a, b, arith::multiply("-1", k), r1, r2, approximate) == 0) return {};
  std::vector<std::string> roots;
  for (const std::string& r : {r1, r2}) {
    if (r.empty() || r.find('F') != std::string::npos) continue;
    if (lengths_term(term) && arith::negative_value(r)) continue;
    roots.push_back(r);
  }
  return roots;
}

int set_value(int term, const std::string& value, const reason_rec& r) {
  std::string v = value;
  return length_to_quantities(term, 0, 0, "", "", v, 0, r.head);
}

reason_rec quadratic_reason(const reason_rec& r) {
  reason_rec q = r;
  q.head.rule = resources::rule_quadratic_formula;
  return q;
}

bool compound(int term) {
  return valid_term(term) && term_at(term).factor1[1] == quantity_other_term &&
         term_at(term).factor2[1] == quantity_other_term;
}

// c_c·(A·B) + c_o·other = k for the compound product `c_term`.
int compound_shape(int c_term, int other, const std::string& c_c, const std::string& c_o, const std::string& k,
                   const reason_rec& r) {
  const term_layer_rec& t = term_at(c_term);
  if (t.operator_char != term_product) return result_nothing;
  const int a = t.factor1[0], b = t.factor2[0];
  if (!zero(k)) {
    if (a != other || b != other) return result_nothing;
    const std::vector<std::string> roots = roots_for(other, c_c, c_o, k);
    const std::string* root = root_fitting_drawing(other, roots);
    return root ? set_value(other, *root, quadratic_reason(r)) : result_nothing;
  }
  const std::string value = arith::divide(arith::multiply("-1", c_o), c_c);
  if (a == other) return set_value(b, value, r);
  if (b == other) return set_value(a, value, r);
  return result_nothing;
}

// c_s·X + c_p·(x·y) = k for the single term `single` and product `product`.
int single_and_product(int single, int product, const std::string& c_s, const std::string& c_p, const std::string& k,
                       int record, const reason_rec& r, bool single_first) {
  const quantity_rec x = term_quantity(single, 0);
  const quantity_rec p0 = term_quantity(product, 0), p1 = term_quantity(product, 1);
  if (!zero(k)) {
    if (!p0.same(x) || !p1.same(x)) return result_nothing;
    // Of two roots left only the one the drawing shows is true of the figure.
    const std::vector<std::string> roots = roots_for(single, c_p, c_s, k);
    const std::string* root = root_fitting_drawing(single, roots);
    if (root == nullptr) return result_nothing;
    if (single_first) equations_table::kind.tail(record).status = facts::status_deleted;
    return rules::solve_term_value(product, 0, *root, quadratic_reason(r), budget_store_only);
  }
  const std::string value = arith::divide(arith::multiply("-1", c_s), c_p);
  if (p0.same(x)) return rules::solve_term_value(product, 1, value, r, budget_store_only);
  if (p1.same(x)) return rules::solve_term_value(product, 0, value, r, budget_store_only);
  return result_nothing;
}

// The shapes of two terms c0·T0 + c1·T1 = k.
int two_term_shapes(const working_rec& w, int record, const reason_rec& r) {
  const auto& s = w.slots;
  if (s[0].term <= 0 || s[1].term <= 0 || !zero(s[2].coefficient) || !zero(s[3].coefficient)) return result_nothing;
  const int t0 = s[0].term, t1 = s[1].term;
  const std::string &c0 = s[0].coefficient, &c1 = s[1].coefficient;
  if (compound(t0)) return compound_shape(t0, t1, c0, c1, w.constant, r);
  if (compound(t1)) return compound_shape(t1, t0, c1, c0, w.constant, r);
  const char o0 = term_at(t0).operator_char, o1 = term_at(t1).operator_char;
  if (o0 == term_single && o1 == term_product) return single_and_product(t0, t1, c0, c1, w.constant, record, r, true);
  if (o0 == term_product && o1 == term_single) return single_and_product(t1, t0, c1, c0, w.constant, record, r, false);
  return result_nothing;
}

// A doubled product with its squares, else the shapes of two terms.
int special_shapes(const working_rec& w, int record, const reason_rec& r) {
  bool any = false;
  for (const slot& x : w.slots) any = any || !zero(x.coefficient);
  if (!any || w.constant.empty()) return result_nothing;
  std::array<slot, 4> square{};
  if (rewrite_doubled_product_term(record, square[0].term, square[1].term, square[0].coefficient,
                                   square[1].coefficient))
    return store(square, w.constant, w, r, facts::state.equation_add_option);
  return two_term_shapes(w, record, r);
}

// Equations of no great depth are eliminated against the older ones that
// share a term; a goal over the bases of a trapezoid is written over its
// midline (what that gives does not end the equation's consequences); then
// the values and forms its terms have are put in.
constexpr int deepest_combined = 9;

}  // namespace

int equation_combination(int record, int& budget) {
  int& status = equations_table::kind.tail(record).status;
  if (status >= facts::status_combined) return result_nothing;
  facts::set_fact_status(status, facts::status_flag::combined);
  if (budget > 0) --budget;
  int result = result_nothing;
  if (equations_table::live(record).head.depth <= deepest_combined) {
    result = combine::combine_equation(record, budget);
    if (result > result_stored) return result;
  }
  int equation = record;
  combine::order_and_combine_points(0, 0, 0, equation, facts::reason_rec{});
  const int known = combine::substitute_known_terms_into_equation(record, budget);
  return known == result_nothing ? result : known;
}

namespace {

constexpr int merge_none = -1;

// Pairs of terms written as one; when any were, the shorter equation is
// stored, or an expression left with numbers alone takes their sum as its
// value. merge_none when no pair merged.
int merge_terms(const working_rec& w, int record, reason_rec& r) {
  std::array<slot, 4> s = w.slots;
  bool merged = false;
  // What the merges rest on besides the terms themselves.
  facts::reason_head_rec merges;
  for (int i = 1; i < 4; ++i)
    for (int j = 0; j < i; ++j) {
      const bool terms = s[i].term > 0 && s[j].term > 0;
      const bool numbers = !zero(s[i].coefficient) && !zero(s[j].coefficient);
      if (!terms && !numbers) continue;
      int term = 0;
      std::string coefficient;
      facts::reason_head_rec premises;
      if (!combine_expressions(s[j].term, s[j].coefficient, s[i].term, s[i].coefficient, term, coefficient, premises))
        continue;
      facts::merge_premises(premises, merges);
      s[j] = {term, coefficient};
      s[i] = {};
      merged = true;
    }
  if (!merged) return merge_none;
  bool term_left = false;
  for (const slot& x : s) term_left = term_left || (x.term > 0 && !zero(x.coefficient));
  if (term_left || !w.constant.empty()) {
    facts::merge_premises(merges, r.head);
    return store(s, w.constant, w, r, facts::state.equation_add_option);
  }
  // The expression's own record takes the sum as its value, and its reason
  // what the merges rest on: all of it, or no value.
  if (!facts::merge_all_premises(merges, equations_table::live(record).head)) return result_nothing;
  std::string sum = "0";
  for (const slot& x : s) sum = arith::add(sum, x.coefficient);
  equations_table::live(record).constant = sum;
  return answer_equation_conclusion(record);
}

}  // namespace

int equation_consequences(int record, const reason_rec&, int& budget) {
  const auto& q = equations_table::live(record);
  working_rec w;
  for (int i = 0; i < 4; ++i) w.slots[i] = {q.term_numbers[i], q.coefficients[i]};
  w.constant = q.constant;
  w.conclusion = equations_table::kind.tail(record).conclusion_number;
  if (w.conclusion > 0 && !w.constant.empty()) {
    const int answered = answer_equation_conclusion(record);
    if (answered > result_stored) return answered;
  }
  reason_rec r;
  r.head.rule = resources::rule_substitution;
  facts::add_premise(facts::kind_equations, record, 0, 0, r.head);
  r.tail.conclusion_number = w.conclusion;

  int result = result_nothing;
  if (known_values(w, r, result)) return result;
  result = alternatives(w, r);
  if (result > result_stored) return result;
  const int squares = squared_pair(w, r);
  if (squares > result_stored) return squares;
  if (squares != result_nothing) result = squares;
  const int shapes = special_shapes(w, record, r);
  if (shapes > result_stored) return shapes;
  if (shapes != result_nothing) result = shapes;
  const int merged = merge_terms(w, record, r);
  if (merged > result_stored) return merged;
  if (merged != merge_none) result = merged;
  const int combined = equation_combination(record, budget);
  return combined == result_nothing ? result : combined;
}

}  // namespace combine
