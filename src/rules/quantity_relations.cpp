/*
 * Turns a linear relation among up to three quantities of terms into the narrowest fact that can
 * hold it. store_quantity_relation first moves absent quantities to the end, then chooses by the
 * first quantity's kind. A segment goes to segment_first, and another term's sum or difference is
 * split into its two parts. Angles only with angles give an angle relation, and other term mixes
 * fall back to an equation over single-quantity terms. The other entries build their own relations
 * and reach the same stores on the store-only budget, returning the store's result byte.
 */
#include "rules/quantity_relations.h"

#include <utility>

#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"

namespace rules {

namespace {

using facts::quantity_rec;
using facts::reason_rec;

std::string negated(const std::string& k) { return arith::multiply(k, "-1"); }

// A reference with term 0 gives an empty quantity_rec{}; absence is tested throughout as a == 0
// and code == 0.
quantity_rec quantity_of(const quantity_ref& r) { return r.term == 0 ? quantity_rec{} : facts::term_quantity(r.term, r.selector); }

// The single-quantity term of q; 0 when none can be made.
int single_term(const quantity_rec& q) {
  // An absent quantity has no term. Otherwise add_equation_of_terms finds or makes the
  // single-operator term of the quantity, with factors "1", and writes its number into term.
  if (q.a == 0 && q.code == 0) return 0;
  char op = facts::term_single;
  std::string factor;
  int term = 0;
  facts::add_equation_of_terms(q.a, q.code, 0, 0, op, {q.pos_a, q.pos_b, 0, 0}, q.line, 0, "1", "1", factor, term);
  return term;
}

int store_equation(const std::array<int, 4>& terms, const std::array<std::string, 4>& k, const std::string& constant,
                   const reason_rec& reason) {
  // A nonzero coefficient on a missing term would drop a quantity from the equation, so the whole
  // relation is refused. A zero coefficient may leave its slot empty.
  for (size_t i = 0; i < terms.size(); ++i)
    if (k[i] != "0" && terms[i] == 0) return facts::result_nothing;
  return facts::add_equation({terms, k, constant}, reason, facts::budget_store_only).result;
}

int store_length(const quantity_rec& q, const std::string& value, const reason_rec& reason) {
  return facts::add_segment_length({q.a, q.code, value, q.pos_a, q.pos_b, q.line}, reason, facts::budget_store_only)
      .result;
}

int store_segment_relation(const std::array<quantity_rec, 3>& s, const std::array<std::string, 3>& k,
                           const std::string& constant, const reason_rec& reason) {
  // A segment relation holds only segments, so any other kind refuses it.
  for (const quantity_rec& q : s)
    if (!q.segment()) return facts::result_nothing;
  facts::segment_relation_operands r;
  put_segments(r, s);
  r.coefficients = k;
  r.value = constant;
  return facts::add_segment_relation(r, reason, facts::budget_store_only).result;
}

int store_segment_sum(const quantity_rec& a, const quantity_rec& b, const std::string& k_a, const std::string& k_b,
                      const std::string& constant, const reason_rec& reason) {
  if (!a.segment() || !b.segment()) return facts::result_nothing;
  return facts::add_segment_sum({a.a, a.code, b.a, b.code, k_a, k_b, constant, {a.pos_a, a.pos_b, b.pos_a, b.pos_b},
                                 {a.line, b.line}},
                                reason, facts::budget_store_only)
      .result;
}

// The term a quantity of code "another term" names, with its operator.
int other_term(const quantity_rec& q) { return q.code == facts::quantity_other_term && facts::valid_term(q.a) ? q.a : 0; }
char operator_of(int term) { return term > 0 ? facts::term_at(term).operator_char : 0; }
bool sum_or_difference(int term) {
  return operator_of(term) == facts::term_sum || operator_of(term) == facts::term_difference;
}
// The coefficient of W's second part for a coefficient k of W.
std::string second_part(int w, const std::string& k) {
  // For W = P − Q, k·W = k·P − k·Q, so Q takes −k: k = 2 gives −2. For a sum, Q keeps k.
  return operator_of(w) == facts::term_difference ? negated(k) : k;
}

// A is a segment.
int segment_first(const quantity_rec& a, const quantity_rec& b, const quantity_rec& c, const std::array<std::string, 3>& k,
                  const std::string& constant, const reason_rec& reason) {
  // With A alone, k[0]·A = constant gives A's length: 2·AB = 6 gives AB = 3.
  if (b.a == 0 && b.code == 0) return store_length(a, arith::divide(constant, k[0]), reason);
  if (const int w = other_term(b); w > 0) {
    // A sum or difference W is replaced by its two parts, giving a three-segment relation; both
    // parts must be segments.
    if (sum_or_difference(w))
      return store_segment_relation({a, facts::term_quantity(w, 0), facts::term_quantity(w, 1)},
                                    {k[0], k[1], second_part(w, k[1])}, constant, reason);
    // Any other term W stays whole in an equation beside A's own single term.
    return store_equation({single_term(a), w, 0, 0}, {k[0], k[1], "0", "0"}, constant, reason);
  }
  // A B with a negative code goes straight to an equation of single terms.
  if (b.code < 0)
    return store_equation({single_term(a), single_term(b), 0, 0}, {k[0], k[1], "0", "0"}, constant, reason);
  // With C a segment, B must be one too, or the relation is refused.
  if (c.segment()) return store_segment_relation({a, b, c}, k, constant, reason);
  // With C absent, A and B form a sum of segments: k[0]·A + k[1]·B = constant.
  if (c.a == 0 && c.code == 0) return store_segment_sum(a, b, k[0], k[1], constant, reason);
  const int w = other_term(c);
  if (w == 0) return facts::result_nothing;
  // A C that is a sum or difference fills all four equation slots: A, B and C's two parts.
  if (sum_or_difference(w))
    return store_equation({single_term(a), single_term(b), single_term(facts::term_quantity(w, 0)),
                           single_term(facts::term_quantity(w, 1))},
                          {k[0], k[1], k[2], second_part(w, k[2])}, constant, reason);
  return store_equation({single_term(a), single_term(b), w, 0}, {k[0], k[1], k[2], "0"}, constant, reason);
}

}  // namespace

int store_quantity_relation(std::array<quantity_ref, 3> q, std::array<std::string, 3> k, const std::string& constant,
                            const reason_rec& reason) {
  // close_gap swaps an absent quantity with a present one just after it, and its coefficient moves
  // with it.
  const auto close_gap = [&](int i) {
    if (q[i].term == 0 && q[i + 1].term != 0) {
      std::swap(q[i], q[i + 1]);
      std::swap(k[i], k[i + 1]);
    }
  };
  // Three passes move every absent quantity last. {0, X, Y} becomes {X, 0, Y}, then {X, Y, 0}. {0,
  // 0, X} needs the second and third passes to become {X, 0, 0}.
  close_gap(0);
  close_gap(1);
  close_gap(0);
  const quantity_rec a = quantity_of(q[0]), b = quantity_of(q[1]), c = quantity_of(q[2]);
  const bool c_absent = c.a == 0 && c.code == 0;
  if (a.segment()) return segment_first(a, b, c, k, constant, reason);
  if (const int w = other_term(a); w > 0) {
    if (sum_or_difference(w)) {
      const quantity_rec f1 = facts::term_quantity(w, 0), f2 = facts::term_quantity(w, 1);
      // With B a segment and C absent, W's parts and B make a segment relation; the second part's
      // coefficient flips for a difference.
      if (b.segment() && c_absent)
        return store_segment_relation({f1, f2, b}, {k[0], second_part(w, k[0]), k[1]}, constant, reason);
      if (!c_absent && !(b.a == 0 && b.code == 0))
        return store_segment_sum(f1, f2, "1", second_part(w, "1"), arith::divide(constant, k[0]), reason);
      return facts::result_nothing;
    }
    // Any other term leads an equation beside the single terms of B and C. An absent one with a
    // nonzero coefficient makes store_equation refuse.
    return store_equation({w, single_term(b), single_term(c), 0}, {k[0], k[1], k[2], "0"}, constant, reason);
  }
  // Angles only combine with angles; an absent C enters with point 0 and coefficient "0".
  if (a.code == facts::quantity_angle && b.code == facts::quantity_angle && (c_absent || c.code == facts::quantity_angle))
    return facts::add_angle_relation({{a.a, b.a, c_absent ? 0 : c.a}, {k[0], k[1], c_absent ? "0" : k[2]}, constant},
                                     reason, facts::budget_store_only)
        .result;
  // Any other mix of kinds stores nothing.
  return facts::result_nothing;
}

int term_value_to_quantity_relation(int term) {
  if (!facts::valid_term(term)) return facts::result_nothing;
  const facts::term_layer_rec& t = facts::term_at(term);
  const std::string v = t.value;
  reason_rec reason;
  // The new relation rests on the premises that set the term's value.
  facts::merge_premises(t.value_premises, reason.head);
  const quantity_ref first{term, 0}, second{term, 1};
  switch (t.operator_char) {
    case facts::term_sum: return store_quantity_relation({first, second, {}}, {"1", "1", "0"}, v, reason);
    case facts::term_difference: return store_quantity_relation({first, second, {}}, {"1", "-1", "0"}, v, reason);
    // A quotient X / Y = v is stored as −X + v·Y = 0: a value of 3 gives X = 3·Y.
    case facts::term_quotient: return store_quantity_relation({first, second, {}}, {"-1", v, "0"}, "0", reason);
    default: return facts::result_nothing;
  }
}

int store_two_quantity_zero_relation(const std::array<int, 2>& x, const std::array<int, 2>& y, const std::string& c_a,
                                     const std::string& c_b, const reason_rec& reason) {
  // x and y give each quantity's point and code; the other fields of the quantities keep their
  // defaults.
  const quantity_rec qx{x[0], x[1]}, qy{y[0], y[1]};
  // cA·X + cB·Y = 0 gives X / Y = −cB / cA: cA = 2 and cB = −6 give a ratio of 3.
  if (qx.segment() && qy.segment())
    return facts::add_segment_ratio({qx.a, qx.code, qy.a, qy.code, arith::divide(negated(c_b), c_a)}, reason,
                                    facts::budget_store_only)
        .result;
  const auto segment_and_term = [&](const quantity_rec& s, const quantity_rec& term, const std::string& k_s,
                                    const std::string& k_t) {
    const int w = other_term(term);
    // Only a segment against a sum or difference term yields a fact. The term is split as in
    // segment_first, with constant 0.
    if (!s.segment() || !sum_or_difference(w)) return facts::result_nothing;
    return store_segment_relation({s, facts::term_quantity(w, 0), facts::term_quantity(w, 1)},
                                  {k_s, k_t, second_part(w, k_t)}, "0", reason);
  };
  // The segment always goes first, and its coefficient moves with it.
  if (qx.segment()) return segment_and_term(qx, qy, c_a, c_b);
  if (qy.segment()) return segment_and_term(qy, qx, c_b, c_a);
  return facts::result_nothing;
}

int reduce_square_product_equation(int square, int product, const std::string& c_s, const std::string& c_p,
                                   const std::string& k, const reason_rec& reason) {
  const quantity_rec x = facts::term_quantity(square, 0);
  const quantity_rec u = facts::term_quantity(product, 0), v = facts::term_quantity(product, 1);
  // x, u and v must all lie on x's line, and that line must be known, because the piece between
  // them is read from positions on it.
  if (x.line == 0 || u.line != x.line || v.line != x.line) return not_reduced;
  // The piece z between x and the other factor w, from position p to q:
  // its points, and how cS and cP change when its length is known.
  struct piece {
    int from = 0, to = 0;
    bool add_product = true;  // cS + cP, else cS − cP
    bool negate = false;      // cP becomes −cP
  };
  const auto piece_of = [&](const quantity_rec& w, const quantity_rec& first, const quantity_rec& second) -> piece {
    // When u or v starts where x does, the other factor w is x plus the piece from x's second
    // point to w's. It is x minus that piece when w ends first. So cP·x·w becomes cP·x² ± cP·d·x.
    if (w.pos_a == x.pos_a) return {x.code, w.code, true, w.pos_b < x.pos_b};
    // When w and x share an end, the piece runs from x.a to w.a, and w is the shorter when it
    // starts after x.
    if (w.pos_b == x.pos_b) return {x.a, w.a, true, x.pos_a < w.pos_a};
    // When u ends where v begins, the piece is u and v together, of length d. Then x·(d − x) turns
    // the equation into (cS − cP)·x² + cP·d·x = k.
    if (first.pos_b == second.pos_a) return {first.a, second.code, false, false};
    return {};
  };
  piece z;
  // When x is neither factor, z stays empty and the equation is not reduced.
  if (x.same(u))
    z = piece_of(v, u, v);
  else if (x.same(v))
    z = piece_of(u, u, v);
  std::string d;
  const int length = z.from == 0 ? 0 : facts::known_segment_length(z.from, z.to, d);
  // The piece's length record and its value d must both be known.
  if (length == 0 || d.empty()) return not_reduced;
  reason_rec r = reason;
  facts::add_premise(facts::kind_segment_lengths, length, 0, 0, r.head);
  const std::string s = z.add_product ? arith::add(c_s, c_p) : arith::subtract(c_s, c_p);
  const std::string p = arith::multiply(d, z.negate ? negated(c_p) : c_p);
  // With cS = 1, cP = 1 and w = x + z where d = 2, the result is 2·x² + 2·x = k. With cP = −1 the
  // squares cancel and x = k / (−2).
  if (s != "0") {
    const int single = single_term(x);
    // With the squares left in, x needs its own single term for the equation's second slot.
    if (single == 0) return not_reduced;
    return facts::add_equation({{square, single, 0, 0}, {s, p, "0", "0"}, k}, r, facts::budget_store_only).result;
  }
  return store_length(x, arith::divide(k, p), r);
}

}  // namespace rules
