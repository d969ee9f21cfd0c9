/*
 * Runs the point-and-line tool's sub-modes as step machines on the shared
 * tool_state.operation_step, with each picked point kept in tool_picks under its step index and
 * each placement passed through place_pick and report_pick. A press goes through dispatch_press to
 * a per-sub-mode handler. While the button is held, point_line_move starts a rubber-band drag once
 * the mouse leaves the start point far enough. The release goes to the matching release handler,
 * which usually advances the step or finishes the construction. A press whose placement the
 * statement refuses makes the following release do nothing, and the given-length and ratio
 * sub-modes stop at a value box.
 */
#include "board/point_line_tool.h"

#include <cmath>

#include "board/board_state.h"
#include "board/placement.h"
#include "board/value_box.h"
#include "construct/construction_steps.h"
#include "figure/data/measure_tables.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/new_circle.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/line_tool_sentences.h"
#include "statement/point_names.h"

namespace board {

namespace {

// Pixels, in x or in y, the mouse must move from the start point before a drag begins; the second
// segment of equal_segment uses the smaller value.
constexpr int drag_pixels = 8;
constexpr int second_segment_drag_pixels = 5;

// Values of tool_state.operation_submode for this tool; rest sets 0, which dispatch_press and
// point_line_release leave to their default case.
enum submode { point_and_line = 1, midpoint = 2, ratio_point = 3, given_length = 4, equal_segment = 5, bisector = 6 };

// These return references into the figure's shared tool state, so assigning through them changes
// that state directly.
int& step() { return figure::tool_state.operation_step; }
int& pick(int k) { return figure::tool_picks.picked_points[k]; }
int& picked_line(int k) { return figure::tool_picks.picked_lines[k]; }
int& helper_circle() { return figure::tool_picks.picked_circles[0]; }

void hint(int number) { platform::set_status(1, resources::string_text(number)); }

int draw_segment(int a, int b, int arrow) {
  int pos_a = 0, pos_b = 0;
  return figure::draw_line_between_points(a, b, pos_a, pos_b, 1, -1, arrow);
}

// Placements count as on the helper circle when that circle is what they hit.
bool on_helper_circle() {
  const int c0 = helper_circle();
  const int cls = board_state.click_class;
  if (c0 == 0) return false;
  if (cls == figure::click_circle) return board_state.click_element1 == c0;
  // In click classes 10 to 21 the helper circle can only be the second element hit; in classes 22
  // to 33 it may be either one.
  if (cls >= 10 && cls <= 21) return board_state.click_element2 == c0;
  if (cls >= 22 && cls <= 33) return board_state.click_element1 == c0 || board_state.click_element2 == c0;
  return false;
}

// The point the rubber band of a drag starts from; 0 while none is shown.
int band_from = 0;

// The step is moved first, so the release handler treats the coming release as a drag's end; the
// first band is drawn from the saved mouse place, which move_band later erases.
void start_drag(int from, int x, int y, int next_step) {
  step() = next_step;
  band_from = from;
  board_state.mouse_x = x;
  board_state.mouse_y = y;
  paint_band(from);
}

// The drag ends: its band leaves the board.
void end_band() {
  // band_from is cleared after the erasing paint, so a second end_band does not draw the band
  // back.
  if (band_from != 0) paint_band(band_from);
  band_from = 0;
}

// The tool rests after a segment of given length or an equal segment.
void rest() {
  // Clearing the sub-mode as well means later presses fall to dispatch_press's default and do
  // nothing until a sub-mode is chosen again.
  step() = 0;
  figure::clear_selection();
  hint(117);
  figure::tool_state.operation_submode = 0;
}

// A circle of our own for the segment: a circle of the figure of about the
// same radius must not have its points taken for the length's marks.
int append_helper_circle(figure::place centre_at, int centre, int radius, std::uint8_t colour_kind) {
  // Returns 0 when no circle record could be made; otherwise the circle has the given centre
  // point, its place, radius and colour kind, with drawn left 0.
  const int circle = figure::create_figure_circle();
  if (circle == 0) return 0;
  auto& c = figure::circle_at(circle);
  c.centre = centre;
  c.cx = centre_at.x;
  c.cy = centre_at.y;
  c.radius = radius;
  c.colour_kind = colour_kind;
  c.drawn = 0;
  return circle;
}

// A press at step 2 is the click on the segment's second end after a release at step 0 skipped to
// step 2. The segment pick(0)-pick(2) is drawn; the midpoint sentence follows at once, while for a
// ratio the end is copied into pick(1), where the drag path also leaves it, for the release to
// open the value box.
void press_midpoint_or_ratio(int x, int y) {
  const int p = place_pick(step(), x, y, true);
  report_pick(p);
  if (step() != 2) return;
  picked_line(0) = draw_segment(pick(0), pick(2), 0);
  figure::unselect_point(pick(0));
  figure::unselect_point(pick(2));
  if (figure::tool_state.operation_submode == midpoint) {
    statement::add_midpoint_sentence(pick(0), pick(2), 0, 5);
  } else {
    pick(1) = pick(2);
  }
}

void release_midpoint_or_ratio(int x, int y) {
  const int at_step = step();
  const int p = place_pick(at_step, x, y, false);
  report_pick(p);
  const bool ratio = figure::tool_state.operation_submode == ratio_point;
  // A release without a drag moves from step 0 straight to step 2, so the next press places the
  // second end; step 1 is reached only through start_drag.
  if (at_step == 0) {
    step() = 2;
    return;
  }
  if (at_step == 1) {
    end_band();
    picked_line(0) = draw_segment(pick(0), pick(1), 1);
    figure::unselect_point(pick(0));
    if (!ratio) {
      statement::add_midpoint_sentence(pick(0), pick(1), 0, 5);
      step() = 0;
      figure::clear_selection();
      return;
    }
  }
  // Reached after a drag's end at step 1 or a click at step 2; either way pick(1) holds the
  // segment's far end.
  if (ratio) {
    open_value_box(resources::string_text(144), resources::string_text(145));
    return;
  }
  step() = 0;
  figure::clear_selection();
}

// A press on the helper circle about `from` ends the segment there: it is
// drawn, the marks come off and the tool rests.
int end_segment_on_helper_circle(int from, int p) {
  const int line = draw_segment(from, p, 0);
  figure::unselect_point(from);
  figure::unselect_point(p);
  figure::unmark_circle_dotted(helper_circle());
  rest();
  return line;
}

// Step 0 picks the first end and moves to 1, and the release at 1 opens the length box. At step 2,
// set by draw_given_length_circle, only a placement on the helper circle ends the segment; a point
// made elsewhere is taken off again and the tool waits.
void press_given_length(int x, int y) {
  if (step() == 0) {
    report_pick(place_pick(0, x, y, true));
    step() = 1;
    return;
  }
  if (step() != 2) return;
  const int p = place_pick(2, x, y, true);
  report_pick(p);
  if (on_helper_circle()) {
    end_segment_on_helper_circle(pick(0), p);
    return;
  }
  figure::unselect_point(p);
  discard_if_made(p);
}

// Steps: 0 the first end; 2 the second end by a click, or 1 through a drag; 3 the copy's start,
// which makes the helper circle; 5 the copy's end by a click, or 4 through a drag.
void press_equal_segment(int x, int y) {
  const int at_step = step();
  if (at_step == 0) {
    report_pick(place_pick(0, x, y, true));
    return;
  }
  if (at_step == 2) {
    report_pick(place_pick(2, x, y, true));
    pick(1) = pick(2);
    picked_line(0) = draw_segment(pick(0), pick(1), 0);
    figure::unselect_point(pick(0));
    figure::unselect_point(pick(1));
    hint(118);
    return;
  }
  if (at_step == 3) {
    const int p = place_pick(3, x, y, true);
    report_pick(p);
    // Only the first press at step 3 makes the helper circle; once one exists a press here only
    // reports its point.
    if (helper_circle() != 0) return;
    // Example: ends at (0,0) and (30,40) give a length of 50, so the circle about p gets radius
    // 50.
    const double length = std::hypot(double(figure::place_of(pick(0)).x - figure::place_of(pick(1)).x),
                                     double(figure::place_of(pick(0)).y - figure::place_of(pick(1)).y));
    helper_circle() = append_helper_circle(figure::place_of(p), p, int(std::lround(length)), figure::circle_auxiliary);
    figure::mark_circle_dotted(helper_circle());
    hint(119);
    return;
  }
  if (at_step != 5) return;
  const int p = place_pick(5, x, y, true);
  // A press back on the copy's start is not reported; step 3 makes its release return the tool to
  // 5.
  if (p == pick(3)) {
    step() = 3;
    return;
  }
  report_pick(p);
  if (on_helper_circle()) {
    picked_line(1) = end_segment_on_helper_circle(pick(3), p);
    return;
  }
  figure::unselect_point(p);
  discard_if_made(p);
}

void release_equal_segment(int x, int y) {
  const int at_step = step();
  if (at_step == 0) {
    step() = 2;
    return;
  }
  if (at_step == 1) {
    report_pick(place_pick(1, x, y, false));
    end_band();
    picked_line(0) = draw_segment(pick(0), pick(1), 0);
    figure::unselect_point(pick(0));
    hint(118);
    step() = 3;
    return;
  }
  if (at_step == 2) {
    step() = 3;
    return;
  }
  if (at_step == 3) {
    step() = 5;
    return;
  }
  // Step 4 is the end of a drag from the copy's start; unlike ending at step 5, it also empties
  // the status line.
  if (at_step == 4) {
    const int p = place_pick(4, x, y, false);
    report_pick(p);
    end_band();
    if (on_helper_circle()) {
      picked_line(1) = draw_segment(pick(3), p, 0);
      figure::unselect_point(pick(3));
      figure::unselect_point(p);
      figure::unmark_circle_dotted(helper_circle());
      rest();
      platform::set_status(1, "");
      return;
    }
    // Off the circle the drag's end point is taken off if it was just made, and the tool waits at
    // step 5 for a press.
    discard_if_made(p);
    step() = 5;
  }
}

// B on the bisector of angle a-vertex-c: a moved by the way from the vertex
// to the place on ray vertex-c as far from the vertex as a is.
figure::place angle_bisector_point(int a, int vertex, int c) {
  const figure::place pa = figure::place_of(a), pv = figure::place_of(vertex), pc = figure::place_of(c);
  const double arm1 = std::hypot(double(pa.x - pv.x), double(pa.y - pv.y));
  const double arm2 = std::hypot(double(pc.x - pv.x), double(pc.y - pv.y));
  if (arm1 == 0 || arm2 == 0) return pv;
  // Example: vertex (0,0), a (3,4), c (10,0): arm1 is 5, arm2 is 10, k is 0.5, so B is (3+5, 4+0)
  // = (8,4), the far corner of the rhombus on a and (5,0).
  const double k = arm1 / arm2;
  return {int(std::lround(pa.x + k * (pc.x - pv.x))), int(std::lround(pa.y + k * (pc.y - pv.y)))};
}

// With both arms drawn: the bisector through the vertex and a helper point,
// an auxiliary line the end is put on.
void set_up_bisector() {
  const figure::place b = angle_bisector_point(pick(0), pick(1), pick(3));
  const figure::place vertex = figure::place_of(pick(1));
  // Step 4 is set before the check, so a usable angle waits there for the press that ends the
  // bisector.
  step() = 4;
  // An arm of length 0 gives no direction: no line can be drawn, and the
  // user picks the angle again.
  if (b.x == vertex.x && b.y == vertex.y) {
    figure::clear_selection();
    step() = 0;
    return;
  }
  // pick(6) keeps the helper point until end_bisector deletes it from the tables.
  pick(6) = construct::new_helper_point(b);
  picked_line(0) = construct::helper_line(pick(1), pick(6));
}

void show_bisector_line(int line) {
  if (!figure::valid_line(line)) return;
  auto& l = figure::line_at(line);
  // A line already of kind on is left alone; any other is set to off and painted again.
  if (l.line_kind == figure::line_kind_on) return;
  l.line_kind = figure::line_kind_off;
  figure::paint_line_record(figure::board(), l, 1, 0);
}

void name_point(int p) {
  if (statement::give_point_name(p)) figure::paint_point_letter(p);
}

void end_bisector(int x, int y) {
  // Placed without highlight, and the three angle points and the end are unselected before any
  // check, so every exit leaves them plain.
  const int p = place_pick(4, x, y, false);
  for (int k : {0, 1, 3}) figure::unselect_point(pick(k));
  figure::unselect_point(p);
  const int cls = board_state.click_class;
  const int l0 = picked_line(0);
  const int e1 = board_state.click_element1, e2 = board_state.click_element2;
  // A point that stood already gives nothing new to state; the tool stays at step 4 for another
  // press.
  if (cls == figure::click_point) return;
  // The end must lie on the bisector, or the sentence would state a point
  // off it: on the bisector alone, where it crosses another line, or where
  // it meets a circle.
  const bool on_bisector = (cls == figure::click_line && e1 == l0) ||
                           (cls == figure::click_two_lines && (e1 == l0 || e2 == l0)) ||
                           (cls >= 10 && cls <= 21 && e1 == l0);
  if (!on_bisector) {
    discard_if_made(p);
    return;
  }
  name_point(p);
  const int helper = pick(6);
  if (helper != 0) figure::delete_point(helper, figure::tables_only, figure::take_point_off_lines);
  pick(6) = 0;
  show_bisector_line(l0);
  const figure::place pa = figure::place_of(pick(0)), pv = figure::place_of(pick(1)), pc = figure::place_of(pick(3)),
                      pd = figure::place_of(p);
  if (cls == figure::click_line) {
    // Ratio is the end's distance from the vertex over the sum of both arms: arms 5 and 10 with
    // the end 6 from the vertex give 6 / 15 = 0.4.
    const double ratio = std::hypot(double(pd.x - pv.x), double(pd.y - pv.y)) /
                         (std::hypot(double(pa.x - pv.x), double(pa.y - pv.y)) +
                          std::hypot(double(pc.x - pv.x), double(pc.y - pv.y)));
    statement::add_angle_bisector_sentence(pick(0), pick(1), pick(3), p, ratio);
  } else if (cls == figure::click_two_lines) {
    // The crossed line is whichever element is not the bisector; it is kept in picked_line(1) and
    // shown as well.
    const int other = e1 == l0 ? e2 : e1;
    picked_line(1) = other;
    show_bisector_line(other);
    statement::add_bisector_meets_line_sentence(pick(0), pick(1), pick(3), p, other);
  } else {
    // Remaining case is click classes 10 to 21 with the bisector first, so e2 is the circle; its
    // first listed point is passed, or 0 when it has none.
    const auto& c = figure::circle_at(e2);
    const int first = c.points_on.count > 0 ? c.points_on.at(1) : 0;
    statement::add_bisector_meets_circle_sentence(pick(0), pick(1), pick(3), p, c.centre, first, e2, cls == 18);
  }
  // At step 5 the release clears the selection and returns the tool to step 0.
  step() = 5;
}

void press_bisector(int x, int y) {
  const int at_step = step();
  // A press at 0 picks the first arm's far point and a press at 1 the vertex; a drag from step 0
  // or 2 goes through step 1 or 3 in release_bisector instead.
  if (at_step == 0) {
    report_pick(place_pick(0, x, y, true));
    return;
  }
  if (at_step == 1) {
    report_pick(place_pick(1, x, y, true));
    draw_segment(pick(0), pick(1), 0);
    // pick(2) becomes the vertex, so a drag at step 2 starts its band from the vertex.
    pick(2) = pick(1);
    step() = 2;
    return;
  }
  if (at_step == 2) {
    const int vertex = pick(1);
    const int p = place_pick(2, x, y, true);
    // A press back on the vertex gives no second arm and is ignored without being reported.
    if (p == vertex) return;
    report_pick(p);
    draw_segment(p, vertex, 0);
    pick(3) = p;
    set_up_bisector();
    return;
  }
  if (at_step == 4) end_bisector(x, y);
}

void release_bisector(int x, int y) {
  const int at_step = step();
  if (at_step == 0) {
    step() = 1;
    return;
  }
  // Only a drag's end at step 1 places the vertex; without a band shown, this release does
  // nothing.
  if (at_step == 1 && band_from != 0) {
    report_pick(place_pick(1, x, y, false));
    end_band();
    draw_segment(pick(0), pick(1), 1);
    figure::select_point(figure::board(), pick(1), 0);
    pick(2) = pick(1);
    step() = 2;
    return;
  }
  if (at_step == 3) {
    report_pick(place_pick(3, x, y, false));
    end_band();
    draw_segment(pick(3), pick(1), 0);
    figure::select_point(figure::board(), pick(3), 0);
    set_up_bisector();
    return;
  }
  if (at_step == 5) {
    figure::clear_selection();
    step() = 0;
  }
}

void dispatch_press(int x, int y) {
  switch (figure::tool_state.operation_submode) {
    case point_and_line:
      // Free points and lines only place and report on a press; a segment is drawn only at the end
      // of a drag.
      report_pick(place_pick(step(), x, y, true));
      break;
    case midpoint:
    case ratio_point:
      press_midpoint_or_ratio(x, y);
      break;
    case given_length:
      press_given_length(x, y);
      break;
    case equal_segment:
      press_equal_segment(x, y);
      break;
    case bisector:
      press_bisector(x, y);
      break;
    default:
      break;
  }
}

// A press whose point the full statement refused ends the act: its release
// places nothing.
bool press_refused = false;

}  // namespace


void point_line_press(int x, int y) {
  // The handlers ignore report_pick's result, so a refusal is found by comparing refused_reports
  // before and after; then the band and selection are cleared, and the flag makes the next release
  // return early.
  const int refused_before = refused_reports();
  dispatch_press(x, y);
  press_refused = refused_reports() != refused_before;
  if (press_refused) {
    end_band();
    figure::clear_selection();
  }
}

void point_line_move(int x, int y) {
  // While a band is shown each move redraws it; otherwise the first move far enough from the
  // step's start point starts one.
  if (band_from != 0) {
    move_band(band_from, x, y);
    return;
  }
  const int sub = figure::tool_state.operation_submode;
  const int at_step = step();
  // Where a drag may start, the point it starts from and the step it takes.
  int from = 0, next_step = 0, pixels = drag_pixels;
  // given_length is left out because a typed length, not a dragged second end, follows its first
  // end.
  if (at_step == 0 && sub != given_length) {
    from = pick(0);
    next_step = 1;
  } else if (at_step == 2 && sub == bisector) {
    from = pick(2);
    next_step = 3;
  } else if (at_step == 3 && sub == equal_segment) {
    from = pick(3);
    next_step = 4;
    pixels = second_segment_drag_pixels;
  }
  if (from != 0 && beyond(from, x, y, pixels)) start_drag(from, x, y, next_step);
}

void point_line_release(int x, int y) {
  // The refused press's release is swallowed once, and the flag is cleared for the next press.
  if (press_refused) {
    press_refused = false;
    return;
  }
  switch (figure::tool_state.operation_submode) {
    case point_and_line: {
      const int at_step = step();
      // Both a click's release at step 0 and a drag's end at step 1 place a point; only the drag's
      // end draws the segment.
      report_pick(place_pick(at_step, x, y, false));
      figure::unselect_point(pick(0));
      if (at_step == 1) {
        end_band();
        picked_line(0) = draw_segment(pick(0), pick(1), 1);
        step() = 0;
        figure::clear_selection();
      }
      break;
    }
    case midpoint:
    case ratio_point:
      release_midpoint_or_ratio(x, y);
      break;
    case given_length:
      // Step 1 is set by the press of the first end; step goes to 0 here, and
      // draw_given_length_circle later sets 2.
      if (step() == 1) {
        step() = 0;
        open_value_box(resources::string_text(146), resources::string_text(147));
      }
      break;
    case equal_segment:
      release_equal_segment(x, y);
      break;
    case bisector:
      release_bisector(x, y);
      break;
    default:
      break;
  }
}

bool band_shown() { return band_from != 0; }

void draw_given_length_circle() {
  const int centre = pick(0);
  // Example: 2.5 typed units at 40 pixels per unit give a radius of 100 pixels.
  const int radius = int(std::lround(double(board_state.typed_value) * figure::measures.pixels_per_unit));
  const int circle = append_helper_circle(figure::place_of(centre), centre, radius, 0);
  helper_circle() = circle;
  // With no circle made, helper_circle is 0 and the step stays at 0.
  if (circle == 0) return;
  auto& list = figure::circle_at(circle).points_on;
  // The circle's points_on entries 1 and 2 get -1 and the typed length times 100, rounded (2.5
  // gives 250).
  list.entries[1] = -1;
  list.entries[2] = int(std::lround(double(board_state.typed_value) * 100));
  board_state.given_length_circles.push_back(circle);
  figure::mark_circle_dotted(circle);
  platform::set_status(1, resources::string_text(749));
  step() = 2;
}

}  // namespace board
