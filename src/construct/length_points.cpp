/*
 * Draws three kinds of condition sentence, reading and writing the sentence's slot array. The two
 * length kinds first place their input points, then show line AB. If the taken point (slot 2) is
 * still empty, a constrained click puts it at an allowed place. The equal-length kind also stores
 * a circle about D of radius |EF|. It records which meeting of the line with that circle was
 * clicked and moves the point onto that meeting's exact place. The line-through-point kind
 * computes its meeting without a click, then marks the new line parallel or perpendicular to BC.
 */
#include "construct/length_points.h"

#include <cmath>

#include "construct/construction_steps.h"
#include "construct/input_wait.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/line_classes.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/new_circle.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/canvas.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// Sentence kind -22 draws the parallel; any other kind reaching that function draws the
// perpendicular.
constexpr int parallel_meets_kind = -22;
// Placement classes for a click on the first or the second meeting of a line with a circle.
constexpr int first_meeting = 14, second_meeting = 18;

statement::sentence_rec& sentence_of(int row) { return statement::statement_data.sentences[row]; }

// A reference into the tool picks, so that constrained_click writes each reported point there.
int& picked_point(int cell) { return figure::tool_picks.picked_points[cell]; }

// The circle about D with radius |EF| that the new point must lie on. It
// stays in the table so that the point follows D, E and F later.
int circle_about(int d, int e, int f) {
  const int c = figure::create_figure_circle();
  // 0 when no circle could be created; callers then stop after storing it.
  if (!figure::valid_circle(c)) return 0;
  const figure::place pd = figure::place_of(d), pe = figure::place_of(e), pf = figure::place_of(f);
  auto& layer = figure::circle_at(c);
  layer.centre = d;
  layer.cx = pd.x;
  layer.cy = pd.y;
  // The radius is |EF| rounded, e.g. E(0,0), F(3,4) gives 5; the centre copies D's pixel place.
  layer.radius = figure::round_even(std::hypot(double(pf.x - pe.x), double(pf.y - pe.y)));
  return c;
}

// The dotted outline that shows where the click must land; drawn twice it
// leaves the board.
void paint_dotted_circle(int c) {
  auto& board = figure::board();
  const auto& layer = figure::circle_at(c);
  platform::set_pen_style(board, platform::pen_style::dotted);
  platform::draw_circle(board, layer.cx, layer.cy, layer.radius, figure::palette(figure::settings.auxiliary_colour));
  platform::set_pen_style(board, platform::pen_style::solid);
}

int nearer_of(figure::place p, figure::place first, figure::place second) {
  const auto squared = [&](figure::place q) {
    return double(q.x - p.x) * (q.x - p.x) + double(q.y - p.y) * (q.y - p.y);
  };
  // Compares squared distances, so no root is taken; a tie goes to the first meeting.
  return squared(second) < squared(first) ? 2 : 1;
}

// Which meeting of line AB with the circle, in the order the recomputation
// finds them from A towards B, lies nearer the point: 1 or 2; 3 when A
// itself lies on the circle, so that the point is the other meeting.
int line_meeting_selector(int a, int b, int circle, int point) {
  const auto& layer = figure::circle_at(circle);
  const figure::place pa = figure::place_of(a);
  // The test compares the rounded distance with the whole-pixel radius: A at 5.4 px from the
  // centre of a radius-5 circle counts as on it.
  if (figure::round_even(std::hypot(double(pa.x - layer.cx), double(pa.y - layer.cy))) == layer.radius) return 3;
  figure::place first, second;
  figure::intersect_line_circle_points(pa, figure::place_of(b), layer, first.x, first.y, second.x, second.y);
  return nearer_of(figure::place_of(point), first, second);
}

}  // namespace

