/*
 * Runs the circle tool's touching-circle sub-mode through operation_step. A press at step 2 places
 * Q (pick(2)) and makes the far point pick(4) and, when Q is off the given circle, the near point
 * pick(5), each with a candidate circle centred at Q in rubber slots 0 and 1. A press at step 3
 * either takes a candidate by its point (step 4, ended on release), picks a centre on the radius
 * line when Q lay on the circle, or grabs a candidate's outline to reshape it (step 5). A drag
 * then reshapes the candidate, and the release fixes it through the released point. Each result
 * adds a touching sentence with its mode number.
 */
#include "board/touching_circle_tool.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "board/board_state.h"
#include "board/circle_pick.h"
#include "board/placement.h"
#include "construct/construction_steps.h"
#include "figure/circles.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "rules/drawn_circles.h"
#include "statement/line_tool_sentences.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace board {

namespace {

constexpr int line_tolerance = 5;
constexpr int hit_tolerance = 9;

int& step() { return figure::tool_state.operation_step; }
int& pick(int k) { return figure::tool_picks.picked_points[k]; }
int& picked_line(int k) { return figure::tool_picks.picked_lines[k]; }
int& picked_circle(int k) { return figure::tool_picks.picked_circles[k]; }
int given() { return picked_circle(0); }
void hint(int number) { platform::set_status(1, number == 0 ? "" : resources::string_text(number)); }
// Rubber slot 0 holds the candidate through the far point, slot 1 the one through the near point.
figure::circle_layer_rec& preview(int k) { return figure::tool_picks.rubber_circles[k].layers[0]; }

// Painted only when drawn is 2, while show_preview needs 1; the pair brackets each change to a
// candidate.
void erase_preview(int k) {
  if (preview(k).drawn == 2) figure::paint_circle(figure::board(), preview(k));
}
void show_preview(int k) {
  if (preview(k).drawn == 1) figure::paint_circle(figure::board(), preview(k));
}

// A point of the figure the act no longer needs: taken off the board and
// out of the tables.
void remove_point(int p) {
  if (!figure::valid_point(p)) return;
  figure::unselect_point(p);
  // Unlike the tangent tool, the point is also removed from the board.
  figure::delete_point(p, figure::show_on_board, figure::take_point_off_lines);
}

// Places the far and near points of the circle seen from q: where the line
// from q through the centre leaves and enters it. `near` 0 places none.
void draw_tangent_circle(int circle, int q, int far, int near) {
  const figure::place c = centre_place(circle), at = figure::place_of(q);
  const double r = figure::circle_at(circle).radius;
  const double d = std::hypot(double(c.x - at.x), double(c.y - at.y));
  const auto along = [&](double k) {
    return figure::place{figure::round_even(at.x + (c.x - at.x) * k / d), figure::round_even(at.y + (c.y - at.y) * k / d)};
  };
  // Each point is moved to distance k from q along the line toward the centre. With q (0,0),
  // centre (100,0) and r 30, the far point lands at (130,0) and the near at (70,0). For q on the
  // circle, d equals r, so the far point is diametrically opposite.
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
  // Through (30,40) from Q at (0,0) gives radius 50; a zero radius leaves the candidate undrawn.
  preview(k).radius = figure::round_even(std::hypot(double(on.x - at.x), double(on.y - at.y)));
  preview(k).colour_kind = figure::circle_auxiliary;
  preview(k).drawn = preview(k).radius > 0 ? 1 : 0;
  show_preview(k);
}

int new_point() {
  // Made at the origin and moved into place by draw_tangent_circle.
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
    // A circle without a centre point gets a helper point at its centre, kept in pick(0), so the
    // radius line has two ends.
    if (centre < 1) pick(0) = construct::new_helper_point(o);
    picked_line(0) = act_line(centre >= 1 ? centre : pick(0), q);
    // A touch point on the circle has no near point; pick(5) of 0 skips it in every later step.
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
  const int circle = rules::find_or_add_circle(centre, figure::place_of(centre), through, 0, 0, radius, 1,
                                               figure::settings.condition_colour);
  if (circle != 0 && figure::circle_at(circle).drawn == 1)
    figure::paint_circle(figure::board(), figure::circle_at(circle));
  return circle;
}

// Cases A and B: the candidate through the far (k 0) or near (k 1) point.
void take_candidate(int k, int r) {
  const int q = pick(2);
  // The other candidate's point is deleted once this one is taken.
  const int unused = k == 0 ? pick(5) : pick(4);
  erase_preview(k);
  preview(k).drawn = 0;
  // The condition circle is centred at Q and passes through R, with the candidate's radius.
  const int circle = condition_circle(q, r, preview(k).radius);
  picked_circle(1) = circle;
  figure::add_point_to_circle(r, given());
  figure::unselect_point(r);
  figure::unselect_point(q);
  name_point(r);
  if (circle != 0) write_touching(circle, r, 1);
  remove_point(unused);
  // Step 4 waits for the release, which ends the act.
  step() = 4;
  hint(0);
}

bool on_radius_line(int cls, int e1, int e2) {
  const int line = picked_line(0);
  if (cls == figure::click_line) return e1 == line;
  if (cls == figure::click_two_lines) return e1 == line || e2 == line;
  // For click classes 10–21, only the first element is compared with the radius line.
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
  // Circle centred at R through the touch point Q; the far point is then removed.
  const int circle = condition_circle(r, q, 0);
  if (circle != 0) write_touching(circle, q, 3);
  remove_point(pick(4));
  finish_act();
  hint(0);
}

void start_reshaping(int k, int r) {
  // Both candidate points are dropped; the new touching point is made on release.
  for (int p : {pick(5), pick(4)}) figure::unselect_point(p);
  discard_if_made(r);
  remove_point(pick(5));
  remove_point(pick(4));
  pick(4) = pick(5) = 0;
  erase_preview(1);
  // The near candidate is copied into slot 0, so reshaping always works on slot 0.
  if (k == 1) {
    erase_preview(0);
    preview(0) = preview(1);
    show_preview(0);
  }
  preview(1).drawn = 0;
  // Zeroed so the reshaped circle is no longer tied to point Q as its centre.
  preview(0).centre = 0;
  // Choice 1 follows the far candidate, 2 the near one.
  figure::tool_state.tangent_circle_choice = k + 1;
  step() = 5;
}

bool near_candidate(int k, int x, int y) {
  const auto& c = preview(k);
  if (c.drawn == 0) return false;
  // A press counts as near when its distance from the centre differs from the radius by at most 5;
  // at centre (100,100) with radius 50, a press at (153,100) gives 3 and counts.
  return std::abs(std::hypot(double(x - c.cx), double(y - c.cy)) - c.radius) <= line_tolerance;
}

void touching_choose(int x, int y) {
  const int r = place_pick(3, x, y, false);
  if (r == 0) return;
  const int cls = board_state.click_class;
  const int e1 = board_state.click_element1, e2 = board_state.click_element2;
  const bool made = made_by_last_placement(r);
  // A press on the far or near point takes that candidate before any other test.
  if (r == pick(4)) return take_candidate(0, r);
  if (r == pick(5) && r != 0) return take_candidate(1, r);
  const bool tangency_point = picked_line(0) != 0;
  const bool standing_on_line =
      cls == figure::click_point && figure::valid_line(picked_line(0)) && figure::line_at(picked_line(0)).points_on.contains(r);
  if (tangency_point && (standing_on_line || (made && on_radius_line(cls, e1, e2)))) {
    // A centre at Q gives no circle, one at the given centre the given
    // circle itself.
    const figure::place at = figure::place_of(r);
    // A centre at the given centre or within 9 of it is rejected as well.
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
  // Reset to −1, so a call that fills neither radius reads as failure.
  out.d1 = out.d2 = -1;
  figure::tangent_circle_centres(figure::circle_at(given()), q, s, out, figure::tool_state.tangent_circle_choice);
  return (figure::tool_state.tangent_circle_choice == 1 ? out.d1 : out.d2) > 0;
}

void reshape_candidate(int x, int y) {
  int first = 0, second = 0;
  figure::place at{x, y};
  // The mouse place is snapped to the figure before the circle is fitted through it.
  figure::snap_to_figure(x, y, first, second, at);
  figure::tangent_circles out;
  // With no touching circle through Q and the snapped place, the previous outline stays.
  if (!touching_circle_through(figure::place_of(pick(2)), at, out)) return;
  const bool one = figure::tool_state.tangent_circle_choice == 1;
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
  const bool one = figure::tool_state.tangent_circle_choice == 1;
  const int u = figure::new_point_at(one ? out.t1 : out.t2, figure::freedom_constructed);
  if (u != 0) {
    // Circle through S, Q and the new touching point U; its mode becomes 11 or 12 from the choice.
    const int circle = rules::find_or_add_circle(0, {0, 0}, s, q, u, 0, 1, figure::settings.condition_colour);
    if (circle != 0 && figure::circle_at(circle).drawn == 1)
      figure::paint_circle(figure::board(), figure::circle_at(circle));
    figure::unselect_point(q);
    figure::point_at(u).drawn = 1;
    statement::give_point_name(u);
    figure::paint_point(figure::board(), figure::point_at(u));
    figure::add_point_to_circle(u, given());
    if (circle != 0) write_touching(circle, u, 10 + figure::tool_state.tangent_circle_choice);
  }
  finish_act();
}

}  // namespace

void touching_press(int x, int y) {
  // Also falls back to circle picking while circle_by_three_points is 1, so a three-point circle
  // pick is completed first.
  if (step() < 2 || figure::tool_state.circle_by_three_points == 1) return pick_circle(x, y);
  if (step() == 2) return touching_start(x, y);
  if (step() == 3) return touching_choose(x, y);
}

void touching_drag(int x, int y) {
  // Only step 5 follows the drag; the other steps ignore it.
  if (step() == 5) reshape_candidate(x, y);
}

void touching_release(int x, int y) {
  if (step() == 4) finish_act();
  else if (step() == 5) end_reshaping(x, y);
}

}  // namespace board
