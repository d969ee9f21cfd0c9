/*
 * Writes two terms of an equation as one when their segments can be joined. combine_expressions
 * requires the same operator. For products it finds the factor the two terms share, and for
 * quotients the common denominator. It then passes the differing segments to
 * match_expression_parts, which asks segments_on_line_relation how they lie and picks the merged
 * segment's ends and coefficient. The merged term is filed through add_equation_of_terms, whose
 * returned factor scales the coefficient.
 */
#include "combine/equation_term_merge.h"

#include "arith/plain_operations.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"

namespace combine {

namespace {

bool zero(const std::string& k) { return k.empty() || k == "0"; }

// The values are compared through their difference, not as text.
bool equal_values(const std::string& a, const std::string& b) { return zero(arith::subtract(a, b)); }

// One quantity of a term: a segment's two points with their positions and
// line, or a coded quantity.
struct pair_rec {
  int a = 0, b = 0, pos_a = 0, pos_b = 0, line = 0;

  bool segment() const { return a > 0 && b > 0; }
  // A segment matches itself either way round; a coded quantity matches only in the same order.
  bool same(const pair_rec& o) const {
    return (a == o.a && b == o.b) || (segment() && o.segment() && a == o.b && b == o.a);
  }
};

pair_rec pair_of(const facts::term_layer_rec& t, int k) {
  const auto& f = k == 0 ? t.factor1 : t.factor2;
  // Factor k's positions sit at 2k and 2k+1, and its line at k.
  return {f[0], f[1], t.positions[2 * k], t.positions[2 * k + 1], t.lines[k]};
}

bool merge_pairs(const pair_rec& x, const std::string& cx, const pair_rec& y, const std::string& cy,
                 merged_segment& merged) {
  // Only two segments can merge; a coded quantity never does.
  return x.segment() && y.segment() && match_expression_parts(x.a, x.b, cx, y.a, y.b, cy, merged);
}

}  // namespace

bool match_expression_parts(int x1, int x2, const std::string& c1, int y1, int y2, const std::string& c2,
                            merged_segment& merged) {
  facts::segment_pair_rec pieces;
  int code = 0, derived = 0;
  facts::reason_head_rec premises;
  facts::segments_on_line_relation(x1, x2, y1, y2, 0, 0, 0, 0, 0, 0, pieces, code, premises, derived);
  const auto& p = pieces.points;
  const auto take = [&](int a, int b, const std::string& c) {
    merged.p = a;
    merged.q = b;
    merged.coefficient = c;
    // The collinearity premises go with the result only when the relation reports derived == 1;
    // otherwise none are carried.
    merged.collinear_premises = derived == 1 ? premises : facts::reason_head_rec{};
    return true;
  };
  if (equal_values(c1, c2)) {
    // Equal coefficients merge only when one segment follows the other; p[0] and p[3] become the
    // merged segment's ends, with the common coefficient.
    if (code == facts::second_follows_first || code == facts::first_follows_second) return take(p[0], p[3], c1);
    return false;
  }
  // Otherwise only opposite coefficients, such as 2 and −2, can merge; any other pair is left as
  // two terms.
  if (!zero(arith::add(c1, c2))) return false;
  switch (code) {
    // Which two points bound the merged segment, and whose coefficient it takes, depends on the
    // case the relation reports.
    case facts::second_is_far_end_of_first: return take(p[0], p[1], c1);
    case facts::first_is_far_end_of_second: return take(p[0], p[1], c2);
    case facts::first_is_near_end_of_second: return take(p[2], p[3], c2);
    case facts::second_is_near_end_of_first: return take(p[2], p[3], c1);
    default: return false;
  }
}

bool combine_expressions(int e, const std::string& ce, int f, const std::string& cf, int& term,
                         std::string& coefficient, facts::reason_head_rec& premises) {
  premises = {};
  // The same term twice only adds coefficients; a sum of 0, as for 2 and −2, leaves no term.
  if (e == f) {
    coefficient = arith::add(ce, cf);
    term = zero(coefficient) ? 0 : e;
    return true;
  }
  if (!facts::valid_term(e) || !facts::valid_term(f)) return false;
  // Copies: filing the merged term may grow the table.
  const facts::term_layer_rec te = facts::term_at(e), tf = facts::term_at(f);
  const char op = te.operator_char;
  // Terms with different operators are never written as one.
  if (tf.operator_char != op) return false;
  const pair_rec e0 = pair_of(te, 0), e1 = pair_of(te, 1), f0 = pair_of(tf, 0), f1 = pair_of(tf, 1);

  merged_segment merged;
  pair_rec kept;
  switch (op) {
    case facts::term_single:
      if (!merge_pairs(e0, ce, f0, cf, merged)) return false;
      break;
    case facts::term_product:
      // A product merges only when one factor is shared, in either position; the shared one is
      // kept and the other two are merged. Example: e = CD·AB and f = DC·BE share CD reversed, so
      // AB and BE are merged.
      if (e0.same(f0)) {
        if (!merge_pairs(e1, ce, f1, cf, merged)) return false;
        kept = e0;
      } else if (e1.same(f0)) {
        if (!merge_pairs(e0, ce, f1, cf, merged)) return false;
        kept = e1;
      } else if (e0.same(f1)) {
        if (!merge_pairs(e1, ce, f0, cf, merged)) return false;
        kept = e0;
      } else if (e1.same(f1)) {
        if (!merge_pairs(e0, ce, f0, cf, merged)) return false;
        kept = e1;
      } else {
        return false;
      }
      break;
    case facts::term_quotient:
      // A quotient needs the same denominator, and its numerators merge over it.
      if (!e1.same(f1) || !merge_pairs(e0, ce, f0, cf, merged)) return false;
      kept = e1;
      // The braced pair has only the merged points set, and `same` reads no positions or line, so
      // the comparison rests on the points alone.
      if (kept.same({merged.p, merged.q})) {
        // The numerator came out as the denominator: a plain number.
        term = 0;
        coefficient = merged.coefficient;
        premises = merged.collinear_premises;
        return true;
      }
      break;
    default: return false;
  }

  // For a single segment `kept` stays all zero, so only the merged segment is passed.
  char built_op = op;
  std::string factor;
  int filed = 0;
  facts::add_equation_of_terms(merged.p, merged.q, kept.a, kept.b, built_op, {0, 0, kept.pos_a, kept.pos_b}, 0,
                               kept.line, "1", "1", factor, filed);
  // When no term is filed, there is no merge.
  if (filed == 0) return false;
  term = filed;
  // An empty factor means none was returned; otherwise it scales the merged coefficient.
  coefficient = factor.empty() ? merged.coefficient : arith::multiply(merged.coefficient, factor);
  premises = merged.collinear_premises;
  return true;
}

}  // namespace combine
