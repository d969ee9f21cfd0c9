#include "board/tangent_tool.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/settings.h"
#include "board/board_state.h"
#include "board/placement.h"
#include "board/tool_state.h"
#include "construct/construction_steps.h"
#include "figure/circles.h"
#include "figure/deletion.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/line_classes.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "figure/tables.h"
#include "figure/tangents.h"
#include "platform/ui.h"
#include "prover/circle_through_points.h"
#include "resources/string_table.h"
#include "statement/construction_sentences.h"
#include "statement/line_tool_sentences.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace board {

namespace {

constexpr int tangent_lines = 2;
constexpr int line_tolerance = 5;
constexpr int hit_tolerance = 9;

int& step() { return tool_state.operation_step; }
int& pick(int k) { return figure::tool_picks.picked_points[k]; }
int& picked_line(int k) { return figure::tool_picks.picked_lines[k]; }
int& picked_circle(int k) { return figure::tool_picks.picked_circles[k]; }
figure::circle_layer_rec& preview(int k) { return figure::tool_picks.rubber_circles[k].layers[0]; }
int given() { return picked_circle(0); }
int row() { return statement::statement_data.problem_rows_count; }
void hint(int number) { platform::set_status(1, number == 0 ? "" : resources::string_text(number)); }

void erase_preview(int k) {
  if (preview(k).drawn == 2) figure::paint_circle(figure::board(), preview(k));
}
void show_preview(int k) {
  if (preview(k).drawn == 1) figure::paint_circle(figure::board(), preview(k));
}

figure::place centre_place(int circle) {
  const auto& c = figure::circle_at(circle);
  return {c.cx, c.cy};
}
int first_point_of(int circle) { return figure::circle_at(circle).points_on.first(); }
bool on_circle(int point, int circle) { return figure::circle_at(circle).points_on.contains(point); }
bool near_place(figure::place a, figure::place b, int pixels) {
  return std::abs(a.x - b.x) < pixels && std::abs(a.y - b.y) < pixels;
}

void name_point(int p) {
  if (statement::give_point_name(p)) figure::paint_point_letter(p);
}

// A point of the figure the act no longer needs: taken off the board and
// out of the tables.
void remove_point(int p) {
  if (!figure::valid_point(p)) return;
  figure::unselect_point(p);
  figure::delete_point(p, -1, 1);
}

// The direction point is removed only when the act made it; a point of the
// figure that served as one stays with its rows.
void remove_direction_point() {
  const int direction = pick(1);
  if (direction > figure::table_counts.points_count) figure::delete_point(direction, 0, 1);
  pick(1) = 0;
}

void show_line(int line) {
  if (!figure::valid_line(line)) return;
  auto& l = figure::line_at(line);
  if (l.line_kind == figure::line_kind_on) return;
  l.line_kind = figure::line_kind_off;
  figure::paint_line_record(figure::board(), l, 1, 0);
}

// The line through a and b; one the act creates is an auxiliary line until a
// sentence takes it.
int act_line(int a, int b) {
  int pa = 0, pb = 0;
  if (const int found = figure::find_figure_line(a, b, pa, pb)) return found;
  const int line = figure::search_line_with_two_points(a, b, pa, pb, 0);
  if (figure::valid_line(line)) figure::line_at(line).line_kind = figure::line_kind_hidden;
  return line;
}

void erase_guides(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (figure::figure_data.guide_segments[k].state == figure::mark_on_board) figure::paint_measure_mark(k);
}

// The act is over: nothing it highlighted stays marked on the board.
void finish_act() {
  figure::unselect_point(pick(0));
  figure::unselect_circle(picked_circle(0));
  figure::unselect_circle(picked_circle(1));
  figure::clear_selection();
}

// The circle pick that both sub-modes start with: a click on its centre, or
// on three points of it. Clicks that hit no point make nothing.
void pick_circle(int x, int y) {
  const int at_step = step();
  const int p = place_pick(at_step, x, y, false);
  if (p == 0) return;
  if (board_state.click_class != figure::click_point) {
    discard_if_made(p);
    return;
  }
  if (at_step == 0) {
    int last = 0;
    const int found = figure::find_circle_by_centre(p, last);
    if (found > 0) {
      figure::toggle_circle_selection(found);
      picked_circle(0) = found;
      step() = 2;
      if (tool_state.operation_submode == 3) hint(121);
      return;
    }
    if (found == 0) {
      tool_state.circle_by_three_points = 1;
      figure::select_point(figure::board(), p, 0);
    }
    step() = 1;
    return;
  }
  if (tool_state.circle_by_three_points != 1) return;
  figure::select_point(figure::board(), p, 0);
  if (at_step == 1) {
    step() = 2;
    return;
  }
  const int found = figure::circle_holding_three_points(pick(0), pick(1), pick(2));
  for (int k : {0, 1, 2}) figure::unselect_point(pick(k));
  tool_state.circle_by_three_points = 0;
  if (found == 0) {
    figure::clear_selection();
    return;
  }
  figure::toggle_circle_selection(found);
  picked_circle(0) = found;
}

// ---- tangent lines ----

void start_tangent_at(int p) {
  const figure::place at = figure::place_of(p), o = centre_place(given());
  figure::place t{at.x + 2 * (at.y - o.y), at.y - 2 * (at.x - o.x)};
  int fx = 0, fy = 0;
  int line = figure::line_under_mouse(1, t.x, t.y, fx, fy);
  // A line near the direction that misses P is no tangent at P.
  if (line != 0 && !figure::line_at(line).points_on.contains(p)) line = 0;
  if (line != 0) t = {fx, fy};
  const int standing = figure::point_under_mouse(t.x, t.y);
  pick(1) = standing != 0 && standing != p ? standing : construct::new_helper_point(t);
  picked_line(0) = line != 0 ? line : act_line(p, pick(1));
  int pa = 0, pb = 0;
  const int centre = figure::circle_at(given()).centre;
  picked_line(1) = centre >= 1 ? figure::search_line_with_two_points(centre, p, pa, pb, 0) : 0;
  if (picked_line(0) != 0 && picked_line(1) != 0) figure::mark_lines_perpendicular(picked_line(0), picked_line(1), 0);
}

void start_tangent_from_outside(int p) {
  const figure::place at = figure::place_of(p), o = centre_place(given());
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (figure::tangent_points_from_point(o, at, figure::circle_at(given()).radius, x1, y1, x2, y2) != 0) {
    auto& marks = figure::figure_data.guide_segments;
    marks[2] = {figure::mark_to_paint, at.x, at.y, x1, y1};
    marks[3] = {figure::mark_to_paint, at.x, at.y, x2, y2};
    figure::paint_measure_mark(2);
    figure::paint_measure_mark(3);
  }
  int last = 0;
  const int second = figure::find_circle_by_centre(p, last);
  // A circle about the given centre has no common tangent with it.
  if (second <= 0 || near_place(centre_place(second), o, 1)) return;
  picked_circle(1) = second;
  figure::toggle_circle_selection(second);
  figure::common_tangents_of_two_circles(given(), second, 0);
  for (int k = 4; k <= 7; ++k)
    if (figure::figure_data.guide_segments[k].state == figure::mark_to_paint) figure::paint_measure_mark(k);
}

void tangent_point_press(int x, int y) {
  const int p = place_pick(0, x, y, false);
  if (p == 0) return;
  if (board_state.click_class == figure::click_new_point) figure::point_at(p).exclusion = figure::exclusion_prover;
  report_pick(p);
  figure::select_point(figure::board(), p, 0);
  if (on_circle(p, given())) start_tangent_at(p);
  else start_tangent_from_outside(p);
  step() = 3;
}

// The tangent at P ends at Q: the tangent is a line of the figure from now on.
void close_tangent_at(int q) {
  const int p = pick(0);
  figure::unselect_circle(given());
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
  const auto& c = figure::circle_at(given());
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
  finish_act();
  hint(120);
}

void tangent_from_outside(int x, int y) {
  const int p = pick(0);
  const int k = figure::mark_under_mouse(x, y);
  const auto marks = figure::figure_data.guide_segments;
  const auto& c = figure::circle_at(given());
  if (k == 2 || k == 3) {
    figure::unselect_circle(given());
    erase_guides(0, 7);
    const int t = figure::new_point_at({marks[k].x2, marks[k].y2}, figure::freedom_constructed);
    if (t != 0) {
      statement::give_point_name(t);
      int pa = 0, pb = 0;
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
    for (int line = 1; line <= figure::table_counts.lines_count && t1 == 0; ++line) {
      const auto& l = figure::line_at(line);
      if (l.end1 < 1 || l.end2 < 1) continue;
      const figure::place a = figure::place_of(l.end1), b = figure::place_of(l.end2);
      if (near_place(a, end1, line_tolerance + 1) && near_place(b, end2, line_tolerance + 1)) t1 = l.end1, t2 = l.end2;
      else if (near_place(a, end2, line_tolerance + 1) && near_place(b, end1, line_tolerance + 1))
        t1 = l.end2, t2 = l.end1;
    }
    erase_guides(2, 7);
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
  erase_guides(0, 7);
  finish_act();
}

// ---- touching circles ----

// Places the far and near points of the circle seen from q: where the line
// from q through the centre leaves and enters it. `near` 0 places none.
void draw_tangent_circle(int circle, int q, int far, int near) {
  const figure::place c = centre_place(circle), at = figure::place_of(q);
  const double r = figure::circle_at(circle).radius;
  const double d = std::hypot(double(c.x - at.x), double(c.y - at.y));
  const auto along = [&](double k) {
    return figure::place{figure::round_even(at.x + (c.x - at.x) * k / d), figure::round_even(at.y + (c.y - at.y) * k / d)};
  };
  for (const auto& [point, k] : {std::pair{far, d + r}, std::pair{near, d - r}}) {
    if (!figure::valid_point(point)) continue;
    const figure::place to = along(k);
    figure::point_at(point).x = to.x;
    figure::point_at(point).y = to.y;
  }
}

void set_candidate(int k, int q, int through) {
  const figure::place at = figure::place_of(q), on = figure::place_of(through);
  preview(k) = figure::circle_layer_rec{};
  preview(k).centre = q;
  preview(k).cx = at.x;
  preview(k).cy = at.y;
  preview(k).points_on.append(through);
  preview(k).radius = figure::round_even(std::hypot(double(on.x - at.x), double(on.y - at.y)));
  preview(k).colour_kind = figure::circle_auxiliary;
  preview(k).drawn = preview(k).radius > 0 ? 1 : 0;
  show_preview(k);
}

int new_point() {
  const int p = figure::new_point_at({0, 0}, figure::freedom_constructed);
  if (p != 0) figure::point_at(p).drawn = 1;
  return p;
}

// The far and near points are shown and highlighted as candidates.
void show_marked(int p) {
  if (p == 0) return;
  figure::paint_point(figure::board(), figure::point_at(p));
  figure::select_point(figure::board(), p, 0);
}

void touching_start(int x, int y) {
  const int q = place_pick(2, x, y, false);
  if (q == 0) return;
  const figure::place at = figure::place_of(q), o = centre_place(given());
  // At the given centre there is no far or near point.
  if (q == pick(0) || near_place(at, o, 1)) {
    discard_if_made(q);
    return;
  }
  report_pick(q);
  const bool tangency_point = on_circle(q, given());
  pick(4) = new_point();
  if (tangency_point) {
    const int centre = figure::circle_at(given()).centre;
    if (centre < 1) pick(0) = construct::new_helper_point(o);
    picked_line(0) = act_line(centre >= 1 ? centre : pick(0), q);
    pick(5) = 0;
    hint(122);
  } else {
    picked_line(0) = 0;
    hint(123);
    pick(5) = new_point();
  }
  draw_tangent_circle(given(), q, pick(4), pick(5));
  for (int k : {4, 5}) show_marked(pick(k));
  set_candidate(0, q, pick(4));
  if (pick(5) != 0) set_candidate(1, q, pick(5));
  step() = 3;
}

void write_touching(int circle, int touch, int mode) {
  statement::add_tangent_circles_sentence(given(), circle, touch, mode);
}

int condition_circle(int centre, int through, int radius) {
  const int circle = prover::find_or_add_circle(centre, figure::place_of(centre), through, 0, 0, radius, 1,
                                                app::settings.condition_colour);
  if (circle != 0 && figure::circle_at(circle).drawn == 1)
    figure::paint_circle(figure::board(), figure::circle_at(circle));
  return circle;
}

// Cases A and B: the candidate through the far (k 0) or near (k 1) point.
void take_candidate(int k, int r) {
  const int q = pick(2);
  const int unused = k == 0 ? pick(5) : pick(4);
  erase_preview(k);
  preview(k).drawn = 0;
  const int circle = condition_circle(q, r, preview(k).radius);
  picked_circle(1) = circle;
  figure::add_point_to_circle(r, given());
  figure::unselect_point(r);
  figure::unselect_point(q);
  name_point(r);
  if (circle != 0) write_touching(circle, r, 1);
  remove_point(unused);
  step() = 4;
  hint(0);
}

bool on_radius_line(int cls, int e1, int e2) {
  const int line = picked_line(0);
  if (cls == figure::click_line) return e1 == line;
  if (cls == figure::click_two_lines) return e1 == line || e2 == line;
  if (cls >= 10 && cls <= 21) return e1 == line;
  return false;
}

// Cases C and D: the centre R picked on the radius line through the touch
// point Q.
void centre_on_radius(int r, bool made) {
  const int q = pick(2);
  if (made) report_pick(r);
  erase_preview(0);
  preview(0).drawn = 0;
  for (int p : {pick(4), q, r, pick(0)}) figure::unselect_point(p);
  const int circle = condition_circle(r, q, 0);
  if (circle != 0) write_touching(circle, q, 3);
  remove_point(pick(4));
  finish_act();
  hint(0);
}

void start_reshaping(int k, int r) {
  for (int p : {pick(5), pick(4)}) figure::unselect_point(p);
  discard_if_made(r);
  remove_point(pick(5));
  remove_point(pick(4));
  pick(4) = pick(5) = 0;
  erase_preview(1);
  if (k == 1) {
    erase_preview(0);
    preview(0) = preview(1);
    show_preview(0);
  }
  preview(1).drawn = 0;
  preview(0).centre = 0;
  tool_state.tangent_circle_choice = k + 1;
  step() = 5;
}

bool near_candidate(int k, int x, int y) {
  const auto& c = preview(k);
  if (c.drawn == 0) return false;
  return std::abs(std::hypot(double(x - c.cx), double(y - c.cy)) - c.radius) <= line_tolerance;
}

void touching_choose(int x, int y) {
  const int r = place_pick(3, x, y, false);
  if (r == 0) return;
  const int cls = board_state.click_class;
  const int e1 = board_state.click_element1, e2 = board_state.click_element2;
  const bool made = made_by_last_placement(r);
  if (r == pick(4)) return take_candidate(0, r);
  if (r == pick(5) && r != 0) return take_candidate(1, r);
  const bool tangency_point = picked_line(0) != 0;
  const bool standing_on_line =
      cls == figure::click_point && figure::valid_line(picked_line(0)) && figure::line_at(picked_line(0)).points_on.contains(r);
  if (tangency_point && (standing_on_line || (made && on_radius_line(cls, e1, e2)))) {
    // A centre at Q gives no circle, one at the given centre the given
    // circle itself.
    const figure::place at = figure::place_of(r);
    if (r == pick(2) || r == figure::circle_at(given()).centre || near_place(at, centre_place(given()), hit_tolerance)) {
      discard_if_made(r);
      return;
    }
    return centre_on_radius(r, made);
  }
  if (near_candidate(0, x, y)) return start_reshaping(0, r);
  if (near_candidate(1, x, y)) return start_reshaping(1, r);
  discard_if_made(r);
}

bool touching_circle_through(figure::place q, figure::place s, figure::tangent_circles& out) {
  out.d1 = out.d2 = -1;
  figure::tangent_circle_centres(figure::circle_at(given()), q, s, out, tool_state.tangent_circle_choice);
  return (tool_state.tangent_circle_choice == 1 ? out.d1 : out.d2) > 0;
}

void reshape_candidate(int x, int y) {
  int first = 0, second = 0;
  figure::place at{x, y};
  figure::snap_to_figure(x, y, first, second, at);
  figure::tangent_circles out;
  if (!touching_circle_through(figure::place_of(pick(2)), at, out)) return;
  const bool one = tool_state.tangent_circle_choice == 1;
  erase_preview(0);
  preview(0).cx = one ? out.o1.x : out.o2.x;
  preview(0).cy = one ? out.o1.y : out.o2.y;
  preview(0).radius = one ? out.d1 : out.d2;
  show_preview(0);
}

void end_reshaping(int x, int y) {
  const int q = pick(2);
  erase_preview(0);
  preview(0).drawn = 0;
  const int s = place_pick(3, x, y, false);
  figure::tangent_circles out;
  // No circle through Q and S touches the given one: nothing is made.
  if (s == 0 || s == q || !touching_circle_through(figure::place_of(q), figure::place_of(s), out)) {
    discard_if_made(s);
    figure::unselect_point(q);
    finish_act();
    return;
  }
  report_pick(s);
  const bool one = tool_state.tangent_circle_choice == 1;
  const int u = figure::new_point_at(one ? out.t1 : out.t2, figure::freedom_constructed);
  if (u != 0) {
    const int circle = prover::find_or_add_circle(0, {0, 0}, s, q, u, 0, 1, app::settings.condition_colour);
    if (circle != 0 && figure::circle_at(circle).drawn == 1)
      figure::paint_circle(figure::board(), figure::circle_at(circle));
    figure::unselect_point(q);
    figure::point_at(u).drawn = 1;
    statement::give_point_name(u);
    figure::paint_point(figure::board(), figure::point_at(u));
    figure::add_point_to_circle(u, given());
    if (circle != 0) write_touching(circle, u, 10 + tool_state.tangent_circle_choice);
  }
  finish_act();
}

}  // namespace

void tangent_press(int x, int y) {
  const bool picking = step() < 2 || tool_state.circle_by_three_points == 1;
  if (picking) return pick_circle(x, y);
  if (tool_state.operation_submode == tangent_lines) {
    if (step() == 2) return tangent_point_press(x, y);
    if (step() != 3) return;
    if (on_circle(pick(0), given())) return end_tangent_at_point(x, y);
    return tangent_from_outside(x, y);
  }
  if (step() == 2) return touching_start(x, y);
  if (step() == 3) return touching_choose(x, y);
}

void tangent_drag(int x, int y) {
  if (tool_state.operation_submode == tangent_lines) {
    if (given() >= 1) erase_guides(0, 0);
    return;
  }
  if (step() == 5) reshape_candidate(x, y);
}

void tangent_release(int x, int y) {
  if (tool_state.operation_submode == tangent_lines) return;
  if (step() == 4) finish_act();
  else if (step() == 5) end_reshaping(x, y);
}

}  // namespace board
