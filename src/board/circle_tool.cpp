#include "board/circle_tool.h"

#include <cmath>
#include <string>

#include "board/board_state.h"
#include "board/placement.h"
#include "construct/collinear_corners.h"
#include "figure/circles.h"
#include "figure/circumcentre.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/dialogs.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "rules/drawn_circles.h"
#include "statement/construction_sentences.h"
#include "statement/line_tool_sentences.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace board {

namespace {

constexpr int drag_square = 10;      // a drag begins beyond this squared distance
constexpr int preview_tolerance = 5;  // the third point must lie this close to the preview
constexpr int tangency_tolerance = 5;
constexpr int circumcircle_kind = 8;
constexpr int diameter_kind = 15;

int& step() { return figure::tool_state.operation_step; }
int& pick(int k) { return figure::tool_picks.picked_points[k]; }
figure::circle_layer_rec& preview() { return figure::tool_picks.rubber_circles[0].layers[0]; }
// The circle on the first two points as diameter, shown in the auxiliary
// colour while the third point is awaited.
figure::circle_layer_rec& diameter_outline() { return figure::tool_picks.rubber_circles[1].layers[0]; }
std::string text(int number) { return resources::string_text(number); }

// The preview leaves the board or comes on it; its drawn byte always says
// whether it is there, so that erasing twice never draws it back.
void erase_preview() {
  if (preview().drawn == 2) figure::paint_circle(figure::board(), preview());
}
void show_preview() {
  if (preview().drawn == 1) figure::paint_circle(figure::board(), preview());
}

double distance(figure::place a, int x, int y) { return std::hypot(double(x - a.x), double(y - a.y)); }
long long square(figure::place a, int x, int y) {
  return (long long)(x - a.x) * (x - a.x) + (long long)(y - a.y) * (y - a.y);
}

// The preview becomes the circle through the two points and the mouse;
// positions on one line leave it as it was.
void preview_through_mouse(int x, int y) {
  figure::place centre;
  int radius = 0;
  if (!figure::circumcentre(figure::place_of(pick(0)), figure::place_of(pick(2)), {x, y}, centre, radius)) return;
  erase_preview();
  preview().cx = centre.x;
  preview().cy = centre.y;
  preview().radius = radius;
  show_preview();
}

// A three-point circle left unfinished leaves nothing behind: no preview
// and no outline.
void abandon_three_points() {
  erase_preview();
  preview().drawn = 0;
  if (diameter_outline().drawn == 2) figure::paint_circle(figure::board(), diameter_outline());
  diameter_outline().drawn = 0;
  figure::unselect_point(pick(0));
  figure::unselect_point(pick(2));
}

bool asks_yes(const std::string& question) {
  return platform::message_box(question, platform::box_buttons::yes_no) == platform::box_reply::yes;
}

figure::place centre_of(int circle) {
  const auto& c = figure::circle_at(circle);
  if (c.centre >= 1) return figure::place_of(c.centre);
  return {c.cx, c.cy};
}

// A circle just drawn through an existing point may touch the lines and
// circles through that point: each one is asked about.
void ask_tangencies(int circle, int p1) {
  const auto& c = figure::circle_at(circle);
  const int centre = c.centre;
  const int r = c.radius;
  const auto lines = figure::point_at(p1).lines_through;
  for (int i = 1; i <= lines.count; ++i) {
    const int line = lines.at(i);
    if (!figure::valid_line(line)) continue;
    const auto& l = figure::line_at(line);
    int d = 0;
    if (!figure::signed_distance_point_line(centre_of(circle), figure::place_of(l.end1), figure::place_of(l.end2), d))
      continue;
    if (std::abs(std::abs(d) - r) >= tangency_tolerance) continue;
    if (!asks_yes(text(148) + figure::point_name(l.end1) + figure::point_name(l.end2) + text(149) +
                  figure::point_name(centre) + text(150)))
      continue;
    statement::add_point_on_tangent_sentence(l.end1, centre, figure::circle_at(circle).points_on.first(), l.end2,
                                             circle, 0, p1, 0, figure::table_counts.problem_rows_count);
  }
  const auto circles = figure::point_at(p1).circles_through;
  for (int i = 1; i <= circles.count; ++i) {
    const int other = circles.at(i);
    if (other == circle || !figure::valid_circle(other)) continue;
    const figure::place a = centre_of(circle), b = centre_of(other);
    const double d = distance(a, b.x, b.y);
    const int r2 = figure::circle_at(other).radius;
    const bool touching = std::abs(d - (r + r2)) < tangency_tolerance || std::abs(d - std::abs(r - r2)) < tangency_tolerance;
    if (!touching) continue;
    if (!asks_yes(text(151) + figure::point_name(centre) + text(149) +
                  figure::point_name(figure::circle_at(other).centre) + text(150)))
      continue;
    statement::add_tangent_circles_sentence(circle, other, p1, 1);
  }
}

void press_first(int x, int y) {
  const int p = place_pick(0, x, y, true);
  if (p == 0) return;
  report_pick(p);
  const int click_class = board_state.click_class;
  preview() = figure::circle_layer_rec{};
  const figure::place at = figure::place_of(p);
  preview().cx = at.x;
  preview().cy = at.y;
  preview().colour_kind = figure::circle_auxiliary;
  preview().drawn = 1;
  if (click_class != figure::click_point) figure::note_temporary_point(p);
}

void press_second(int x, int y) {
  const int p = place_pick(2, x, y, false);
  // The same point again gives no segment: the second point is still awaited.
  if (p == pick(0)) pick(2) = 0;
  if (p == 0 || p == pick(0)) return;
  const int click_class = board_state.click_class;
  erase_preview();
  report_pick(p);
  figure::select_point(figure::board(), p, 0);
  const figure::place a = figure::place_of(pick(0)), b = figure::place_of(p);
  const figure::place centre{figure::round_even((a.x + b.x) / 2.0), figure::round_even((a.y + b.y) / 2.0)};
  int radius = figure::round_even(preview().radius / 2.0);
  if (radius < 1) radius = figure::round_even(distance(centre, a.x, a.y));
  preview() = figure::circle_layer_rec{};
  preview().radius = radius;
  preview().cx = centre.x;
  preview().cy = centre.y;
  preview().colour_kind = figure::circle_auxiliary;
  preview().points_on.append(pick(0));
  preview().points_on.append(p);
  preview().drawn = 1;
  diameter_outline() = preview();
  figure::paint_circle(figure::board(), diameter_outline());
  if (click_class != figure::click_point) figure::note_temporary_point(p);
}

// The circle of the finished act on the first two points, shown in the
// condition colour.
int condition_circle(const figure::circle_layer_rec& shape) {
  const int circle = rules::add_circle_through_three_points({shape.cx, shape.cy}, pick(0), pick(2), 0, shape.radius, 1,
                                                            figure::settings.condition_colour);
  if (circle != 0) figure::paint_circle(figure::board(), figure::circle_at(circle));
  return circle;
}

// The circle through three points that the figure holds already is shown
// and used again; 0 when there is none. A second circle painted over a
// shown one would take both off the board.
int circle_drawn_again(int p3) {
  const int found = figure::circle_holding_three_points(pick(0), pick(2), p3);
  if (found == 0) return 0;
  auto& layer = figure::circle_at(found);
  if (layer.drawn == 2) return -1;
  layer.drawn = 1;
  figure::paint_circle(figure::board(), layer);
  return found;
}

void make_circumcircle(const figure::circle_layer_rec& shape, int p3) {
  int circle = circle_drawn_again(p3);
  if (circle < 0) return;  // on the board already: nothing new
  if (circle == 0) circle = condition_circle(shape);
  if (circle == 0) return;
  figure::add_point_to_circle(p3, circle);
  if (figure::tool_state.circle_with_centre == -1 && figure::circle_at(circle).centre <= 0) {
    const figure::place at{figure::circle_at(circle).cx, figure::circle_at(circle).cy};
    const int centre = figure::new_point_at(at, figure::freedom_constructed);
    if (centre != 0) {
      statement::give_point_name(centre);
      figure::circle_at(circle).centre = centre;
      figure::point_at(centre).drawn = 1;
      figure::paint_point(figure::board(), figure::point_at(centre));
    }
  }
  statement::add_circumcentre_sentence(pick(0), pick(2), p3, circle, circumcircle_kind);
}

void press_third(int x, int y) {
  const int p = place_pick(3, x, y, false);
  // A third point on the line of the first two lies on no circle with them:
  // the press is refused before it states anything, and the three-point
  // circle is given up. A point placed by this press counts only on the
  // preview, where it was meant for the circle; a point that stood already
  // counts wherever the preview was left, since no preview through the
  // first two reaches a point on their line.
  const bool on_preview =
      std::abs(preview().radius - figure::round_even(distance({preview().cx, preview().cy}, x, y))) < preview_tolerance;
  const bool meant_for_circle = on_preview || !made_by_last_placement(p);
  if (p != 0 && p != pick(0) && p != pick(2) && meant_for_circle && construct::points_on_one_line(pick(0), pick(2), p)) {
    discard_if_made(p);
    step() = 4;
    abandon_three_points();
    platform::message_box(construct::collinear_circle_text);
    return;
  }
  report_pick(p);
  step() = 4;
  const figure::circle_layer_rec shape = preview(), diameter = diameter_outline();
  const int d = figure::round_even(distance({shape.cx, shape.cy}, x, y));
  abandon_three_points();
  if (p == 0 || std::abs(shape.radius - d) >= preview_tolerance) return;
  if (p != pick(0) && p != pick(2)) {
    make_circumcircle(shape, p);
    return;
  }
  const int circle = condition_circle(diameter);
  if (circle != 0) statement::add_midpoint_sentence(pick(0), pick(2), circle, diameter_kind);
}

// The end of a drag from the centre: the circle about the first point
// through the point where the mouse was released.
void release_drag(int x, int y) {
  const int centre = pick(0);
  const int p1 = place_pick(1, x, y, false);
  const int click_class = board_state.click_class;
  erase_preview();
  preview().drawn = 0;
  figure::unselect_point(centre);
  // Released on the centre itself: there is no radius, so no circle.
  if (p1 == 0 || p1 == centre) {
    figure::clear_selection();
    return;
  }
  const figure::place o = figure::place_of(centre), on = figure::place_of(p1);
  preview().centre = centre;
  preview().radius = figure::round_even(distance(o, on.x, on.y));
  const int circle = rules::add_drawn_circle(preview(), 1, figure::settings.condition_colour);
  if (circle == 0) {
    figure::clear_selection();
    return;
  }
  figure::register_point_on_circle(p1, circle);
  if (figure::circle_at(circle).drawn == 1) figure::paint_circle(figure::board(), figure::circle_at(circle));
  figure::point_at(centre).exclusion = figure::exclusion_ordinary;
  figure::point_at(p1).exclusion = figure::exclusion_ordinary;
  step() = 0;
  report_pick(p1);
  if (click_class == figure::click_point) ask_tangencies(circle, p1);
  figure::clear_selection();
}

}  // namespace