void draw_equal_length_point_on_line(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  // When placing the inputs reports true, nothing is drawn.
  if (place_input_points(sentence, {0, 1, 3, 4, 5})) return;
  const int circle = circle_about(s[3], s[4], s[5]);
  // The circle is stored even when the point already exists, so the row's recomputation has it.
  s[13] = circle;
  s[7] = figure::draw_shown_line(s[0], s[1]);
  // A nonzero slot 2 means the point was placed before, and no click is asked for.
  if (circle == 0 || s[7] == 0 || s[2] != 0) return;
  paint_dotted_circle(circle);
  const int line = s[7];
  click_rec click;
  // Only a meeting of exactly this line with exactly this circle is accepted, reported in that
  // order.
  const auto on_meeting = [&](const click_rec& c) {
    return (c.click_class == first_meeting || c.click_class == second_meeting) && c.first == line &&
           c.second == circle;
  };
  if (!constrained_click(sentence.letters[2], picked_point(1), on_meeting, click)) return;
  s[2] = click.point;
  figure::point_at(click.point).name = letter_name(sentence.letters[2]);
  s[10] = line_meeting_selector(s[0], s[1], circle, click.point);
  // The point where the line meets the circle of radius |EF| itself, not
  // its outline rounded to a whole radius.
  const figure::exact_place pa = figure::exact_place_of(s[0]), pe = figure::exact_place_of(s[4]),
                            pf = figure::exact_place_of(s[5]);
  const double r = std::hypot(pf.x - pe.x, pf.y - pe.y);
  figure::exact_place m1, m2;
  // Recomputes both meetings from exact places and the squared exact radius; the selector picks
  // the meeting that was clicked.
  if (figure::intersect_line_circle_xy(pa, true, pa, figure::exact_place_of(s[1]), figure::exact_place_of(s[3]), r * r,
                                       m1, m2, s[10])) {
    const figure::exact_place m = s[10] == 2 ? m2 : m1;
    const figure::place drawn = figure::place_of(click.point);
    // The point moves to the exact meeting only when it lies within 2 px of the drawn place, so it
    // never jumps visibly away from the click.
    if (std::hypot(m.x - drawn.x, m.y - drawn.y) < 2.0) figure::put_exact_place(click.point, m);
  }
  // Drawn a second time, the dotted outline leaves the board now the point is taken.
  paint_dotted_circle(circle);
  figure::paint_point_letter(click.point);
}

void draw_given_length_point_on_line(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  // A and B are placed first, then the point the length is measured from.
  if (place_input_points(sentence, {0, 1}, {0, 1})) return;
  if (place_input_points(sentence, {3})) return;
  s[8] = figure::draw_shown_line(s[0], s[1]);
  const int line = s[8];
  if (line == 0 || s[2] != 0) return;
  click_rec click;
  // Any click on the line itself is accepted; the length condition is kept by the row's
  // recomputation.
  const auto on_line = [&](const click_rec& c) { return c.click_class == figure::click_line && c.first == line; };
  if (!constrained_click(sentence.letters[2], picked_point(1), on_line, click)) return;
  s[2] = click.point;
  name_and_paint_letter(click.point, sentence, 2);
}

void draw_line_through_point_meets_line(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  if (place_input_points(sentence, {0, 1, 2, 3, 4})) return;
  const bool parallel = sentence.kind == parallel_meets_kind;
  auto& lines = figure::tool_picks.picked_lines;
  lines[0] = figure::draw_shown_line(s[1], s[2]);
  lines[1] = figure::draw_shown_line(s[3], s[4]);
  if (s[5] == 0) {
    // The point starts far off the board and moves only if the meeting exists; otherwise it keeps
    // that off-board place.
    const int f = figure::new_point_at({-1000, -1000}, figure::freedom_constructed);
    if (f == 0) return;
    s[5] = f;
    figure::exact_place at;
    const figure::exact_place pd = figure::exact_place_of(s[3]);
    if (figure::intersect_parallel_or_perpendicular_lines(figure::exact_place_of(s[0]), parallel,
                                                          figure::exact_place_of(s[1]), figure::exact_place_of(s[2]),
                                                          pd, true, figure::exact_place_of(s[4]), pd, at))
      figure::put_exact_place(f, at);
    figure::point_at(f).name = letter_name(sentence.letters[5]);
    int position = 0;
    // The new point is put on line DE among that line's points.
    figure::insert_point_on_line(f, lines[1], position, -1);
    figure::paint_point(figure::board(), figure::point_at(f));
  }
  // The drawn line runs from the given point through the new meeting.
  lines[2] = figure::draw_shown_line(s[0], s[5]);
  if (parallel)
    figure::mark_lines_parallel(lines[0], lines[2], -1);
  else
    figure::mark_lines_perpendicular(lines[0], lines[2], -1);
}

}  // namespace construct
