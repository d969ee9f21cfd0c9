#include "combine/midline_equations.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/segment_partners.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/line_judgements.h"
#include "facts/terms/ratio_term_patterns.h"
#include "facts/tables/segment_candidates.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

using facts::result_nothing;
using facts::result_stored;

constexpr int pattern_two_bases = 1;
constexpr int pattern_midline_and_base = 2;

// A midpoint triple: `ends[1]` halves ends[0]–ends[2]; `record` the stored
// fact, 0 for a degenerate triple of one point.
struct midpoint_triple {
  std::array<int, 3> ends{};
  int record = 0;
};

bool zero(const std::string& k) { return k.empty() || k == "0"; }

// The stored midpoint of p and q.
bool midpoint_of(int p, int q, midpoint_triple& out) {
  for (const auto& [x, y] : {std::pair{p, q}, std::pair{q, p}})
    for (int record : midpoints_leading_with(x, y, 2)) {
      if (status_of(facts::kind_midpoints, record) == facts::status_deleted) continue;
      out = {facts::midpoints_table::live(record).ends, record};
      return true;
    }
  return false;
}

// The stored midpoint fact whose midpoint is m and one end `end`: the
// other end goes to `other`.
bool midpoint_with_end(int m, int end, midpoint_triple& out, int& other) {
  for (int record : midpoints_about(m)) {
    if (status_of(facts::kind_midpoints, record) == facts::status_deleted) continue;
    const auto& e = facts::midpoints_table::live(record).ends;
    if (e[0] != end && e[2] != end) continue;
    out = {e, record};
    other = e[0] == end ? e[2] : e[0];
    return true;
  }
  return false;
}

bool same_pair(int a, int b, int c, int d) { return (a == c && b == d) || (a == d && b == c); }

// Drawn direction of x→y against that of u→v.
double drawn_dot(int x, int y, int u, int v) {
  const auto px = figure::place_of(x), py = figure::place_of(y), pu = figure::place_of(u), pv = figure::place_of(v);
  return double(py.x - px.x) * double(pv.x - pu.x) + double(py.y - px.y) * double(pv.y - pu.y);
}

// The first segment in the order of its line, the second drawn the same
// way, so that P0 and P2 (P1 and P3) are the ends of one leg.
void order_segments(std::array<int, 4>& p, int& l1, int& l2) {
  int pos_a = 0, pos_b = 0;
  l1 = figure::line_of_two_points(p[0], p[1], pos_a, pos_b);
  if (pos_b < pos_a) std::swap(p[0], p[1]);
  l2 = figure::line_of_two_points(p[2], p[3], pos_a, pos_b);
  if (drawn_dot(p[0], p[1], p[2], p[3]) < 0) std::swap(p[2], p[3]);
}

void record_candidate(int a, int m, int b) {
  if (facts::tried_constructions.midpoint_candidate_recorded > 0) return;
  facts::tried_constructions.midpoint_candidate_recorded = 1;
  facts::add_midpoint_candidate(a, m, b);
}

struct midline_call {
  std::array<int, 4> p{};  // P0 P1, P2 P3
  facts::ratio_term_pattern_rec pattern;
  int code = 0;
  midpoint_triple given;
  int equation = 0;
};

// 1·S0 + 1·S1 + k·S2 = 0 as a segment relation.
int store_relation(const std::array<int, 6>& points, const std::array<std::string, 3>& k,
                   const facts::reason_rec& reason) {
  return facts::add_segment_relation({points, k, "0"}, reason, facts::budget_store_only).result;
}

// The goal written over the midline x–y: coefficient·(x y) + the
// equation's remaining terms = 0, for the same conclusion.
int store_goal_over_midline(const midline_call& c, int x, int y, facts::reason_rec reason) {
  const auto& m = c.pattern;
  const bool ratio = m.remaining_term > 0 && facts::term_at(m.remaining_term).operator_char == facts::term_quotient;
  char op = ratio ? facts::term_quotient : facts::term_single;
  std::string factor;
  int term = 0;
  const int built = facts::add_equation_of_terms(x, y, ratio ? m.denominator[0] : 0, ratio ? m.denominator[1] : 0,
                                                 op, {}, 0, 0, "1", "1", factor, term);
  if (built > result_stored) return built;
  if (term == 0) return result_nothing;
  std::array<int, 3> terms{term, m.remaining_term, m.fourth_term};
  std::array<std::string, 3> k{factor.empty() ? m.coefficient : arith::multiply(m.coefficient, factor),
                               m.remaining_coefficient, m.fourth_term > 0 ? m.fourth_coefficient : "0"};
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      if (terms[i] == 0 || terms[j] != terms[i]) continue;
      k[i] = arith::add(k[i], k[j]);
      terms[j] = 0;
      k[j] = "0";
      if (zero(k[i])) {
        terms[i] = 0;
        k[i] = "0";
      }
    }
  facts::equation_operands e;
  int n = 0;
  for (int i = 0; i < 3; ++i)
    if (terms[i] > 0) {
      e.term_numbers[n] = terms[i];
      e.coefficients[n++] = k[i];
    }
  for (; n < 4; ++n) e.coefficients[n] = "0";
  e.conclusion_number = facts::equations_table::kind.tail(c.equation).conclusion_number;
  facts::add_premise(facts::kind_equations, c.equation, 0, 0, reason.head);
  reason.head.rule = resources::rule_substitution;
  return facts::add_equation(e, reason, facts::budget_store_only).result;
}