void circle_press(int x, int y) {
  if (step() == 0) press_first(x, y);
  else if (step() == 2) press_second(x, y);
  else if (step() == 3) press_third(x, y);
}

void circle_drag(int x, int y) {
  const int s = step();
  if (s == 0) {
    if (pick(0) != 0 && square(figure::place_of(pick(0)), x, y) > drag_square) step() = 1;
  } else if (s == 1) {
    erase_preview();
    preview().radius = figure::round_even(distance(figure::place_of(pick(0)), x, y));
    show_preview();
  } else if (s == 2) {
    step() = 3;
  } else if (s == 3) {
    if (std::abs(distance({preview().cx, preview().cy}, x, y) - preview().radius) < preview_tolerance)
      preview_through_mouse(x, y);
  }
}

void circle_hover(int x, int y) {
  const int s = step();
  if (s == 0) {
    platform::set_status(1, text(141) + figure::point_name(pick(0)) + text(142));
  } else if (s == 1) {
    if (square(figure::place_of(pick(0)), x, y) > drag_square) step() = 2;
  } else if (s == 2) {
    erase_preview();
    preview().radius = figure::round_even(distance(figure::place_of(pick(0)), x, y));
    show_preview();
  } else if (s == 3) {
    if (pick(2) != 0 && square(figure::place_of(pick(2)), x, y) > drag_square) preview_through_mouse(x, y);
  }
}

void circle_release(int x, int y) {
  const int s = step();
  if (s == 1) release_drag(x, y);
  else if (s == 0 && pick(0) != 0) step() = 2;
  else if (s == 2 && pick(2) != 0) step() = 3;
  else if (s == 4) figure::clear_selection();
}

void circle_right_release() {
  if (step() != 3) return;
  abandon_three_points();
  figure::clear_selection();
}

}  // namespace board
