/*
 * Makes midpoints and extensions. midpoint_or_extension picks by which of a, m and c are zero:
 * either the midpoint of a and c, or the point n beyond m with m the midpoint of a n. Both
 * register a triple, so a pair is tried only once, and both store the midpoint fact as the
 * defining fact. The walks call it for sides around a triangle, for chords of circles with a drawn
 * centre, and for the chord an angle cuts from a circle centred at its vertex. popflag decides
 * whether a failed trial's level is kept.
 */
#include "auxiliary/midpoints.h"

#include <cstdlib>
#include <utility>

#include "auxiliary/construction_frame.h"
#include "auxiliary/trial_log.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_relations.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/collinear_points.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace auxiliary {

namespace {

// The tag in the third place of a triple that marks an extension.
constexpr int extension_tag = 2;

// 0 when the point's position is not set by the lookup.
int position_on(int point, int line) {
  int position = 0;
  figure::point_position_on_line(point, figure::line_at(line), position);
  return position;
}

facts::store_result store_midpoint(int a, int m, int b, int line, const facts::reason_rec& reason) {
  return facts::add_midpoint({a, m, b, position_on(a, line), position_on(m, line), position_on(b, line), line}, reason,
                             facts::budget_store_only);
}

// A 0 in the middle place asks for any known midpoint of a and b.
bool midpoint_known(int a, int b) {
  int pa = 0, pm = 0, pb = 0, line = 0, record = 0;
  return facts::find_midpoint(a, 0, b, pa, pm, pb, line, record) != 0;
}

// A 0 in the far place asks whether m is known as the midpoint of a with some other point.
bool doubled_known(int a, int m) {
  int pa = 0, pm = 0, pb = 0, line = 0, record = 0;
  return facts::find_midpoint(a, m, 0, pa, pm, pb, line, record) != 0;
}

int midpoint_of(int a, int c, int popflag) {
  if (midpoint_known(a, c)) return facts::result_nothing;
  // The triple (a, 0, c) marks this midpoint as tried.
  if (!facts::register_point_triple(a, 0, c)) return facts::result_nothing;
  const int line = figure::line_through(a, c);
  if (line == 0) return facts::result_nothing;
  const auto mid = figure::midpoint_position(figure::exact_place_of(a), figure::exact_place_of(c));
  construction_rec k;
  k.x = mid.x;
  k.y = mid.y;
  k.on_lines = {line, 0};
  // The new point is measured from both ends.
  k.measured_from = {a, c};
  k.text = [a, c](int m) {
    return "取线段" + figure::point_name(a) + figure::point_name(c) + "的中点" + figure::point_name(m);
  };
  k.defining_fact = [a, c, line](int m, const facts::reason_rec& element) {
    return store_midpoint(a, m, c, line, element);
  };
  k.registration = registered_by::element;
  // The level is kept unless the caller asks for failed trials to be popped.
  k.keep = popflag != pop_failed_trial;
  construction_made made;
  return build_construction(k, made);
}

int extension_of(int a, int m, int popflag) {
  // The tag in the third place keeps this triple apart from the midpoint triple (a, 0, c).
  if (!facts::register_point_triple(a, m, extension_tag)) return facts::result_nothing;
  const int line = figure::line_through(a, m);
  if (line == 0) return facts::result_nothing;
  const auto pa = figure::exact_place_of(a), pm = figure::exact_place_of(m);
  construction_rec k;
  // Reflects a in m. For example, a=(10,20) and m=(40,30) give (70,40).
  k.x = 2.0 * pm.x - pa.x;
  k.y = 2.0 * pm.y - pa.y;
  k.on_lines = {line, 0};
  k.measured_from = {m, 0};
  k.text = [a, m](int n) {
    const auto A = figure::point_name(a), M = figure::point_name(m), N = figure::point_name(n);
    return "延长" + A + M + "到" + N + "使得" + M + N + "=" + A + M;
  };
  k.defining_fact = [a, m, line](int n, const facts::reason_rec& element) {
    return store_midpoint(a, m, n, line, element);
  };
  // Before the point is registered, a, m and n are stored as collinear.
  k.before_registration = [a, m](int n, const facts::reason_rec& registration) {
    return facts::add_collinear_points({a, m, n}, registration, 1).result;
  };
  k.keep = popflag != pop_failed_trial;
  construction_made made;
  return build_construction(k, made);
}

int midpoint_or_extension(int a, int m, int c, int popflag) {
  // Any other pattern gives nothing, for example all three nonzero or a zero.
  if (m == 0 && a != 0 && c != 0) return midpoint_of(a, c, popflag);
  if (m != 0 && c == 0 && a != 0) return extension_of(a, m, popflag);
  return facts::result_nothing;
}

// A drawn line, other than `excluded`, through both points.
bool drawn_line_other_than(int p, int q, int excluded) {
  int pp = 0, pq = 0;
  const int line = figure::find_figure_line(p, q, pp, pq);
  // Only a line of a kind above line_kind_off counts as drawn.
  return line != 0 && line != excluded && figure::line_at(line).line_kind > figure::line_kind_off;
}

using facts::stops;

int midpoints_around_triangle(int a, int m, int c) {
  const int l0 = figure::line_through(a, c);
  int result = facts::result_nothing;
  const int count = figure::table_counts.points_count;
  for (int p = 1; p <= count; ++p) {
    if (p == a || p == m || p == c || !figure::valid_point(p)) continue;
    // When p is joined to m by a drawn line other than AC and is not known as doubled through m,
    // pm is extended beyond m.
    if (drawn_line_other_than(m, p, l0) && !doubled_known(p, m)) {
      result = aux_midpoint_or_extension(p, m, 0, pop_failed_trial);
      if (stops(result)) return result;
    }
    // A side from an end of AC to p: the midpoint of the segment from the
    // other end first when the side takes part in a fact, then its own.
    for (const auto& [end, other] : {std::pair{a, c}, std::pair{c, a}}) {
      if (!drawn_line_other_than(end, p, l0) || midpoint_known(end, p)) continue;
      if (facts::segment_has_known_relation(end, p) != 0) {
        // For either end, this is the midpoint of the other end of AC with p.
        result = end == a ? aux_midpoint_or_extension(p, 0, other, pop_failed_trial)
                           : aux_midpoint_or_extension(a, 0, p, pop_failed_trial);
        if (stops(result)) return result;
      }
      result = aux_midpoint_or_extension(end, 0, p, pop_failed_trial);
      if (stops(result)) return result;
    }
  }
  return result;
}

int midpoint_of_chord(int a, int b, int k) {
  // k=0 walks every circle; otherwise only circle k.
  const int first = k != 0 ? k : 1;
  const int last = k != 0 ? k : figure::table_counts.circles_count;
  for (int circle = first; circle <= last; ++circle) {
    if (!figure::valid_circle(circle)) continue;
    const auto& c = figure::circle_at(circle);
    if (c.centre == 0 || figure::point_at(c.centre).drawn == 0) continue;
    if (c.points_on.position_of(a) == 0 || c.points_on.position_of(b) == 0) continue;
    // The first circle with a drawn centre through both points decides; its trial runs with
    // popflag 0.
    return aux_midpoint_or_extension(a, 0, b, 0);
  }
  return facts::result_nothing;
}

// The point of the circle on the line of an angle's side: of two, the one on
// the side's ray from the vertex towards `ray_point`. 0 when the line holds
// none, or holds two and their order cannot be told.
int circle_point_on_side(int circle, int line, int vertex, int ray_point) {
  const auto on_circle = figure::circle_at(circle).points_on;
  const auto on_line = figure::line_at(line).points_on;
  int found[2] = {0, 0}, count = 0;
  // Keeps at most the first two points of the line that lie on the circle, taking line entries by
  // absolute value.
  for (int i = 1; i <= on_line.count && count < 2; ++i) {
    const int p = std::abs(on_line.at(i));
    if (on_circle.position_of(p) != 0) found[count++] = p;
  }
  // With one point found, that point is returned; with none, 0 is returned.
  if (count < 2) return found[0];
  const int first = figure::compare_points_on_line(vertex, found[0], vertex, ray_point);
  const int second = figure::compare_points_on_line(vertex, found[1], vertex, ray_point);
  if (first == 0 || second == 0) return 0;
  // A comparison of 1 picks that point, found[0] first; 0 from either comparison gives 0.
  return first == 1 ? found[0] : second == 1 ? found[1] : 0;
}

int midpoint_of_angle_chord(int g) {
  // Out-of-range angle numbers give nothing.
  if (g <= 0 || g > figure::table_counts.angles_count) return facts::result_nothing;
  const figure::angle_layer_rec angle = figure::angle_at(g);
  for (int circle = 1; circle <= figure::table_counts.circles_count; ++circle) {
    if (!figure::valid_circle(circle)) continue;
    const int centre = figure::circle_at(circle).centre;
    if (centre == 0 || figure::point_at(centre).drawn == 0 || centre != angle.vertex) continue;
    const int p = circle_point_on_side(circle, angle.first_line, angle.vertex, angle.first_point);
    const int q = circle_point_on_side(circle, angle.second_line, angle.vertex, angle.second_point);
    // The first valid circle centred at the vertex decides; later circles are not tried.
    if (p == 0 || q == 0) return facts::result_nothing;
    return aux_midpoint_of_chord(p, q, circle);
  }
  return facts::result_nothing;
}

}  // namespace

int aux_midpoint_or_extension(int a, int m, int c, int popflag) {
  return log_trial("aux_midpoint_or_extension", {a, m, c, popflag}, midpoint_or_extension(a, m, c, popflag));
}

int aux_midpoints_around_triangle(int a, int m, int c) {
  return log_trial("aux_midpoints_around_triangle", {a, m, c}, midpoints_around_triangle(a, m, c));
}

int aux_midpoint_of_chord(int a, int b, int k) {
  return log_trial("aux_midpoint_of_chord", {a, b, k}, midpoint_of_chord(a, b, k));
}

int aux_midpoint_of_angle_chord(int g) {
  return log_trial("aux_midpoint_of_angle_chord", {g}, midpoint_of_angle_chord(g));
}

}  // namespace auxiliary