facts::reason_rec midline_reason(const facts::reason_rec& base, int parallel, const midpoint_triple& given,
                                 const midpoint_triple& found, int l1, int l2) {
  facts::reason_rec r = base;
  if (l1 != l2) facts::add_premise(facts::kind_parallel_lines, parallel, 0, 0, r.head);
  for (const midpoint_triple* t : {&given, &found})
    if (t->record > 0) facts::add_premise(facts::kind_midpoints, t->record, 0, 0, r.head);
  if (l1 != l2) r.head.rule = resources::rule_trapezoid_midline;
  return r;
}

int combine_midline_with_equation(midline_call c, const facts::reason_rec& base) {
  int l1 = 0, l2 = 0;
  order_segments(c.p, l1, l2);
  auto& p = c.p;
  int parallel = 0;
  if (l1 <= 0 || l2 <= 0) return result_nothing;
  if (l1 != l2 && facts::lines_known_parallel(l1, l2, parallel) == 0) return result_nothing;
  const auto& g = c.given.ends;
  if (c.code == pattern_two_bases) {
    int m = 0, g2 = g[1];
    midpoint_triple found;
    // One leg halved by the given midpoint, the other by the one looked up.
    const auto other_leg = [&](int a, int b) {
      if (a == b) {
        m = a;
        return true;
      }
      if (midpoint_of(a, b, found)) {
        m = found.ends[1];
        return true;
      }
      record_candidate(a, 0, b);
      return false;
    };
    if (same_pair(p[0], p[2], g[0], g[2])) {
      if (!other_leg(p[1], p[3])) return result_nothing;
    } else if (same_pair(p[1], p[3], g[0], g[2])) {
      if (!other_leg(p[0], p[2])) return result_nothing;
    } else {
      return result_nothing;
    }
    const facts::reason_rec r = midline_reason(base, parallel, c.given, found, l1, l2);
    const int result = store_relation({p[0], p[1], p[2], p[3], m, g2}, {"1", "1", "-2"}, r);
    if (result > result_stored) return result;
    return store_goal_over_midline(c, m, g2, r);
  }
  // Twice the midline P0P1 and the base P2P3: P0 halves the leg from P2 to
  // X, P1 the leg from P3 to l, and X l is the other base.
  if (g[1] != p[0] || (g[0] != p[2] && g[2] != p[2])) return result_nothing;
  const int x = g[0] == p[2] ? g[2] : g[0];
  int l = 0;
  midpoint_triple second;
  if (!midpoint_with_end(p[1], p[3], second, l)) {
    record_candidate(p[3], p[1], 0);
    return result_nothing;
  }
  if (x == l || drawn_dot(p[2], p[3], x, l) <= 0) return result_nothing;
  const facts::reason_rec r = midline_reason(base, parallel, c.given, second, l1, l2);
  const int result = store_relation({p[0], p[1], p[2], p[3], x, l}, {"2", "-1", "-1"}, r);
  if (result > result_stored) return result;
  return store_goal_over_midline(c, x, l, r);
}

midline_call matched_call(int equation, const facts::ratio_term_pattern_rec& m, int code) {
  midline_call c;
  c.p = {m.first_pair[0], m.first_pair[1], m.second_pair[0], m.second_pair[1]};
  c.pattern = m;
  c.code = code;
  c.equation = equation;
  return c;
}

// The midpoint the equation's own segments give, for `order_and_combine_points`
// called with no midpoint.
bool own_midpoint(midline_call& c) {
  int l1 = 0, l2 = 0;
  order_segments(c.p, l1, l2);
  auto& p = c.p;
  if (c.code == pattern_two_bases) {
    // The ends of one leg: P0 and P2, or P1 and P3 (one point when the
    // bases share an end).
    for (const auto& [a, b] : {std::pair{p[0], p[2]}, std::pair{p[1], p[3]}}) {
      if (a == b) {
        c.given = {{a, a, b}, 0};
        return true;
      }
      if (midpoint_of(a, b, c.given)) return true;
    }
    return false;
  }
  // P0 halves the leg that starts at P2.
  int other = 0;
  return midpoint_with_end(p[0], p[2], c.given, other);
}

}  // namespace

int order_and_combine_points(int a, int b, int c, int& equation, const facts::reason_rec& reason) {
  facts::ratio_term_pattern_rec m;
  if (equation == 0) {
    int result = result_nothing;
    for (int i = 1; i <= figure::table_counts.equations_count; ++i) {
      const int code = facts::match_ratio_terms_pattern(i, m);
      if (code == 0) continue;
      midline_call call = matched_call(i, m, code);
      call.given = {{a, b, c}, 0};
      result = combine_midline_with_equation(call, reason);
      if (result > result_stored) return result;
    }
    return result;
  }
  if (a != 0 || b != 0 || c != 0) return result_nothing;
  const int code = facts::match_ratio_terms_pattern(equation, m);
  if (code == 0) return result_nothing;
  midline_call call = matched_call(equation, m, code);
  if (!own_midpoint(call)) return result_nothing;
  return combine_midline_with_equation(call, facts::reason_rec{});
}

}  // namespace combine
