/*
 * Turns a stored equation into facts: term values, quantity relations, segment ratios and
 * proportions. The equation has up to four terms, each a single quantity or a product or quotient
 * of two, with text coefficients and a constant. equation_to_facts picks a case from which
 * coefficients and the constant are zero and what kind each term is, then hands it to one helper.
 * Each helper returns true when it took the equation, with the store's result byte in result, and
 * false when the equation stays as it is. An empty constant marks an expression, whose plain
 * numbers are gathered first.
 */
#include "rules/equation_to_facts.h"

#include <optional>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "rules/quantity_relations.h"
#include "rules/term_values.h"

namespace rules {

namespace {

using facts::quantity_rec;
using facts::reason_rec;
using facts::term_layer_rec;

// An exact text comparison with "0", not a comparison by value.
bool zero(const std::string& k) { return k == "0"; }
std::string negated(const std::string& k) { return arith::multiply("-1", k, arith::unsimplified); }

// Gives 0 for an invalid term, which matches no term kind.
char op_of(int term) { return facts::valid_term(term) ? facts::term_at(term).operator_char : 0; }
quantity_rec q_of(int term, int selector) { return facts::term_quantity(term, selector); }
// A product whose two quantities are the same, x·x.
bool is_square(int term) { return op_of(term) == facts::term_product && q_of(term, 0).same(q_of(term, 1)); }

// R with the premises of `premises` added.
reason_rec with(const reason_rec& r, const facts::reason_head_rec& premises) {
  reason_rec copy = r;
  facts::merge_premises(premises, copy.head);
  return copy;
}

// The length of a segment quantity, with its fact; none for other kinds.
struct known_length {
  int record = 0;
  std::string value;
};
known_length length_of(const quantity_rec& q) {
  known_length k;
  // record stays 0 for a quantity that is not a segment, and callers read record 0 as no known
  // length.
  if (q.segment()) k.record = facts::known_segment_length(q.a, q.code, k.value);
  return k;
}

std::optional<facts::segment_ratio_found_rec> ratio_of(const quantity_rec& f, const quantity_rec& g) {
  if (!f.segment() || !g.segment()) return std::nullopt;
  return facts::known_segment_ratio(f.a, f.code, g.a, g.code);
}

// Case A: the plain numbers of an expression gathered into one slot behind
// its terms; an expression of numbers alone that sums to 0 completes the
// expression it came from.
bool expression_numbers(facts::equation_layer_rec& e, const reason_rec& reason, int& result) {
  auto& t = e.term_numbers;
  auto& c = e.coefficients;
  std::string sum = "0";
  // Slots without a term hold plain numbers, and their coefficients are summed.
  for (int i = 0; i < 4; ++i)
    if (t[i] == 0) sum = arith::add(sum, c[i]);
  // A nonzero sum moves the terms to the front and puts the sum in the first free slot behind
  // them, and false keeps the rewritten equation. For example, terms {5,0,7,0} with {2,3,−1,4}
  // become {5,7,0,0} with {2,−1,7,0}.
  if (!zero(sum)) {
    std::array<int, 4> terms{};
    std::array<std::string, 4> k{"0", "0", "0", "0"};
    int n = 0;
    for (int i = 0; i < 4; ++i)
      if (t[i] != 0) {
        terms[n] = t[i];
        k[n++] = c[i];
      }
    // A nonzero sum needs an empty slot, so n is below 4 here.
    if (n < 4) k[n] = sum;
    // With no terms at all, the sum also becomes the constant.
    if (n == 0) e.constant = sum;
    t = terms;
    c = k;
    return false;
  }
  // A zero sum with any nonzero coefficient leaves the equation untouched.
  for (const auto& k : c)
    if (!zero(k)) return false;
  int expression = 0;
  // All coefficients are zero: the expression is completed, and go_on is reported as
  // result_nothing.
  result = facts::complete_expression(c, reason, expression);
  if (result == facts::go_on) result = facts::result_nothing;
  return true;
}

// Row D4 of one term, a ratio F1/F2 = k or a product F1·F2 = k.
bool one_term_with_constant(int t0, const std::string& k, const reason_rec& reason, int& result) {
  const quantity_rec f1 = q_of(t0, 0), f2 = q_of(t0, 1);
  const known_length u1 = length_of(f1), u2 = length_of(f2);
  const auto with_length = [&](const known_length& u) {
    reason_rec r = reason;
    facts::add_premise(facts::kind_segment_lengths, u.record, 0, 0, r.head);
    return r;
  };
  // F1/F2 = k: with F1 known and F2 not, F2 = F1/k; with both known nothing is stored, but the
  // case is still taken. For F1/F2 = 3 and F2 = 4, the next branch gives F1 = 12.
  switch (op_of(t0)) {
    case facts::term_quotient:
      if (u1.record != 0) {
        if (u2.record == 0) result = solve_term_value(t0, 1, arith::divide(u1.value, k), with_length(u1), 0);
      } else if (u2.record != 0) {
        result = solve_term_value(t0, 0, arith::multiply(k, u2.value), with_length(u2), 0);
      } else {
        // Neither length is known: stored as −F1 + k·F2 = 0.
        result = store_quantity_relation({{{t0, 0}, {t0, 1}, {}}}, {"-1", k, "0"}, "0", reason);
      }
      return true;
    case facts::term_product: {
      // x·x = k gives x = √k, for example 3 for k = 9, with no length premise.
      if (is_square(t0)) {
        int approximate = 0;
        const std::string r = arith::square_root_value(k, arith::simplified, approximate);
        // A root whose text holds 'F' leaves the equation as it is.
        if (r.find('F') != std::string::npos) return false;
        result = solve_term_value(t0, 0, r, reason, 0);
        return true;
      }
      // One known factor gives the other as k divided by it; for x·y = 12 with x = 3, y = 4.
      if (u1.record != 0) {
        result = solve_term_value(t0, 1, arith::divide(k, u1.value), with_length(u1), 0);
        return true;
      }
      if (u2.record != 0) {
        result = solve_term_value(t0, 0, arith::divide(k, u2.value), with_length(u2), 0);
        return true;
      }
      return false;
    }
    default: return false;
  }
}

// Row D4 of two products, one of them a square.
bool square_and_product(const facts::equation_layer_rec& e, const reason_rec& reason, int& result) {
  const auto& t = e.term_numbers;
  const auto& c = e.coefficients;
  // Both terms must be products; the square one is passed first, with its own coefficient.
  if (op_of(t[0]) != facts::term_product || op_of(t[1]) != facts::term_product) return false;
  int answer = not_reduced;
  if (is_square(t[0]))
    answer = reduce_square_product_equation(t[0], t[1], c[0], c[1], e.constant, reason);
  else if (is_square(t[1]))
    answer = reduce_square_product_equation(t[1], t[0], c[1], c[0], e.constant, reason);
  // Nothing derived: the equation is kept.
  if (answer == not_reduced) return false;
  result = answer;
  return true;
}

// D5a: c0·T0 + c1·T1 + c2·T2 = 0 with a single quantity q among them and
// the other two products holding q: divided by q.
bool three_terms_through_single(const facts::equation_layer_rec& e, int j, const reason_rec& reason, int& result) {
  const auto& t = e.term_numbers;
  const auto& c = e.coefficients;
  // q is the single term's quantity; each other term must be a product with q as one factor, and
  // its other factor is kept.
  const quantity_rec q = q_of(t[j], 0);
  std::array<quantity_ref, 2> others;
  std::array<std::string, 2> k;
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    if (i == j) continue;
    // A ratio holding q is not q times its other quantity.
    if (op_of(t[i]) != facts::term_product) return false;
    if (q_of(t[i], 0).same(q))
      others[n] = {t[i], 1};
    else if (q_of(t[i], 1).same(q))
      others[n] = {t[i], 0};
    else
      return false;
    k[n++] = c[i];
  }
  // c0·q·x + c1·q·y + cj·q = 0 divided by q gives c0·x + c1·y = −cj, so 2qx + 3qy − 5q = 0 gives
  // 2x + 3y = 5.
  result = store_quantity_relation({others[0], others[1], {}}, {k[0], k[1], "0"}, arith::multiply("-1", c[j]), reason);
  return true;
}

// D5b: three products sharing one quantity: the relation of the others.
bool three_products(const facts::equation_layer_rec& e, const reason_rec& reason, int& result) {
  const auto& t = e.term_numbers;
  const auto& c = e.coefficients;
  // Tries every choice of one factor from each product, and the first common quantity found is
  // dropped from all three: 2ab + 3ac − ad = 0 gives 2b + 3c − d = 0.
  for (int s0 : {0, 1})
    for (int s1 : {0, 1})
      for (int s2 : {0, 1}) {
        const quantity_rec q = q_of(t[0], s0);
        if (!q.same(q_of(t[1], s1)) || !q.same(q_of(t[2], s2))) continue;
        result = store_quantity_relation({{{t[0], 1 - s0}, {t[1], 1 - s1}, {t[2], 1 - s2}}}, {c[0], c[1], c[2]}, "0",
                                         reason);
        return true;
      }
  return false;
}

bool three_terms(const facts::equation_layer_rec& e, const reason_rec& reason, int& result) {
  const auto& t = e.term_numbers;
  bool all_products = true;
  // Only the first three slots count here, since the caller has already required the fourth
  // coefficient to be zero.
  for (int i = 0; i < 3; ++i) all_products = all_products && op_of(t[i]) == facts::term_product;
  if (all_products) return three_products(e, reason, result);
  for (int j = 0; j < 3; ++j)
    if (op_of(t[j]) == facts::term_single) return three_terms_through_single(e, j, reason, result);
  // Three quotients over one denominator leave their numerators with the same coefficients: a/d +
  // b/d − c/d = 0 gives a + b − c = 0.
  const quantity_rec denominator = q_of(t[0], 1);
  for (int i = 0; i < 3; ++i)
    if (op_of(t[i]) != facts::term_quotient || !q_of(t[i], 1).same(denominator)) return false;
  const auto& c = e.coefficients;
  result = store_quantity_relation({{{t[0], 0}, {t[1], 0}, {t[2], 0}}}, {c[0], c[1], c[2]}, "0", reason);
  return true;
}

int store_ratio(const quantity_rec& f, const quantity_rec& g, const std::string& value, const reason_rec& reason) {
  // Segments only: the ratio f : g = value, stored with budget_store_only.
  if (!f.segment() || !g.segment()) return facts::result_nothing;
  return facts::add_segment_ratio(
             {f.a, f.code, g.a, g.code, value, {f.pos_a, f.pos_b, g.pos_a, g.pos_b}, {f.line, g.line}}, reason,
             facts::budget_store_only)
      .result;
}

// The proportion a : b = c : d of four segments.
int store_proportion(const std::array<quantity_rec, 4>& s, int product_form, const reason_rec& reason) {
  facts::proportion_operands p;
  // put_segments fills the four operands from s in order, and product_form is passed through as
  // given.
  put_segments(p, s);
  p.product_form = product_form;
  return facts::add_proportional_segments(p, reason, facts::budget_store_only).result;
}

// D5c-1 and D5c-2: c_p·x·y + c_q·q = 0 for the product term `product` and
// the single term `single`.
bool product_and_single(int product, int single, const std::string& c_p, const std::string& c_q,
                        const reason_rec& reason, int& result) {
  const quantity_rec x = q_of(product, 0), y = q_of(product, 1), q = q_of(single, 0);
  // −c_q/c_p, the value of the other factor when q is x or y; 2·x·y − 6·x = 0 gives y = 3.
  const std::string plain = arith::divide(negated(c_q), c_p);  // x·y/q when q is one of them
  // When x or q is not a segment, only a known ratio y : q = r is tried, which gives x =
  // −c_q/(r·c_p).
  if (!x.segment() || !q.segment()) {
    if (!y.segment() || !q.segment()) return false;
    const auto r = ratio_of(y, q);
    if (!r) return false;
    result = solve_term_value(product, 0, arith::divide(negated(c_q), arith::multiply(r->value, c_p, arith::unsimplified)),
                              with(reason, r->premises), 0);
    return true;
  }
  // A known ratio x : q = r gives y = −c_q/(r·c_p).
  if (const auto r = ratio_of(x, q)) {
    result = solve_term_value(product, 1, arith::divide(negated(c_q), arith::multiply(r->value, c_p, arith::unsimplified)),
                              with(reason, r->premises), 0);
    return true;
  }
  if (q.same(x)) {
    result = solve_term_value(product, 1, plain, reason, 0);
    return true;
  }
  if (q.same(y)) {
    result = solve_term_value(product, 0, plain, reason, 0);
    return true;
  }
  return false;
}

// D5c-3: c0·x0·y0 + c1·x1·y1 = 0.
bool two_products(int t0, int t1, const std::string& c0, const std::string& c1, const reason_rec& reason,
                  int& result) {
  const std::array<quantity_rec, 2> p{q_of(t0, 0), q_of(t0, 1)}, s{q_of(t1, 0), q_of(t1, 1)};
  const bool all_segments = p[0].segment() && p[1].segment() && s[0].segment() && s[1].segment();
  // Not all segments: a shared factor is cancelled, and the two remaining factors go to
  // store_two_quantity_zero_relation with c0 and c1.
  if (!all_segments) {
    for (int i : {0, 1})
      for (int j : {0, 1})
        if (p[i].same(s[j])) {
          result = store_two_quantity_zero_relation({p[1 - i].a, p[1 - i].code}, {s[1 - j].a, s[1 - j].code}, c0, c1,
                                                    reason);
          return true;
        }
    return false;
  }
  // A known ratio p_i : s_j = r replaces p_i by r·s_j and cancels s_j, which leaves r·c0·p_other +
  // c1·s_other = 0.
  for (int i : {0, 1})
    for (int j : {0, 1})
      if (const auto r = ratio_of(p[i], s[j])) {
        result = store_quantity_relation({{{t0, 1 - i}, {t1, 1 - j}, {}}}, {arith::multiply(r->value, c0), c1, "0"},
                                         "0", with(reason, r->premises));
        return true;
      }
  // c0·p² + c1·s² = 0 gives p : s = √(−c1)/√c0, so 4p² − 9s² = 0 gives 3/2.
  if (is_square(t0) && is_square(t1)) {
    int approximate = 0;
    const std::string top = arith::square_root_value(negated(c1), 0, approximate);
    const std::string bottom = arith::square_root_value(c0, 0, approximate);
    result = store_ratio(p[0], s[0], arith::divide(top, bottom), reason);
    return true;
  }
  // With a shared factor cancelled, the other factors are in the ratio −c1/c0, so 2ab − 6ac = 0
  // gives b : c = 3.
  const std::string value = arith::divide(negated(c1), c0);
  for (int i : {0, 1})
    for (int j : {0, 1})
      if (p[i].same(s[j])) {
        result = store_ratio(p[1 - i], s[1 - j], value, reason);
        return true;
      }
  // x0·y0 = x1·y1 (c0 = 1 and c1 = −1, checked by value) gives the proportion, stored as x0, x1,
  // y1, y0 in product form.
  if (zero(arith::subtract(c0, "1")) && zero(arith::add(c1, "1"))) {
    result = store_proportion({p[0], s[0], s[1], p[1]}, 1, reason);
    return true;
  }
  return false;
}

// D5c-4: c0·x0/y0 + c1·x1/y1 = 0.
bool two_ratios(int t0, int t1, const std::string& c0, const std::string& c1, const reason_rec& reason, int& result) {
  const quantity_rec x0 = q_of(t0, 0), y0 = q_of(t0, 1), x1 = q_of(t1, 0), y1 = q_of(t1, 1);
  // Numerators of code 0 on both sides give y1 : y0 = −c1/c0; any other numerator below code 1
  // leaves the equation as it is.
  if (x0.code < 1 || x1.code < 1) {
    if (x0.code != 0 || x1.code != 0) return false;
    result = store_ratio(y1, y0, arith::divide(negated(c1), c0), reason);
    return true;
  }
  // A known y0 : y1 = r gives x0 : x1 = −r·c1/c0.
  if (const auto r = ratio_of(y0, y1)) {
    result = store_ratio(x0, x1, arith::divide(negated(arith::multiply(r->value, c1, arith::unsimplified)), c0),
                         with(reason, r->premises));
    return true;
  }
  // A known x0 : x1 = r gives y1 : y0 = −c1/(r·c0).
  if (const auto r = ratio_of(x0, x1)) {
    result = store_ratio(y1, y0, arith::divide(negated(c1), arith::multiply(r->value, c0, arith::unsimplified)),
                         with(reason, r->premises));
    return true;
  }
  // x0/y0 = x1/y1, checked as text here, is stored as a proportion that is not in product form.
  if (c0 == "1" && c1 == "-1") {
    result = store_proportion({x0, y0, x1, y1}, 0, reason);
    return true;
  }
  return false;
}

bool two_terms_zero(const facts::equation_layer_rec& e, const reason_rec& reason, int& result) {
  const auto& t = e.term_numbers;
  const auto& c = e.coefficients;
  const char o0 = op_of(t[0]), o1 = op_of(t[1]);
  using facts::term_product, facts::term_single, facts::term_quotient;
  // The product is always passed first to product_and_single, with its coefficient beside it.
  if (o0 == term_product && o1 == term_single) return product_and_single(t[0], t[1], c[0], c[1], reason, result);
  if (o0 == term_single && o1 == term_product) return product_and_single(t[1], t[0], c[1], c[0], reason, result);
  if (o0 == term_product && o1 == term_product) return two_products(t[0], t[1], c[0], c[1], reason, result);
  if (o0 == term_quotient && o1 == term_quotient) return two_ratios(t[0], t[1], c[0], c[1], reason, result);
  // A product paired with a quotient stays as it is.
  return false;
}

}  // namespace

