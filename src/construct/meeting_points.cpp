/*
 * Draws sentences whose point is where two figures meet. Each function places the inputs and shows
 * the figures. The point is then derived directly or clicked: directly for two lines, or for
 * figures that already share a point, whose other meeting is computed; otherwise the user clicks
 * one meeting through constrained_click. After a click, slot 7 records which meeting was taken, so
 * that later recomputation keeps the point on the same one. The parallel or perpendicular case
 * uses a helper point and a guide line, and deletes the helper once the point is named.
 */
#include "construct/meeting_points.h"

#include <cstdint>

#include "construct/construction_steps.h"
#include "construct/input_wait.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/intersections.h"
#include "figure/line_classes.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "figure/selection.h"
#include "resources/string_table.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// Kind 10 draws the parallel through P; other kinds reaching that function draw the perpendicular.
constexpr int parallel_meets_circle_kind = 10;
// Which meeting a point is, as the rows keep it.
constexpr int first_meeting = 1;
constexpr int second_meeting = 2;
constexpr int other_meeting_through_point = 3;
// Placement classes of a click on meetings.
constexpr int class_other_line_meeting = 10;
constexpr int class_first_line_meeting = 14;
constexpr int class_second_line_meeting = 18;
constexpr int class_first_circle_meeting = 26;
constexpr int class_second_circle_meeting = 30;

double squared_gap(figure::place p, int x, int y) {
  // Doubles keep the squares of large pixel gaps from overflowing.
  const double dx = double(p.x) - x, dy = double(p.y) - y;
  return dx * dx + dy * dy;
}

// 1 when the point is nearer the first of the two solutions, else 2.
int nearer_solution(int point, int x1, int y1, int x2, int y2) {
  const figure::place p = figure::place_of(point);
  // A point equally far from both solutions counts as the first.
  return squared_gap(p, x1, y1) <= squared_gap(p, x2, y2) ? first_meeting : second_meeting;
}

// The first point of `first_list` that `second_list` holds too; 0 when none.
template <class ListA, class ListB>
int first_common_point(const ListA& first_list, const ListB& second_list) {
  // Both lists run from 1 to count; the result follows the order of the first list.
  for (int i = 1; i <= first_list.count; ++i)
    for (int j = 1; j <= second_list.count; ++j)
      if (first_list.at(i) == second_list.at(j)) return first_list.at(i);
  return 0;
}

int new_named_meeting_point(const statement::sentence_rec& sentence, figure::exact_place at) {
  const int x = figure::append_point();
  if (x == 0) return 0;
  auto& layer = figure::point_at(x);
  layer.name = letter_name(sentence.letters[0]);
  layer.drawn = 1;
  // When the exact place cannot be stored, both pixel coordinates take the no-solution value.
  if (!figure::put_exact_place(layer, at)) layer.x = layer.y = figure::no_solution;
  return x;
}

}  // namespace

void draw_intersection_of_lines(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& s = sentence.slots;
  if (place_input_points(sentence, {0, 1, 2, 3})) return;
  // The meeting lands in slot 4, and only a valid point is named and painted.
  figure::add_intersection_of_lines(s[0], s[1], s[2], s[3], 0, 0, s[4]);
  if (figure::valid_point(s[4])) name_and_paint_letter(s[4], sentence, 4);
}

void draw_parallel_or_perpendicular_meets_circle(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& s = sentence.slots;
  const bool parallel = sentence.kind == parallel_meets_circle_kind;
  if (place_input_points(sentence, {0, 1, 2, 3, 4}, {3})) return;
  auto& lines = figure::tool_picks.picked_lines;
  auto& points = figure::tool_picks.picked_points;
  lines[0] = figure::draw_shown_line(s[1], s[2]);
  s[10] = figure::find_and_show_circle(s[3], s[4], 0);
  const int circle = s[10];

  // The guide through P runs one segment length AB away, so that its far
  // end stays within the board's reach, and the user can pick it.
  const figure::place p = figure::place_of(s[0]), a = figure::place_of(s[1]), b = figure::place_of(s[2]);
  const figure::exact_place ep = figure::exact_place_of(s[0]), ea = figure::exact_place_of(s[1]),
                            eb = figure::exact_place_of(s[2]);
  // For parallel, G = P + (B − A); for perpendicular, B − A is turned a quarter turn. With A(0,0),
  // B(10,0), P(5,5): parallel G = (15,5), perpendicular G = (5,−5).
  const figure::exact_place g = parallel ? figure::exact_place{ep.x + eb.x - ea.x, ep.y + eb.y - ea.y}
                                         : figure::exact_place{ep.x + eb.y - ea.y, ep.y - (eb.x - ea.x)};
  const int helper = new_helper_point_at_exact(g);
  points[0] = helper;
  lines[1] = helper_line(s[0], helper);
  const int guide = lines[1];
  if (guide == 0 || circle == 0) return;
  if (parallel)
    figure::mark_lines_parallel(lines[0], guide, -1);
  else
    figure::mark_lines_perpendicular(lines[0], guide, -1);

  click_rec click;
  // Besides the first and second meeting, class 10 (the other meeting through a point) is
  // accepted.
  const auto on_meeting = [&](const click_rec& c) {
    const bool meeting = c.click_class == class_first_line_meeting || c.click_class == class_second_line_meeting ||
                         c.click_class == class_other_line_meeting;
    return meeting && c.first == guide && c.second == circle;
  };
  if (!constrained_click(sentence.letters[5], points[1], on_meeting, click, guide)) return;

  const int x = points[1];
  if (click.click_class == class_other_line_meeting) {
    // This choice needs no geometry: the recomputation takes the meeting other than the point
    // already on the circle.
    s[7] = other_meeting_through_point;
  } else {
    figure::place centre, first_on_circle;
    int x1, y1, x2, y2;
    // The two solutions come from the pixel places of P, A and B and the parallel flag; the nearer
    // one becomes the selector.
    figure::intersect_line_circle(p, parallel, a, b, figure::circle_at(circle), centre, first_on_circle, x1, y1,
                                  x2, y2, 0);
    s[7] = nearer_solution(x, x1, y1, x2, y2);
  }
  // The helper is removed from the tables only, without painting, and is taken off the lines it
  // was on.
  figure::delete_point(helper, figure::tables_only, figure::take_point_off_lines);
  s[5] = x;
  figure::point_at(x).name = letter_name(sentence.letters[5]);
  // The guide is shown from P to the new point; the click that put the
  // point on it may have shown it already, and painting it again would
  // take it off the board.
  if (figure::valid_line(guide) && figure::line_at(guide).line_kind != figure::line_kind_on) {
    auto& line = figure::line_at(guide);
    line.line_kind = figure::line_kind_off;
    figure::paint_line_record(figure::board(), line, 1, 0);
  }
  figure::paint_point_letter(x);
}

