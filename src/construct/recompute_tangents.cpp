// Tangents and touching circles: the touch points and the far ends of the
// drawn tangent segments, which stay symmetric about the touch point so that
// the segment reaches beyond it on both sides.
#include <cmath>
#include <cstdint>

#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "figure/data/tables.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/tangents.h"

namespace construct::recompute_detail {

namespace {

// Selector value that picks the second of two solutions: the second line-circle meeting in
// put_line_circle_meeting, or t2 in tangent_from_point.
constexpr int second_solution = 2;
// The measuring marks that the common-tangent routine fills with its
// candidate tangents.
constexpr int first_candidate_mark = 4, last_candidate_mark = 7;

// Reflects p through centre as 2c − p; for example, centre (10,10) and p (13,14) give (7,6).
figure::place mirror_in(figure::place centre, figure::place p) { return {2 * centre.x - p.x, 2 * centre.y - p.y}; }

// The point is marked, and its circles follow it, only when put accepted the place.
void put_and_follow(int point, figure::place p) {
  if (put(point, p.x, p.y)) mark_and_follow(point);
}

// Uses the circle's stored centre coordinates, not a centre point, so it works for circles without
// one.
figure::place centre_of(int circle) {
  const auto& c = figure::circle_at(circle);
  return {c.cx, c.cy};
}

// The far end of the drawn tangent beyond the touch point.
void far_end_beyond(int far_end, int touch, int result) {
  // The far end is the result mirrored through the touch point, so the drawn segment is symmetric
  // about the touch point.
  if (!point_in_figure(far_end)) return;
  put_and_follow(far_end, mirror_in(at(touch), at(result)));
}

// With its false flag, as in tangent_meets_line, the line is taken through base across q1 q2. The
// selector goes to the intersection routine and also chooses which pair is written: (x2,y2) for
// second_solution, otherwise (x1,y1).
void put_line_circle_meeting(int point, figure::place base, figure::place q1, figure::place q2, int circle,
                             int selector) {
  figure::place centre, first_on_circle;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  figure::intersect_line_circle(base, false, q1, q2, figure::circle_at(circle), centre, first_on_circle, x1, y1, x2,
                                y2, selector);
  const bool second = selector == second_solution;
  put_and_follow(point, {second ? x2 : x1, second ? y2 : y1});
}

// When s[10] is 0, the row draws a segment from touch point s[11] across the radius from s[1].
// Otherwise s[10] (at most 2) chooses which tangent point s[3] from s[0] to circle s[8] is taken.
void tangent_from_point(statement::sentence_rec& row) {  // kind -33
  auto& s = row.slots;
  if (s[10] == 0) {
    if (point_in_figure(s[11]) && point_in_figure(s[12])) {
      const figure::place o = at(s[1]), t = at(s[11]);
      // Far end s[12] = t + k·(t.y − o.y, −(t.x − o.x)), with k = s[7]/1000; for example, o (0,0),
      // t (100,0) and s[7] 500 give (100,−50). Dragging s[12] itself instead stores the new
      // factor, negated, in s[7].
      if (move_state.moving_point < s[3]) {
        if (any_marked(s, {1, 11})) {
          const float k = float(s[7]) / 1000.0f;
          if (put(s[12], t.x + double(k) * (t.y - o.y), t.y - double(k) * (t.x - o.x))) mark_and_follow(s[12]);
        }
      } else if (move_state.moving_point == s[12]) {
        figure::place q;
        float k = 0;
        figure::normal_offset_point(t, t, o, move_state.mouse_x, move_state.mouse_y, q, k);
        if (put(s[12], q.x, q.y)) {
          thousandths(-k, false, s[7]);
          mark_and_follow(s[12]);
        }
      }
    }
  } else if (figure::valid_circle(s[8]) && any_marked(s, {0, 1, 2}) && s[10] <= second_solution) {
    const figure::exact_circle c = figure::exact_circle_of(s[8]);
    figure::exact_place t1{figure::no_solution, figure::no_solution}, t2 = t1;
    figure::tangent_points_from_point(c.centre, exact_at(s[0]), c.radius, t1, t2);
    if (put(s[3], s[10] == second_solution ? t2 : t1)) mark_and_follow(s[3]);
  }
  // Runs in both modes after s[12] is settled: s[13] mirrors s[12] through s[11].
  if (point_in_figure(s[11]) && point_in_figure(s[12]) && point_in_figure(s[13]))
    put_and_follow(s[13], mirror_in(at(s[11]), at(s[12])));
}

// The tangent at s[2], across the radius to the circle's stored centre, is met with the line
// through s[3] and s[4]; if the lines do not meet, nothing moves.
void tangent_meets_line(statement::sentence_rec& row) {  // kind -32
  auto& s = row.slots;
  if (!figure::valid_circle(s[12])) return;
  if (!circle_marked(s[12]) && !any_marked(s, {2, 3, 4})) return;
  figure::place out;
  if (!figure::intersect_parallel_or_perpendicular_lines(at(s[2]), false, at(s[2]), centre_of(s[12]), at(s[3]), true,
                                                         at(s[3]), at(s[4]), out))
    return;
  put_and_follow(s[5], out);
  far_end_beyond(s[15], s[2], s[5]);
}

void tangent_meets_circle(statement::sentence_rec& row) {  // kind -3
  auto& s = row.slots;
  if (!figure::valid_circle(s[9]) || !any_marked(s, {0, 1, 2, 3, 4})) return;
  // The tangent at the touch point stands across its radius.
  put_line_circle_meeting(s[5], at(s[2]), at(s[2]), at(s[0]), s[9], s[7]);
  far_end_beyond(s[15], s[2], s[5]);
}

// The common-tangent routine fills guide marks 4 to 7, and s[11] names the guide this row follows.
// guide is a copy, so clearing the candidates' state afterwards does not touch it.
void common_tangent(statement::sentence_rec& row) {  // kind -2
  auto& s = row.slots;
  if (!figure::valid_circle(s[12]) || !figure::valid_circle(s[13])) return;
  if (!circle_marked(s[12]) && !circle_marked(s[13])) return;
  if (s[11] < 0 || s[11] >= figure::guide_segment_count) return;
  figure::common_tangents_of_two_circles(s[12], s[13], 0);
  const auto guide = figure::figure_data.guide_segments[s[11]];
  // The candidates are not left on the board as guides.
  for (int k = first_candidate_mark; k <= last_candidate_mark; ++k)
    figure::figure_data.guide_segments[k].state = figure::mark_none;
  if (put(s[4], guide.x1, guide.y1)) mark_point(s[4]);
  if (put(s[5], guide.x2, guide.y2)) mark_point(s[5]);
  const figure::place p4 = at(s[4]), p5 = at(s[5]);
  // s[15] and s[16] extend the tangent beyond each end by its own length. They are computed from
  // the rounded p4 and p5; for example, (10,0) and (30,0) give (−10,0) and (50,0). These points
  // are marked only, without their circles following.
  if (put(s[15], 2.0 * p4.x - p5.x, 2.0 * p4.y - p5.y)) mark_point(s[15]);
  if (put(s[16], 2.0 * p5.x - p4.x, 2.0 * p5.y - p4.y)) mark_point(s[16]);
}

// How the second of two touching circles is fixed.
constexpr int fixed_by_centre = 2;
constexpr int fixed_by_touch_point = 3;
constexpr int through_two_points_first = 11, through_two_points_second = 12;

// Circle b is recomputed when a is marked, when b's point at index 1 is marked (only if b has no
// centre point), when its point at index 2 is marked, or when its centre point is marked.
bool touching_circles_touched(const figure::circle_layer_rec& b, int a_circle) {
  if (circle_marked(a_circle)) return true;
  if (b.centre < 1 && point_marked(b.points_on.at(1))) return true;
  if (point_marked(b.points_on.at(2))) return true;
  return b.centre >= 1 && point_marked(b.centre);
}

void touching_circles(statement::sentence_rec& row) {  // kind 12
  auto& s = row.slots;
  if (!figure::valid_circle(s[12]) || !figure::valid_circle(s[13])) return;
  const auto& a = figure::circle_at(s[12]);
  auto& b = figure::circle_at(s[13]);
  if (!touching_circles_touched(b, s[12])) return;
  const figure::place ca{a.cx, a.cy};
  const float dx = float(b.cx - a.cx), dy = float(b.cy - a.cy);
  const float d = std::sqrt(dx * dx + dy * dy);
  const double ra = a.radius;
  // The touch point lies on a toward b's centre; for example, a at (0,0) with radius 50 and b at
  // (60,80) give d 100 and touch point (30,40).
  if (s[9] <= fixed_by_centre) {
    if (d > 0 && put(s[4], ca.x + double(dx) * ra / d, ca.y + double(dy) * ra / d)) mark_and_follow(s[4]);
  } else if (s[9] == fixed_by_touch_point) {
    const figure::place t = at(s[4]);
    const double tx = double(t.x) - ca.x, ty = double(t.y) - ca.y;
    const double from_a = std::hypot(tx, ty);
    if (from_a > 0 && ra > 0 && put(s[4], ca.x + tx * ra / from_a, ca.y + ty * ra / from_a)) {
      mark_and_follow(s[4]);
      const figure::place nt = at(s[4]);
      if (put(b.centre, ca.x + (double(nt.x) - ca.x) * d / ra, ca.y + (double(nt.y) - ca.y) * d / ra))
        mark_and_follow(b.centre);
    }
  } else if (s[9] == through_two_points_first || s[9] == through_two_points_second) {
    const bool first = s[9] == through_two_points_first;
    figure::tangent_circles found;
    figure::tangent_circle_centres(a, at(b.points_on.at(1)), at(b.points_on.at(2)), found, first ? 1 : 2);
    const int radius = first ? found.d1 : found.d2;
    if (radius > 0) {
      const figure::place centre = first ? found.o1 : found.o2;
      b.radius = radius;
      b.cx = centre.x;
      b.cy = centre.y;
      put_and_follow(s[4], first ? found.t1 : found.t2);
    }
  }
  const figure::place t = at(s[4]);
  // (rx, ry) is the centre line turned a quarter turn, so s[15] and s[16] lie across it at equal
  // distance d from the touch point. They are placed but not marked, and they use b's centre as
  // just updated.
  const int rx = b.cy - a.cy, ry = -(b.cx - a.cx);
  put(s[15], double(t.x) + rx, double(t.y) + ry);
  put(s[16], double(t.x) - rx, double(t.y) - ry);
}

}  // namespace

// Kinds not listed leave the row untouched.
void recompute_tangent_point(statement::sentence_rec& row) {
  switch (row.kind) {
    case -33: tangent_from_point(row); return;
    case -32: tangent_meets_line(row); return;
    case -3: tangent_meets_circle(row); return;
    case -2: common_tangent(row); return;
    case 12: touching_circles(row); return;
  }
}

}  // namespace construct::recompute_detail