bool equation_to_facts(facts::equation_layer_rec& equation, const reason_rec& reason, int& result) {
  // result stays result_nothing unless a case stores something.
  result = facts::result_nothing;
  auto& e = equation;
  const auto& t = e.term_numbers;
  const auto& c = e.coefficients;
  const std::string& k = e.constant;
  // An empty constant marks an expression of terms and numbers.
  if (k.empty()) return expression_numbers(e, reason, result);
  // A lone term is marked passed on, and the constant goes to length_to_quantities; its
  // coefficient is not read here.
  if (t[0] > 0 && t[1] == 0) {
    facts::term_at(t[0]).progress_mark = facts::progress_passed_on;
    std::string value = k;
    result = facts::length_to_quantities(t[0], 0, 0, "", "", value, 0, reason.head);
    return true;
  }
  const auto single = [](int term) { return op_of(term) == facts::term_single; };
  // Single quantities of kinds that meet in no fact (a segment and an
  // angle) stay the equation they are.
  const auto related = [&](int n) {
    bool lengths = true, angles = true;
    for (int i = 0; i < n; ++i) {
      const quantity_rec q = q_of(t[i], 0);
      lengths = lengths && (q.segment() || q.code == facts::quantity_other_term);
      angles = angles && q.code == facts::quantity_angle;
    }
    return lengths || angles;
  };
  // One single term takes the value k/c0, so 2x = 10 gives x = 5.
  if (zero(c[1]) && single(t[0])) {
    result = solve_term_value(t[0], 0, arith::divide(k, c[0]), reason, 0);
    return true;
  }
  // Two or three single terms of related kinds become one linear relation with the constant k.
  if (zero(c[2]) && single(t[0]) && single(t[1]) && related(2)) {
    result = store_quantity_relation({{{t[0], 0}, {t[1], 0}, {}}}, {c[0], c[1], "0"}, k, reason);
    return true;
  }
  if (zero(c[3]) && single(t[0]) && single(t[1]) && single(t[2]) && related(3)) {
    result = store_quantity_relation({{{t[0], 0}, {t[1], 0}, {t[2], 0}}}, {c[0], c[1], c[2]}, k, reason);
    return true;
  }
  // Nonzero constant: two terms go to the square-and-product case only when the third coefficient
  // is zero, and one term goes to one_term_with_constant.
  if (!zero(k)) {
    if (!zero(c[1])) return zero(c[2]) && square_and_product(e, reason, result);
    return one_term_with_constant(t[0], k, reason, result);
  }
  // Zero constant: both leading coefficients must be nonzero, and at most one of the last two may
  // be.
  if (zero(c[0]) || zero(c[1])) return false;
  if (!zero(c[2]) && !zero(c[3])) return false;
  // A third term sends the equation to the three-term cases; otherwise two terms sum to zero.
  if (!zero(c[2])) return three_terms(e, reason, result);
  return two_terms_zero(e, reason, result);
}

}  // namespace rules
