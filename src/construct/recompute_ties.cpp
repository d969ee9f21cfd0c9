// Points kept equidistant from two others: a point on a perpendicular
// bisector, and a free point tied to an equal-segments row that a deleted
// circle point left behind. The tie is taken during the first drag after
// the row was announced and kept in the row from then on.
#include <cmath>

#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/intersections.h"
#include "figure/predicates.h"
#include "statement/data/construction_rows.h"
#include "statement/sentences.h"

namespace construct::recompute_detail {

namespace {

// The only row kind that equal_segments_row accepts.
constexpr int equal_segments_kind = -1;
// Slot of a free-points row holding the tie of its free point i.
constexpr int first_tie_slot = 11;
constexpr int free_points_capacity = 6;

figure::place mouse() { return {move_state.mouse_x, move_state.mouse_y}; }

// True for a point that is marked or is the one under the mouse.
bool dragged(int point) { return point_marked(point) || point == move_state.moving_point; }

// The equal-segments row announced last, taken: the announcement is
// cleared. 0 when nothing is announced.
int take_announced_row() {
  if (statement::construct_data.equal_segment_sentence_pending == 0) return 0;
  const int count = figure::table_counts.equal_segment_sentences_count;
  if (count < 1 || count > statement::equal_segment_sentences_capacity) return 0;
  statement::construct_data.equal_segment_sentence_pending = 0;
  return statement::construct_data.equal_segment_sentences[count - 1];
}

const statement::sentence_rec* equal_segments_row(int row) {
  if (row < 0 || row >= figure::table_counts.problem_rows_count) return nullptr;
  const auto& sentence = statement::statement_data.sentences[row];
  return sentence.kind == equal_segments_kind ? &sentence : nullptr;
}

// The radius of the tie's circle: the length of the segment L.P6 L.P7 when
// the circle has a centre point, else L.P7's distance from its stored
// centre.
void tie_circle_radius(const slots_t& l) {
  auto& c = figure::circle_at(l[8]);
  const figure::place p7 = at(l[7]);
  const figure::place from = c.centre >= 1 ? at(l[6]) : figure::place{c.cx, c.cy};
  const float dx = float(p7.x - from.x), dy = float(p7.y - from.y);
  int radius = 0;
  if (figure::round_to_pixel16(std::sqrt(dx * dx + dy * dy), radius)) c.radius = radius;
}

// The point of the perpendicular bisector of the circle's first two points
// reached from `from` parallel to them.
bool onto_bisector_of_first_two(int point, int circle, figure::place from) {
  const auto& c = figure::circle_at(circle);
  const figure::place a = at(c.points_on.at(1)), b = at(c.points_on.at(2));
  const float ex = float(b.x - a.x), ey = float(b.y - a.y);
  const float length2 = ex * ex + ey * ey;
  if (length2 == 0) return false;
  const float mx = (float(a.x) + float(b.x)) / 2, my = (float(a.y) + float(b.y)) / 2;
  const float t = ((mx - float(from.x)) * ex + (my - float(from.y)) * ey) / length2;
  return put(point, from.x + double(t) * ex, from.y + double(t) * ey);
}

void tied_perpendicular_bisector_point(const statement::sentence_rec& row, const statement::sentence_rec& l) {
  const auto& s = row.slots;
  if (!figure::valid_circle(l.slots[8])) return;
  const int p2 = s[2];
  // A P2 on no circle is placed, unmarked, where the circle's bisector meets the bisector of P0 P1
  // through P3. Otherwise the tied point moves to the side s[9] records: 1 takes the first
  // meeting, any other value the second.
  if (figure::point_at(p2).circles_through.count == 0) {
    const auto& c = figure::circle_at(l.slots[8]);
    const figure::place a = at(c.points_on.at(1)), b = at(c.points_on.at(2));
    const figure::place m = figure::midpoint_position(a, b);
    figure::place out;
    // Equidistant from the circle's two points and from P0 and P1.
    if (figure::intersect_parallel_or_perpendicular_lines(m, false, a, b, at(s[3]), false, at(s[0]), at(s[1]), out))
      put(p2, out.x, out.y);
    return;
  }
  tie_circle_radius(l.slots);
  const int tied = l.slots[4];
  if (!point_in_figure(tied)) return;
  const int circle = figure::point_at(tied).circles_through.first();
  if (!figure::valid_circle(circle)) return;
  figure::place centre, first_on_circle;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  figure::intersect_line_circle(at(s[3]), false, at(s[0]), at(s[1]), figure::circle_at(circle), centre,
                                first_on_circle, x1, y1, x2, y2, 1);
  if (s[9] == 1) put(tied, x1, y1);
  else put(tied, x2, y2);
}

}  // namespace

void point_on_perpendicular_bisector(statement::sentence_rec& row) {  // kind 4
  auto& s = row.slots;
  if (s[10] != 0) return;  // tied to an equal-segments row for good
  const figure::place p0 = at(s[0]), p1 = at(s[1]);
  // The midpoint s[3] is placed first, and s[2] is offset from its rounded place by k·(p1.y −
  // p0.y, −(p1.x − p0.x)). For example, p0 (0,0), p1 (100,0) and s[7] 250 give s[3] (50,0) and
  // s[2] (50,−25). If the midpoint is refused, s[2] is left as it was.
  if (move_state.moving_point < s[2]) {
    if (!any_marked(s, {0, 1})) return;
    const double k = s[7] / 1000.0;
    const double mx = (double(p0.x) + p1.x) / 2, my = (double(p0.y) + p1.y) / 2;
    if (!put(s[3], mx, my)) return;
    mark_and_follow(s[3]);
    const figure::place m = at(s[3]);
    if (put(s[2], m.x + k * (p1.y - p0.y), m.y - k * (p1.x - p0.x))) mark_and_follow(s[2]);
    return;
  }
  // The taken row goes into s[10], so every later call returns at the guard above. The
  // announcement is cleared even when neither branch below applies.
  if (const int taken = take_announced_row(); taken != 0) {
    s[10] = taken;
    const int moved = move_state.moving_point;
    const int circle = point_in_figure(moved) ? figure::point_at(moved).circles_through.first() : 0;
    if (figure::valid_circle(circle)) {
      figure::place centre, first_on_circle;
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      figure::intersect_line_circle(at(s[3]), false, p0, p1, figure::circle_at(circle), centre, first_on_circle, x1,
                                    y1, x2, y2, 1);
      const figure::place here = at(moved);
      const double d1 = std::pow(double(x1) - here.x, 2) + std::pow(double(y1) - here.y, 2);
      const double d2 = std::pow(double(x2) - here.x, 2) + std::pow(double(y2) - here.y, 2);
      // The dragged point snaps to the nearer of the two meetings, and s[9] keeps that side (1 or
      // −1) for later ties.
      const bool first = d1 < d2;
      if (first) put(moved, x1, y1);
      else put(moved, x2, y2);
      s[9] = first ? 1 : -1;
      return;
    }
    if (const auto* l = equal_segments_row(taken)) tied_perpendicular_bisector_point(row, *l);
    return;
  }
  if (!dragged(s[2])) return;
  int x = 0, y = 0;
  float k = 0;
  // When the mouse's foot on the bisector through s[3] is found and s[2] accepts it, the new ratio
  // is stored in s[7].
  if (figure::perpendicular_foot_coordinates(mouse().x, mouse().y, s[0], s[1], s[3], -1, x, y, k) == 0) return;
  if (put(s[2], x, y)) thousandths(k, false, s[7]);
}

void free_point_tie(statement::sentence_rec& row) {  // kind 0
  auto& s = row.slots;
  const int moved = move_state.moving_point;
  if (moved <= 0) return;
  int tie = 0;
  // A pending announcement is taken only by the moved point, and only if that point is one of the
  // six and lies on a curve. The mouse is reset to the point's place so this drag starts where the
  // point is. With nothing pending, the first free point (lowest i) that has a tie supplies it,
  // whichever point moved.
  for (int i = 0; i < free_points_capacity; ++i) {
    if (statement::construct_data.equal_segment_sentence_pending != 0 && point_in_figure(moved) &&
        figure::point_at(moved).freedom == figure::freedom_on_curve && s[i] == moved) {
      tie = take_announced_row();
      s[first_tie_slot + i] = tie;
      move_state.mouse_x = figure::point_at(moved).x;
      move_state.mouse_y = figure::point_at(moved).y;
      break;
    }
    if (statement::construct_data.equal_segment_sentence_pending == 0 && s[first_tie_slot + i] > 0) {
      tie = s[first_tie_slot + i];
      break;
    }
  }
  // A tie of 0, or a row that is not an equal-segments row, leaves everything in place.
  auto* found = equal_segments_row(tie);
  if (found == nullptr) return;
  auto& l = statement::statement_data.sentences[tie].slots;
  if (!figure::valid_circle(l[8]) || !point_in_figure(l[4])) return;
  auto& c = figure::circle_at(l[8]);
  // l[9] and l[10] hold the tied point's unit direction from L.P5 in thousandths.
  float kx = l[9] / 1000.0f, ky = l[10] / 1000.0f;
  // When a lower-numbered point moves, the radius is refreshed, and the mouse is set to the tied
  // point so the projection below starts from it.
  if (moved < l[4]) {
    if (circle_marked(l[8])) {
      tie_circle_radius(l);
      move_state.mouse_x = at(l[4]).x;
      move_state.mouse_y = at(l[4]).y;
    }
  } else if (l[4] == moved && c.points_on.at(1) == l[4]) {
    const figure::place p5 = at(l[5]);
    const float dx = float(move_state.mouse_x - p5.x), dy = float(move_state.mouse_y - p5.y);
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r > 0) {
      int sx = 0, sy = 0;
      if (figure::round_to_pixel16(1000.0 * double(dx / r), sx) && figure::round_to_pixel16(1000.0 * double(dy / r), sy)) {
        kx = dx / r;
        ky = dy / r;
        l[9] = sx;
        l[10] = sy;
      }
    }
  }
  // A tied point that is the circle's point at index 1 sits at L.P5 plus the radius times the
  // direction, each offset rounded; for example, radius 50 and direction (0.6,0.8) give offset
  // (30,40).
  if (c.points_on.at(1) == l[4]) {
    const figure::place p5 = at(l[5]);
    int ox = 0, oy = 0;
    if (figure::round_to_pixel16(double(c.radius) * kx, ox) && figure::round_to_pixel16(double(c.radius) * ky, oy))
      put(l[4], double(p5.x) + ox, double(p5.y) + oy);
    return;
  }
  // Otherwise the tied point is projected onto the bisector of the circle's first two points,
  // starting from the mouse or from the place it was reset to above.
  onto_bisector_of_first_two(l[4], l[8], mouse());
}

}  // namespace construct::recompute_detail