void draw_line_circle_intersection(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& s = sentence.slots;
  if (place_input_points(sentence, {1, 2, 3, 4}, {3})) return;
  s[10] = figure::draw_shown_line(s[1], s[2]);
  s[12] = figure::find_and_show_circle(s[3], s[4], 0);
  const int line = s[10], circle = s[12];
  if (line == 0 || circle == 0) return;

  // A point already on both figures fixes the second meeting, so no click is needed.
  const int shared = first_common_point(figure::line_at(line).points_on, figure::circle_at(circle).points_on);
  if (shared != 0) {
    s[15] = shared;
    figure::exact_place other{figure::no_solution, figure::no_solution};
    // The other meeting follows from A, B, the shared point and the circle. If it is not found, it
    // keeps the no-solution place set just above.
    figure::intersect_line_circle_other(s[1], s[2], shared, circle, other);
    s[0] = new_named_meeting_point(sentence, other);
    if (s[0] == 0) return;
    int position = 0;
    figure::insert_point_on_line(s[0], line, position, -1);
    figure::add_point_to_circle(s[0], circle);
    figure::paint_point(figure::board(), figure::point_at(s[0]));
    return;
  }

  click_rec click;
  const auto on_meeting = [&](const click_rec& c) {
    const bool meeting = c.click_class == class_first_line_meeting || c.click_class == class_second_line_meeting;
    return meeting && c.first == line && c.second == circle;
  };
  if (!constrained_click(sentence.letters[0], s[0], on_meeting, click)) return;
  // The recomputation also runs along the line from its first end.
  s[7] = click.click_class == class_first_line_meeting ? first_meeting : second_meeting;
  name_and_paint_letter(s[0], sentence, 0);
  // The description is string 148, followed by the line's two point names and the circle's centre
  // name.
  figure::point_at(s[0]).description = resources::string_text(148) + figure::point_name(s[1]) +
                                       figure::point_name(s[2]) + "和⊙" + figure::point_name(s[3]) +
                                       "的一个交点";
  int position = 0;
  // When the circle's centre point is found on the line, its exclusion becomes ordinary.
  if (figure::point_position_on_line(s[3], figure::line_at(line), position) != 0)
    figure::point_at(s[3]).exclusion = figure::exclusion_ordinary;
}

void draw_circle_circle_intersection(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& s = sentence.slots;
  if (place_input_points(sentence, {1, 2, 3, 4}, {2})) return;
  // Slots 12 and 13 are marked with 'c' as holding circles.
  sentence.letters[12] = U'c';
  sentence.letters[13] = U'c';
  s[12] = figure::find_and_show_circle(s[1], s[2], 0);
  s[13] = figure::find_and_show_circle(s[3], s[4], 0);
  const int c1 = s[12], c2 = s[13];
  if (c1 == 0 || c2 == 0) return;

  const int shared = first_common_point(figure::circle_at(c1).points_on, figure::circle_at(c2).points_on);
  if (shared != 0) {
    s[15] = shared;
    figure::exact_place at = figure::exact_place_of(shared);
    // The second meeting of two circles is the shared point mirrored in their line of centres.
    figure::reflect_in_line_of_centres(figure::exact_circle_of(c1).centre, figure::exact_circle_of(c2).centre,
                                       figure::exact_place_of(shared), at);
    s[0] = new_named_meeting_point(sentence, at);
    if (s[0] == 0) return;
    figure::add_point_to_circle(s[0], c1);
    figure::add_point_to_circle(s[0], c2);
    figure::paint_point(figure::board(), figure::point_at(s[0]));
    return;
  }

  click_rec click;
  const auto on_meeting = [&](const click_rec& c) {
    const bool meeting = c.click_class == class_first_circle_meeting || c.click_class == class_second_circle_meeting;
    return meeting && ((c.first == c1 && c.second == c2) || (c.first == c2 && c.second == c1));
  };
  if (!constrained_click(sentence.letters[0], s[0], on_meeting, click)) return;
  // The recomputation meets the row's first circle with its second, whatever
  // order the circles under the mouse came in.
  int x1, y1, x2, y2;
  std::int64_t square = 0;
  float distance = 0;
  // The two solutions come from the circles' pixel records; `square` and `distance` are not used
  // here.
  figure::intersect_two_circles(figure::circle_at(c1), figure::circle_at(c2), x1, y1, x2, y2, square, distance);
  s[7] = nearer_solution(s[0], x1, y1, x2, y2);
  name_and_paint_letter(s[0], sentence, 0);
}

}  // namespace construct
