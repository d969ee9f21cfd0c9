/*
 * Proposes one auxiliary point from a stored equation whose coefficients make one term the sum of
 * the other two. aux_points_for_equation reads the whole and the two parts from the coefficients.
 * When all three terms are products, it hands their factor segments to
 * aux_point_for_product_equation, which places a point on the second equal angle's ray in
 * proportion. When all three are single segments, cut_off_point cuts the shorter of the whole and
 * the first part off the longer, with triangle-pair trials as the fallback. Each point is
 * described by a construction_rec (place, lines, text, defining fact) that build_construction acts
 * on, and each public entry reports through log_trial.
 */
#include "auxiliary/equation_points.h"

#include <array>
#include <cmath>
#include <string>

#include "arith/plain_operations.h"
#include "auxiliary/construction_frame.h"
#include "auxiliary/segment_copy_walks.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/equations.h"
#include "facts/judgements/angle_terms.h"
#include "facts/stores/segment_stores.h"
#include "facts/terms/terms.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/points.h"

namespace auxiliary {

namespace {

// Straight-line length between the exact places of two points; every length and ratio below comes
// from it.
double distance(int p, int q) {
  const figure::exact_place a = figure::exact_place_of(p), b = figure::exact_place_of(q);
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The place `t` of the way from p to q, and whether a point of the figure
// stands there already.
struct place_along {
  double x = 0, y = 0;
  bool taken = false;
};
// t is a fraction of the way: 0 gives p, 1 gives q, 0.5 the middle, and values above 1 lie beyond
// q. The place is rounded before the hit test, so `taken` refers to the rounded place.
place_along along(int p, int q, double t) {
  const figure::exact_place a = figure::exact_place_of(p), b = figure::exact_place_of(q);
  place_along at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  at.taken = figure::point_under_mouse(figure::round_even(at.x), figure::round_even(at.y)) != 0;
  return at;
}

// Both spellings count as a coefficient of minus one.
bool minus_one(const std::string& k) { return k == "-1" || k == "@1"; }

// The construction texts are built from these joined names.
std::string names(std::initializer_list<int> points) {
  std::string text;
  for (const int p : points) text += figure::point_name(p);
  return text;
}

// The end segments p and q share, with their other ends; false when none.
bool shared_end(std::array<int, 2> p, std::array<int, 2> q, int& common, int& p_other, int& q_other) {
  // The first match found, in the order p[0] then p[1], wins. For example, p={3,5} and q={5,8}
  // give common 5, p_other 3 and q_other 8. The outputs are written only on a match.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      if (p[i] == q[j]) {
        common = p[i];
        p_other = p[1 - i];
        q_other = q[1 - j];
        return true;
      }
  return false;
}

// The sign of the angle number is dropped and the text it fills is not used.
int angle_of(int p, int vertex, int q) {
  std::string text;
  return std::abs(figure::angle_number(p, vertex, q, text, 0));
}

// The longer g and the shorter s of segments w and n, both from the end
// they share (from their second ends when they share none).
struct longer_and_shorter {
  std::array<int, 2> g, s;
};
longer_and_shorter oriented(std::array<int, 2> w, std::array<int, 2> n) {
  // Lengths are compared after rounding, so on a tie n is taken as the longer. For example, 40.4
  // and 39.6 both round to 40.
  const bool w_longer = std::lround(distance(w[0], w[1])) > std::lround(distance(n[0], n[1]));
  std::array<int, 2> g = w_longer ? w : n, s = w_longer ? n : w;
  int common = 0, g_other = 0, s_other = 0;
  if (shared_end(g, s, common, g_other, s_other)) return {{common, g_other}, {common, s_other}};
  // With no shared end, both segments are reversed so that each starts from its second end.
  return {{g[1], g[0]}, {s[1], s[0]}};
}

// The cut-off point on g from its first end, as long as s.
int cut_off_point(const std::array<int, 2>& g, const std::array<int, 2>& s) {
  // t = |s|/|g|. For example, |g|=100 and |s|=40 give t=0.4, the point 40 from g[0].
  const place_along place = along(g[0], g[1], distance(s[0], s[1]) / distance(g[0], g[1]));
  if (place.taken) return facts::result_nothing;
  int pa = 0, pb = 0;
  // No line through g's ends means nothing to place the point on.
  const int line = figure::line_of_two_points(g[0], g[1], pa, pb);
  if (line == 0) return facts::result_nothing;
  construction_rec c;
  c.x = place.x;
  c.y = place.y;
  c.on_lines = {line, 0};
  c.text = [=](int x) {
    return "在直线" + names({g[0], g[1]}) + "上取一点" + names({x}) + "使得" + names({x, g[0]}) + "=" +
           names({s[0], s[1]});
  };
  // The fact the new point stands for is x g[0] = s, stored only within the store budget.
  c.defining_fact = [=](int x, const facts::reason_rec& element) -> facts::store_result {
    return facts::add_equal_segments({g[0], x, s[0], s[1]}, element, facts::budget_store_only);
  };
  construction_made made;
  return build_construction(c, made);
}

// k=0 picks the first factor; any other k picks the second.
std::array<int, 2> factor(const facts::term_layer_rec& t, int k) { return k == 0 ? t.factor1 : t.factor2; }

}  // namespace

int aux_point_for_product_equation(int a1, int a2, int c1, int c2, int d1, int d2, int b1, int b2) {
  const std::vector<int> arguments{a1, a2, c1, c2, d1, d2, b1, b2};
  const std::array<int, 2> a{a1, a2}, b{b1, b2}, c{c1, c2}, d{d1, d2};
  int x1 = 0, v1 = 0, y1 = 0, x2 = 0, v2 = 0, y2 = 0;
  // Tries two pairings: a with c and d with b, otherwise a with d and c with b. The second pairing
  // overwrites the ends found by the first.
  if (!(shared_end(a, c, v1, x1, y1) && shared_end(d, b, v2, x2, y2)) &&
      !(shared_end(a, d, v1, x1, y1) && shared_end(c, b, v2, x2, y2)))
    return log_trial("aux_point_for_product_equation", arguments, facts::result_nothing);
  // The trial stands on a level of its own above its caller's.
  if (facts::aid_state.aid_level + 2 > facts::max_aid_level)
    return log_trial("aux_point_for_product_equation", arguments, facts::result_nothing);
  // The angles x1 v1 y1 and x2 v2 y2 must be judged equal, or no similar triangles follow.
  int r1 = 0, r2 = 0;
  if (facts::judge_equal_angles(angle_of(x1, v1, y1), angle_of(x2, v2, y2), r1, r2) == 0)
    return log_trial("aux_point_for_product_equation", arguments, facts::result_nothing);
  // When the angles share y1 = x2, both pairs are swapped, and the shared point becomes x1 = y2.
  if (y1 == x2) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  const double l0 = distance(x1, v1), l1 = distance(y1, v1), l2 = distance(x2, v2), l3 = distance(y2, v2);
  // Both l0 and l3 are divisors in t.
  if (l0 == 0 || l3 == 0) return log_trial("aux_point_for_product_equation", arguments, facts::result_nothing);
  // t·l3 = l1·l2/l0. For example, l0=50, l1=30, l2=40 and l3=80 give t=0.3, so X lies 24 from v2,
  // and 24:40 = 30:50.
  const place_along place = along(v2, y2, l1 / l3 * l2 / l0);
  int pa = 0, pb = 0;
  const int line = place.taken ? 0 : figure::line_of_two_points(v2, y2, pa, pb);
  if (line == 0) return log_trial("aux_point_for_product_equation", arguments, facts::result_nothing);
  construction_rec cr;
  cr.x = place.x;
  cr.y = place.y;
  cr.on_lines = {line, 0};
  cr.text = [=](int x) {
    return "在直线" + names({v2, y2}) + "上取一点" + names({x}) + "使得" + names({x, v2}) + ":" + names({x2, v2}) +
           "=" + names({y1, v1}) + ":" + names({x1, v1});
  };
  cr.defining_fact = [=](int x, const facts::reason_rec& element) -> facts::store_result {
    return facts::add_proportional_segments({{x, v2, x2, v2, y1, v1, x1, v1}}, element, facts::budget_store_only);
  };
  construction_made made;
  return log_trial("aux_point_for_product_equation", arguments, build_construction(cr, made));
}

int aux_points_for_equation(int q) {
  const facts::equation_layer_rec e = facts::equations_table::live(q);
  const auto& k = e.coefficients;
  // The whole W and the parts N and O.
  int w = 0, n = 0, o = 0;
  // k = {…, -1, -1} reads t0 = t1 + t2. With {…, 1, -1}, t0 + t1 - t2 gives t2 = t0 + t1, so W is
  // 2.
  if (minus_one(k[1]) && minus_one(k[2])) {
    w = 0, n = 1, o = 2;
  } else if (k[1] == "1" && minus_one(k[2])) {
    w = 2, n = 0, o = 1;
  } else if (minus_one(k[1]) && k[2] == "1") {
    w = 1, n = 0, o = 2;
  } else {
    return log_trial("aux_points_for_equation", {q}, facts::result_nothing);
  }
  // Coefficients are strings multiplied exactly. The check requires k[w] = -k[n], which in each
  // case means k[0] must be 1.
  if (k[w] != arith::multiply("-1", k[n])) return log_trial("aux_points_for_equation", {q}, facts::result_nothing);
  std::array<facts::term_layer_rec, 4> t{};
  // Terms with an invalid number keep their default record.
  for (int i = 0; i < 4; ++i)
    if (facts::valid_term(e.term_numbers[i])) t[i] = facts::term_at(e.term_numbers[i]);
  // Only the first three terms count; the fourth is checked apart.
  const auto all = [&](char op) {
    return t[0].operator_char == op && t[1].operator_char == op && t[2].operator_char == op;
  };
  int result = facts::result_nothing;
  if (all(facts::term_product)) {
    const auto wa = factor(t[w], 0), wb = factor(t[w], 1), nc = factor(t[n], 0), nd = factor(t[n], 1);
    result = aux_point_for_product_equation(wa[0], wa[1], nc[0], nc[1], nd[0], nd[1], wb[0], wb[1]);
  } else if (all(facts::term_single) && k[3] == "0" && t[3].operator_char != facts::term_single) {
    const auto ws = factor(t[w], 0), ns = factor(t[n], 0);
    if (ws[1] > 0 && ns[1] > 0) {
      // Without a new point there, the triangle pairs the rules found on
      // these segments may still want one.
      const auto [g, s] = oriented(ws, ns);
      result = cut_off_point(g, s);
      // A result no higher than result_stored (nothing made, or only stored) lets the
      // triangle-pair trial run with s, the part O's segment and g.
      if (result <= facts::result_stored) result = aux_points_from_triangle_pairs(s, factor(t[o], 0), g);
    }
  }
  return log_trial("aux_points_for_equation", {q}, result);
}

}  // namespace auxiliary
