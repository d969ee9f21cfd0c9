/*
 * Holds what the circle tool's tangent sub-modes share. pick_circle moves the pick along
 * tool_state.operation_step and keeps its choices in the picked_points and picked_circles slots of
 * tool_picks. A click on a circle's centre takes that circle at once. A click on any other point
 * starts a pick by three points, flagged in circle_by_three_points. finish_act removes the marks
 * such a pick left.
 */
#include "board/circle_pick.h"

#include <cstdlib>

#include "board/board_state.h"
#include "board/placement.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/point_names.h"

namespace board {

namespace {

// The draw_circle sub-mode that the "tangent_circle" menu item chooses.
constexpr int touching_circles = 3;

int& step() { return figure::tool_state.operation_step; }
int& pick(int k) { return figure::tool_picks.picked_points[k]; }
int& picked_circle(int k) { return figure::tool_picks.picked_circles[k]; }

}  // namespace

figure::place centre_place(int circle) {
  const auto& c = figure::circle_at(circle);
  return {c.cx, c.cy};
}
bool on_circle(int point, int circle) { return figure::circle_at(circle).points_on.contains(point); }
// Each axis is compared on its own, so the zone is a square: with pixels 5, (0,0) and (4,-4) are
// near, but (0,0) and (5,0) are not.
bool near_place(figure::place a, figure::place b, int pixels) {
  return std::abs(a.x - b.x) < pixels && std::abs(a.y - b.y) < pixels;
}

void name_point(int p) {
  if (statement::give_point_name(p)) figure::paint_point_letter(p);
}

// sentence takes it.
int act_line(int a, int b) {
  int pa = 0, pb = 0;
  if (const int found = figure::find_figure_line(a, b, pa, pb)) return found;
  const int line = figure::search_line_with_two_points(a, b, pa, pb, 0);
  if (figure::valid_line(line)) figure::line_at(line).line_kind = figure::line_kind_hidden;
  return line;
}


void finish_act() {
  figure::unselect_point(pick(0));
  figure::unselect_circle(picked_circle(0));
  figure::unselect_circle(picked_circle(1));
  figure::clear_selection();
}

void pick_circle(int x, int y) {
  const int at_step = step();
  const int p = place_pick(at_step, x, y, false);
  if (p == 0) return;
  // A press that placed a new point instead of hitting an existing one has that point taken away
  // again.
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
      if (figure::tool_state.operation_submode == touching_circles)
        platform::set_status(1, resources::string_text(121));
      return;
    }
    // A negative result also leads to step 1, but the three-point flag stays unset, so the
    // following clicks stop at the flag check below.
    if (found == 0) {
      figure::tool_state.circle_by_three_points = 1;
      figure::select_point(figure::board(), p, 0);
    }
    step() = 1;
    return;
  }
  if (figure::tool_state.circle_by_three_points != 1) return;
  figure::select_point(figure::board(), p, 0);
  if (at_step == 1) {
    step() = 2;
    return;
  }
  // On the third point the step stays 2. The three points lose their marks and the flag drops
  // whether or not a circle holds them.
  const int found = figure::circle_holding_three_points(pick(0), pick(1), pick(2));
  for (int k : {0, 1, 2}) figure::unselect_point(pick(k));
  figure::tool_state.circle_by_three_points = 0;
  if (found == 0) {
    figure::clear_selection();
    return;
  }
  figure::toggle_circle_selection(found);
  picked_circle(0) = found;
}

}  // namespace board
