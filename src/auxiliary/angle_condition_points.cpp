/*
 * Tries, for a conclusion ∠a = 2∠b, to add one new point on a drawn line so that a stated angle
 * equals a known one. aux_points_for_double_angle runs three kinds of trial in order: similar
 * triangles over pairs of triangle views of the two angles, crossings of ∠a's bisector with drawn
 * lines, and points at a computed ratio along rays of angles whose stored value matches. Every
 * trial ends in point_with_equal_angle, which rejects a place whose drawn angle is off and
 * otherwise hands a construction record to build_construction. Each public trial reports through
 * log_trial, and a result above result_stored ends the search.
 */
#include "auxiliary/angle_condition_points.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "auxiliary/construction_frame.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/texts/angle_relation_text.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/points.h"

namespace auxiliary {

namespace {

// A stated angle must hold in the drawing within this many degrees.
constexpr double drawn_tolerance = 1;

struct spot {
  double x = 0, y = 0;
};

spot at(int point) {
  const figure::exact_place p = figure::exact_place_of(point);
  return {p.x, p.y};
}

double distance(spot p, spot q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The angle p-v-q as drawn, in degrees.
double degrees(spot p, spot v, spot q) {
  // The two direction angles can differ by up to 360 degrees, so folding over 180 gives the
  // smaller angle: rays at 170° and −170° differ by 340, which is read as 20.
  double d = std::abs(std::atan2(p.y - v.y, p.x - v.x) - std::atan2(q.y - v.y, q.x - v.x)) * 180 / std::numbers::pi;
  return d > 180 ? 360 - d : d;
}

double degrees_of(int angle) {
  const auto& g = figure::angle_at(angle);
  return degrees(at(g.first_point), at(g.vertex), at(g.second_point));
}

// The turning sense of p, v, q: 1, -1 or 0 on one line.
int turning(spot p, spot v, spot q) {
  const double cross = (p.x - v.x) * (q.y - v.y) - (p.y - v.y) * (q.x - v.x);
  return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

// Whether q lies on the ray from v through r (beyond v, not behind it).
bool on_ray(spot v, spot r, spot q) { return (q.x - v.x) * (r.x - v.x) + (q.y - v.y) * (r.y - v.y) > 0; }

int angle_of(int p, int vertex, int q) {
  std::string text;
  return std::abs(figure::angle_number(p, vertex, q, text, 0));
}

// A number of 0 or below is never judged equal, and the records the judgement fills are thrown
// away.
bool known_equal(int a, int b) {
  int r1 = 0, r2 = 0;
  return a > 0 && b > 0 && facts::judge_equal_angles(a, b, r1, r2) != 0;
}

// A point of the figure already standing where the place rounds to.
int point_near(spot place) {
  // Each coordinate is rounded with round_even before the hit test, which gives 0 when no point
  // stands there.
  return figure::point_under_mouse(figure::round_even(place.x), figure::round_even(place.y));
}

// New point X on `line` at `place`, stating ∠(p, vertex, X) = ∠other in the
// sentence "在直线MN上取一点X使得∠pvX=" + the other angle's name. The
// stated angles must agree in the drawing.
int point_with_equal_angle(spot place, int line, int p, int vertex, bool x_first, int other, registered_by by) {
  // With x_first the stated angle is X-p-vertex, with its vertex at p; otherwise it is p-vertex-X.
  // The lambda three keeps the same order for the sentence and the fact.
  const double stated = x_first ? degrees(place, at(p), at(vertex)) : degrees(at(p), at(vertex), place);
  if (std::abs(stated - degrees_of(other)) > drawn_tolerance) return facts::result_nothing;
  construction_rec c;
  c.x = place.x;
  c.y = place.y;
  c.on_lines = {line, 0};
  c.registration = by;
  const auto three = [=](int x) {
    return x_first ? std::array{x, p, vertex} : std::array{p, vertex, x};
  };
  c.text = [=](int x) {
    const auto t = three(x);
    return "在直线" + line_name(line) + "上取一点" + figure::point_name(x) + "使得∠" + figure::point_name(t[0]) +
           figure::point_name(t[1]) + figure::point_name(t[2]) + "=" + facts::angle_name(other);
  };
  // The fact stored is ∠t − ∠other = 0, with coefficients 1 and −1 and constant 0, limited by
  // budget_store_only.
  c.defining_fact = [=](int x, const facts::reason_rec& element) {
    const auto t = three(x);
    return facts::add_angle_relation({{angle_of(t[0], t[1], t[2]), other, 0}, {"1", "-1", "0"}, "0"}, element,
                                     facts::budget_store_only);
  };
  construction_made made;
  return build_construction(c, made);
}

}  // namespace

// t = VX·X2Y2 / (V2X2·XY) puts P at X + t·(Y − X), so XP = VX·X2Y2/V2X2, the side ratio of the
// similar triangles. For example, VX = 4, X2Y2 = 3, V2X2 = 2 and XY = 10 give t = 0.6 and XP = 6.
int aux_point_for_similar_triangle(int v, int x, int y, int v2, int x2, int y2) {
  const double t = distance(at(v), at(x)) * distance(at(x2), at(y2)) /
                   (distance(at(v2), at(x2)) * distance(at(x), at(y)));
  const spot place{at(x).x + t * (at(y).x - at(x).x), at(x).y + t * (at(y).y - at(x).y)};
  const int other = angle_of(x2, v2, y2);
  // A figure point already at P with ∠XVP known equal to ∠X2V2Y2 leaves nothing to add.
  const int near = point_near(place);
  if (near != 0 && known_equal(angle_of(x, v, near), other))
    return log_trial("aux_point_for_similar_triangle", {v, x, y, v2, x2, y2}, facts::result_nothing);
  int pa = 0, pb = 0;
  const int line = figure::line_of_two_points(x, y, pa, pb);
  const int result =
      line == 0 ? facts::result_nothing
                : point_with_equal_angle(place, line, x, v, false, other, registered_by::defining_fact);
  return log_trial("aux_point_for_similar_triangle", {v, x, y, v2, x2, y2}, result);
}

int aux_point_on_line_bisecting(int a, int b) {
  const figure::angle_layer_rec g = figure::angle_at(a);
  const int v = g.vertex;
  const spot sv = at(v), r1 = at(g.first_point), r2 = at(g.second_point);
  const double d1 = distance(sv, r1), d2 = distance(sv, r2);
  if (d1 + d2 == 0) return facts::result_nothing;
  // By the bisector theorem the foot splits R1R2 as d1:d2. For example, d1 = 3 and d2 = 1 put it
  // three quarters of the way from R1.
  const spot foot{r1.x + (r2.x - r1.x) * d1 / (d1 + d2), r1.y + (r2.y - r1.y) * d1 / (d1 + d2)};
  int result = facts::result_nothing;
  for (const auto& [side, ray_point] : {std::pair{g.first_line, r1}, std::pair{g.second_line, r2}}) {
    const auto side_points = figure::line_at(side).points_on;
    for (int i = 1; i <= side_points.count; ++i) {
      const int s = std::abs(side_points.at(i));
      // Point entries are taken by size; the vertex and the points behind it on the side line are
      // skipped.
      if (s == v || !on_ray(sv, ray_point, at(s))) continue;
      const auto through = figure::point_at(s).lines_through;
      for (int j = 1; j <= through.count; ++j) {
        const int m = through.at(j);
        if (m == side || !figure::valid_line(m)) continue;
        // Once the aid level reaches its cap, the search stops with the last result before doing
        // more work.
        if (facts::aid_state.aid_level >= facts::max_aid_level)
          return log_trial("aux_point_on_line_bisecting", {a, b}, result);
        const auto& line = figure::line_at(m);
        const spot e1 = at(line.end1), e2 = at(line.end2);
        // Prover lines are skipped. So are lines whose ends lie on one line with the vertex: such
        // a line passes through V and meets the bisector only there.
        if (line.line_kind == figure::line_kind_prover || turning(e1, sv, e2) == 0) continue;
        figure::exact_place crossing;
        if (!figure::intersect_two_lines(figure::exact_place_of(v), {foot.x, foot.y}, figure::exact_place_of(line.end1),
                                         figure::exact_place_of(line.end2), crossing))
          continue;
        const spot meet{crossing.x, crossing.y};
        if (!on_ray(sv, foot, meet)) continue;
        result = point_with_equal_angle(meet, m, s, v, false, b, registered_by::defining_fact);
        // A lower result does not stop the walk, and a later trial overwrites it.
        if (result > facts::result_stored) return log_trial("aux_point_on_line_bisecting", {a, b}, result);
      }
    }
  }
  return log_trial("aux_point_on_line_bisecting", {a, b}, result);
}

// t = ratio·VaVk/VkPk puts X at Vk + t·(Pk − Vk), so VkX = ratio·VaVk. For example, ratio 0.5,
// VaVk = 8 and VkPk = 4 give t = 1, which puts X at Pk. Pk at Vk gives nothing.
int aux_point_on_line_by_ratio(int b, int va, int vk, int pk, double ratio) {
  const double length = distance(at(vk), at(pk));
  if (length == 0) return facts::result_nothing;
  const double t = ratio * distance(at(va), at(vk)) / length;
  const spot place{at(vk).x + (at(pk).x - at(vk).x) * t, at(vk).y + (at(pk).y - at(vk).y) * t};
  int pa = 0, pb = 0;
  const int line = figure::line_of_two_points(vk, pk, pa, pb);
  const int result =
      line == 0 ? facts::result_nothing : point_with_equal_angle(place, line, va, vk, true, b, registered_by::element);
  return log_trial("aux_point_on_line_by_ratio", {b, va, vk, pk}, result);
}

int aux_points_for_double_angle(int a, int b) {
  std::vector<facts::triangle_view_rec> on_a, on_b;
  facts::angle_representatives(a, 0, on_a, true);
  facts::angle_representatives(b, 0, on_b, false);
  int result = facts::result_nothing;
  const auto done = [&] { return log_trial("aux_points_for_double_angle", {a, b}, result); };
  for (const auto& ea : on_a)
    for (const auto& eb : on_b) {
      const auto [v, p, q] = ea.vertices;
      const auto [v2, p2, q2] = eb.vertices;
      const int at_p = ea.vertex_angles[1], at_q = ea.vertex_angles[2];
      const int at_p2 = eb.vertex_angles[1], at_q2 = eb.vertex_angles[2];
      // Only the first of the four pairings whose base angles are known equal is tried, with the
      // points swapped so that the equal angles correspond. The first two pairings stop on a
      // result above result_stored, the last two on any result except nothing.
      if (known_equal(at_p, at_p2)) {
        result = aux_point_for_similar_triangle(v, p, q, v2, p2, q2);
        if (result > facts::result_stored) return done();
      } else if (known_equal(at_p, at_q2)) {
        result = aux_point_for_similar_triangle(v, p, q, v2, q2, p2);
        if (result > facts::result_stored) return done();
      } else if (known_equal(at_q, at_q2)) {
        result = aux_point_for_similar_triangle(v, q, p, v2, q2, p2);
        if (result != facts::result_nothing) return done();
      } else if (known_equal(at_q, at_p2)) {
        result = aux_point_for_similar_triangle(v, q, p, v2, p2, q2);
        if (result != facts::result_nothing) return done();
      }
    }
  result = aux_point_on_line_bisecting(a, b);
  if (result > facts::result_stored) return done();

  const figure::angle_layer_rec ga = figure::angle_at(a);
  const int va = ga.vertex;
  for (const auto& eb : on_b) {
    const auto [v2, p2, q2] = eb.vertices;
    for (const auto& [c, z] : {std::pair{eb.vertex_angles[1], p2}, std::pair{eb.vertex_angles[2], q2}}) {
      const std::string value = figure::angle_at(c).value;
      if (c <= 0 || value.empty()) continue;
      for (int k = 1; k <= figure::table_counts.angles_count; ++k) {
        const figure::angle_layer_rec gk = figure::angle_at(k);
        // Only records whose number equals their index are taken, other than C itself, and only
        // with the same value text as C.
        if (gk.number != k || k == c || gk.value != value) continue;
        const int vk = gk.vertex;
        if (ga.first_line != gk.second_line || va == vk) continue;
        // Both triples share Va and ∠a's second point. Equal turning senses put Vk and ∠a's first
        // point on the same side of the line through those two.
        if (turning(at(va), at(vk), at(ga.second_point)) != turning(at(va), at(ga.first_point), at(ga.second_point)))
          continue;
        // The ratio is the base of ∠b's triangle over its side from V2 to the vertex Z of C: P2Q2
        // = 3 and V2Z = 6 give 0.5.
        const double ratio = distance(at(p2), at(q2)) / distance(at(v2), at(z));
        result = aux_point_on_line_by_ratio(b, va, vk, gk.first_point, ratio);
        if (result > facts::result_stored) return done();
      }
    }
  }
  return done();
}

}  // namespace auxiliary
