/*
 * Places a tool's point from a click, writes what the click hit into board_state, and tracks which
 * points that placement created by saving the point count just before it. place_pick must run
 * before report_pick, made_by_last_placement and discard_if_made, because those read the saved
 * count and the click class and elements it writes. Refusals by from_draw_to_input are counted, so
 * a caller can compare the count before and after a press. move_band paints the band at the old
 * mouse place, then moves the mouse place and paints again, relying on a second paint erasing the
 * first.
 */
#include "board/placement.h"

#include <cstdlib>

#include "board/board_state.h"
#include "board/draw_to_input.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/hit_test.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"

namespace board {

namespace {

constexpr int band_colour = 12;
// Point count saved at the start of each place_pick; points numbered above it, up to the current
// count, were made by that placement.
int points_before_placement = 0;
int refusals = 0;

}  // namespace

int place_pick(int step, int x, int y, bool highlight) {
  points_before_placement = figure::table_counts.points_count;
  int first = 0, second = 0, point = 0;
  int click_class = figure::place_point_at_click(x, y, first, second, point);
  // A crossing of two lines near a point that stands already finds that
  // point: nothing new lies there, so nothing new is stated.
  if (click_class == figure::click_two_lines && point <= points_before_placement) click_class = figure::click_point;
  // Later calls such as report_pick and the tools' own checks read these three fields, not the
  // values place_pick got back.
  board_state.click_class = click_class;
  board_state.click_element1 = first;
  board_state.click_element2 = second;
  figure::tool_picks.picked_points[step] = point;
  // The step's pick is overwritten even when no valid point results, so a failed click leaves that
  // slot holding the returned value.
  if (!figure::valid_point(point)) return 0;
  figure::point_at(point).exclusion = figure::exclusion_ordinary;
  if (highlight) figure::select_point(figure::board(), point, 0);
  return point;
}

bool report_pick(int point) {
  const bool taken =
      from_draw_to_input(board_state.click_class, point, board_state.click_element1, board_state.click_element2);
  if (!taken) ++refusals;
  return taken;
}

int refused_reports() { return refusals; }

bool made_by_last_placement(int point) {
  // Example: with 7 points before the click and 8 after, only point 8 qualifies; a found point
  // such as 3 does not.
  return point > points_before_placement && point <= figure::table_counts.points_count;
}

void discard_if_made(int point) {
  if (!made_by_last_placement(point)) return;
  figure::unselect_point(point);
  figure::delete_point(point, figure::show_on_board, figure::take_point_off_lines);
}

void paint_band(int point) {
  const figure::place from = figure::place_of(point);
  platform::draw_line(figure::board(), from.x, from.y, board_state.mouse_x, board_state.mouse_y,
                      figure::palette(band_colour));
}

void move_band(int point, int x, int y) {
  paint_band(point);
  board_state.mouse_x = x;
  board_state.mouse_y = y;
  paint_band(point);
}

bool beyond(int point, int x, int y, int pixels) {
  const figure::place from = figure::place_of(point);
  // A square test, not a distance: with pixels 8, a mouse 6 right and 6 down of the point is not
  // beyond it.
  return std::abs(x - from.x) > pixels || std::abs(y - from.y) > pixels;
}

}  // namespace board
