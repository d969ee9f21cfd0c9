/*
 * Runs the circle tool's tangent sub-mode as a sequence of presses counted in
 * tool_state.operation_step. Below step 2 a press picks the given circle (picked_circles[0]); at
 * step 2 it places a point P; at step 3 it finishes the tangent. If P lies on the circle, a
 * direction point and a line perpendicular to the radius are prepared, and the next press on that
 * line, on a crossing line or on a circle closes the tangent. Otherwise guide segments 2–3 show
 * the two tangents from P, and 4–7 the common tangents with a circle centred at P, and the next
 * press picks one of them. Each finished tangent adds a sentence at the current problem row.
 */
#include "board/tangent_tool.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "board/board_state.h"
#include "board/circle_pick.h"
#include "board/placement.h"
#include "construct/construction_steps.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/line_classes.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "figure/tangents.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/construction_sentences.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace board {

namespace {

// Slack added to the end-point match that decides whether a common-tangent guide is already a line
// of the figure.
constexpr int line_tolerance = 5;

int& step() { return figure::tool_state.operation_step; }
int& pick(int k) { return figure::tool_picks.picked_points[k]; }
int& picked_line(int k) { return figure::tool_picks.picked_lines[k]; }
int& picked_circle(int k) { return figure::tool_picks.picked_circles[k]; }
int given() { return picked_circle(0); }
int row() { return figure::table_counts.problem_rows_count; }
void hint(int number) { platform::set_status(1, number == 0 ? "" : resources::string_text(number)); }

// A defining point of the circle, passed to every sentence alongside the centre.
int first_point_of(int circle) { return figure::circle_at(circle).points_on.first(); }


// The direction point is removed only when the act made it; a point of the
// figure that served as one stays with its rows.
void remove_direction_point() {
  const int direction = pick(1);
  if (direction > figure::table_counts.points_count)
    figure::delete_point(direction, figure::tables_only, figure::take_point_off_lines);
  // Cleared in both cases, so no later step reads a stale direction point.
  pick(1) = 0;
}

void show_line(int line) {
  if (!figure::valid_line(line)) return;
  auto& l = figure::line_at(line);
  // A line already drawn as on is left as it is; any other kind is switched to off and repainted.
  if (l.line_kind == figure::line_kind_on) return;
  l.line_kind = figure::line_kind_off;
  figure::paint_line_record(figure::board(), l, 1, 0);
}


// Inclusive range of guide-segment indices; only those currently on the board are repainted.
void erase_guides(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (figure::figure_data.guide_segments[k].state == figure::mark_on_board) figure::paint_measure_mark(k);
}

void start_tangent_at(int p) {
  const figure::place at = figure::place_of(p), o = centre_place(given());
  // The direction point lies perpendicular to the radius, twice its length away. With centre
  // (100,100) and P (130,100), t = (130, 100 − 60) = (130,40), on the vertical tangent x = 130.
  figure::place t{at.x + 2 * (at.y - o.y), at.y - 2 * (at.x - o.x)};
  int fx = 0, fy = 0;
  int line = figure::line_under_mouse(1, t.x, t.y, fx, fy);
  // A line near the direction that misses P is no tangent at P.
  if (line != 0 && !figure::line_at(line).points_on.contains(p)) line = 0;
  // With a real tangent line under the direction point, the snapped place on that line is used
  // instead of the raw one.
  if (line != 0) t = {fx, fy};
  const int standing = figure::point_under_mouse(t.x, t.y);
  // A standing point other than P is reused; otherwise a helper point is made, which
  // remove_direction_point later deletes.
  pick(1) = standing != 0 && standing != p ? standing : construct::new_helper_point(t);
  picked_line(0) = line != 0 ? line : act_line(p, pick(1));
  int pa = 0, pb = 0;
  const int centre = figure::circle_at(given()).centre;
  // The radius line through the centre and P, when the circle has a centre point, is marked
  // perpendicular to the tangent.
  picked_line(1) = centre >= 1 ? figure::search_line_with_two_points(centre, p, pa, pb, 0) : 0;
  if (picked_line(0) != 0 && picked_line(1) != 0) figure::mark_lines_perpendicular(picked_line(0), picked_line(1), 0);
}

void start_tangent_from_outside(int p) {
  const figure::place at = figure::place_of(p), o = centre_place(given());
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Segments 2 and 3 run from P to the two touching points; a zero result draws neither.
  if (figure::tangent_points_from_point(o, at, figure::circle_at(given()).radius, x1, y1, x2, y2) != 0) {
    auto& marks = figure::figure_data.guide_segments;
    marks[2] = {figure::mark_to_paint, at.x, at.y, x1, y1};
    marks[3] = {figure::mark_to_paint, at.x, at.y, x2, y2};
    figure::paint_measure_mark(2);
    figure::paint_measure_mark(3);
  }
  int last = 0;
  // A circle centred at P, if one exists, is the second circle for the common tangents.
  const int second = figure::find_circle_by_centre(p, last);
  // A circle about the given centre has no common tangent with it.
  if (second <= 0 || near_place(centre_place(second), o, 1)) return;
  picked_circle(1) = second;
  figure::toggle_circle_selection(second);
  figure::common_tangents_of_two_circles(given(), second, 0);
  // common_tangents_of_two_circles fills segments 4–7; only those it flagged to paint are drawn.
  for (int k = 4; k <= 7; ++k)
    if (figure::figure_data.guide_segments[k].state == figure::mark_to_paint) figure::paint_measure_mark(k);
}

void tangent_point_press(int x, int y) {
  // P is placed through slot 0, and the later steps read it back from pick(0).
  const int p = place_pick(0, x, y, false);
  if (p == 0) return;
  // A point this click created gets the prover exclusion.
  if (board_state.click_class == figure::click_new_point) figure::point_at(p).exclusion = figure::exclusion_prover;
  report_pick(p);
  figure::select_point(figure::board(), p, 0);
  if (on_circle(p, given())) start_tangent_at(p);
  else start_tangent_from_outside(p);
  // Step 3 routes the next press to end_tangent_at_point or tangent_from_outside, chosen by
  // whether P is on the circle.
  step() = 3;
}

// The tangent at P ends at Q: the tangent is a line of the figure from now on.
void close_tangent_at(int q) {
  const int p = pick(0);
  figure::unselect_circle(given());
  // P is also added to the circle's points, so its tangency is recorded in the tables.
  name_point(q);
  figure::unselect_point(p);
  figure::add_point_to_circle(p, given());
}

void end_tangent_at_point(int x, int y) {
  const int p = pick(0);
  const int tangent = picked_line(0);
  const int q = place_pick(2, x, y, false);
  if (q == 0) return;
  const int cls = board_state.click_class;
  const int e1 = board_state.click_element1, e2 = board_state.click_element2;
  const figure::circle_layer_rec c = figure::circle_at(given());
  // Case one: the press lands on the tangent line itself, and Q is inserted on it if it is not
  // already there.
  if (cls == figure::click_line && e1 == tangent) {
    erase_guides(0, 1);
    close_tangent_at(q);
    int position = 0;
    if (!figure::line_at(tangent).points_on.contains(q)) figure::insert_point_on_line(q, tangent, position, 0);
    remove_direction_point();
    show_line(tangent);
    statement::add_point_on_tangent_sentence(p, c.centre, first_point_of(given()), q, given(), 0, p, q, row());
  } else if (cls == figure::click_two_lines && (e1 == tangent || e2 == tangent)) {
    const int other = e1 == tangent ? e2 : e1;
    close_tangent_at(q);
    int pp = 0, pq = 0;
    figure::draw_line_between_points(p, q, pp, pq, 1, -1, 0);
    remove_direction_point();
    int u = 0, v = 0;
    const auto& l = figure::line_at(other);
    u = l.end1;
    v = l.end2;
    // When Q is an end of the other line, the neighbouring point on that line takes its place, so
    // the sentence names two points of that line other than Q. This needs at least two points on
    // it.
    if (q == l.end1 && l.points_on.count >= 2) u = l.points_on.at(2);
    if (q == l.end2 && l.points_on.count >= 2) v = l.points_on.at(l.points_on.count - 1);
    const int points[6] = {c.centre, first_point_of(given()), p, u, v, q};
    statement::add_tangent_meets_line_sentence(points, given(), row());
  } else if (cls >= 10 && cls <= 21 && e1 == tangent) {
    const int other = e2;
    close_tangent_at(q);
    int pp = 0, pq = 0;
    figure::draw_line_between_points(p, q, pp, pq, 1, -1, 0);
    remove_direction_point();
    auto& sentence = statement::statement_data.sentences[row()];
    // Slot 7 of the row is 3 when P also lies on the other circle, otherwise 1 for class 14 and 2
    // for the rest.
    sentence.slots[7] = on_circle(p, other) ? 3 : (cls == 14 ? 1 : 2);
    const int points[6] = {c.centre, first_point_of(given()), p, figure::circle_at(other).centre,
                           first_point_of(other), q};
    statement::add_tangent_meets_circle_sentence(points, other, row());
  } else {
    // Anywhere else the tangent is still awaited; a point the click made
    // would stand in no sentence.
    discard_if_made(q);
    return;
  }
  // Only reached after one of the three cases succeeded; the act ends and the status hint is
  // shown.
  finish_act();
  hint(120);
}

void tangent_from_outside(int x, int y) {
  const int p = pick(0);
  const int k = figure::mark_under_mouse(x, y);
  const auto marks = figure::figure_data.guide_segments;
  const figure::circle_layer_rec c = figure::circle_at(given());
  // A press on segment 2 or 3 takes that tangent: its far end becomes the touching point T, and
  // the sentence gets variant 1 or 2 by segment.
  if (k == 2 || k == 3) {
    figure::unselect_circle(given());
    erase_guides(0, 7);
    const int t = figure::new_point_at({marks[k].x2, marks[k].y2}, figure::freedom_constructed);
    if (t != 0) {
      statement::give_point_name(t);
      int pa = 0, pb = 0;
      // The radius line from the centre to T is found, not drawn, and marked perpendicular to the
      // new line TP.
      picked_line(0) = c.centre >= 1 ? figure::search_line_with_two_points(c.centre, t, pa, pb, 0) : 0;
      picked_line(1) = figure::draw_line_between_points(t, p, pa, pb, 1, -1, 0);
      if (picked_line(0) != 0 && picked_line(1) != 0)
        figure::mark_lines_perpendicular(picked_line(0), picked_line(1), 0);
      figure::add_point_to_circle(t, given());
      statement::add_point_on_tangent_sentence(p, c.centre, first_point_of(given()), t, given(), k == 2 ? 1 : 2, t, p,
                                               row());
      figure::paint_point(figure::board(), figure::point_at(t));
    }
    figure::unselect_point(p);
    if (picked_circle(1) != 0) figure::unselect_circle(picked_circle(1));
  } else if (k >= 4 && k <= 7 && picked_circle(1) != 0) {
    const int second = picked_circle(1);
    figure::unselect_point(p);
    figure::unselect_circle(given());
    figure::unselect_circle(second);
    const figure::place end1{marks[k].x1, marks[k].y1}, end2{marks[k].x2, marks[k].y2};
    int t1 = 0, t2 = 0;
    // An existing line whose end points lie within 6 of the guide's ends, in either order, is
    // reused as the tangent; the loop stops at the first match.
    for (int line = 1; line <= figure::table_counts.lines_count && t1 == 0; ++line) {
      const auto& l = figure::line_at(line);
      if (l.end1 < 1 || l.end2 < 1) continue;
      const figure::place a = figure::place_of(l.end1), b = figure::place_of(l.end2);
      if (near_place(a, end1, line_tolerance + 1) && near_place(b, end2, line_tolerance + 1)) t1 = l.end1, t2 = l.end2;
      else if (near_place(a, end2, line_tolerance + 1) && near_place(b, end1, line_tolerance + 1))
        t1 = l.end2, t2 = l.end1;
    }
    erase_guides(2, 7);
    // With no such line, both touching points are made, named and painted.
    if (t1 == 0) {
      t1 = figure::new_point_at(end1, figure::freedom_constructed);
      t2 = figure::new_point_at(end2, figure::freedom_constructed);
      statement::give_point_name(t1);
      statement::give_point_name(t2);
      figure::paint_point(figure::board(), figure::point_at(t1));
      figure::paint_point(figure::board(), figure::point_at(t2));
    }
    int pa = 0, pb = 0;
    const int line = figure::line_of_two_points(t1, t2, pa, pb);
    const auto& c2 = figure::circle_at(second);
    const int points[6] = {c.centre, first_point_of(given()), c2.centre, first_point_of(second), t1, t2};
    statement::add_common_tangent_sentence(points, given(), second, line, k, row());
  }
  // Every press at step 3 ends the act, including one that hit no guide.
  erase_guides(0, 7);
  finish_act();
}

}  // namespace

void tangent_press(int x, int y) {
  // Also falls back to circle picking while circle_by_three_points is 1, so a three-point circle
  // pick is completed first.
  if (step() < 2 || figure::tool_state.circle_by_three_points == 1) return pick_circle(x, y);
  if (step() == 2) return tangent_point_press(x, y);
  if (step() != 3) return;
  if (on_circle(pick(0), given())) return end_tangent_at_point(x, y);
  tangent_from_outside(x, y);
}

void tangent_drag(int, int) {
  // While dragging, guide 0 is repainted once a circle is given.
  if (given() >= 1) erase_guides(0, 0);
}

}  // namespace board
