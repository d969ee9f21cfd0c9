/*
 * Draws the three bisector sentences on the board and computes the points they rest on from exact
 * places. ratio_of_distances gives a second point of the bisector of angle ABC.
 * bisector_meets_line and bisector_meets_circle intersect the line through B and that point with a
 * line or a circle. When the constructed point is missing, the drawing handlers lay a hidden
 * helper line along the bisector, wait for a click on it, and move the clicked point onto the
 * exact bisector. They then record what a later recomputation needs in the sentence slots: the
 * ratio in slot 7, or the meeting index in slot 10.
 */
#include "construct/bisectors.h"

#include <cmath>

#include "construct/construction_steps.h"
#include "construct/input_wait.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "statement/sentences.h"

namespace construct {

namespace {

statement::sentence_rec& sentence_of(int row) { return statement::statement_data.sentences[row]; }

double distance(figure::exact_place p, figure::exact_place q) { return std::hypot(q.x - p.x, q.y - p.y); }

void take_point_if_missing(statement::sentence_rec& sentence, int field) {
  place_letter_point(sentence.slots[field], sentence.letters[field]);
}

// 1000 |BD| / (|BA| + |BC|), the distances in single precision.
int bisector_ratio(int b, int d, int a, int c) {
  const figure::exact_place pb = figure::exact_place_of(b);
  const float bd = float(distance(pb, figure::exact_place_of(d)));
  const float sides = float(distance(pb, figure::exact_place_of(a))) + float(distance(pb, figure::exact_place_of(c)));
  // Both distances zero means A and C sit on B, so 0 is returned instead of dividing by zero.
  // Example: |BD| 5, |BA| 3, |BC| 7 gives 1000·5/10 = 500.
  if (sides == 0.0f) return 0;
  return figure::clamp_to_short(figure::round_even(1000.0 * bd / sides));
}

}  // namespace

bool ratio_of_distances(int a, int b, int c, figure::exact_place& out) {
  const figure::exact_place pa = figure::exact_place_of(a), pb = figure::exact_place_of(b),
                            pc = figure::exact_place_of(c);
  const double ba = distance(pb, pa), bc = distance(pb, pc);
  // Either length at zero leaves no angle at B, so B's own place comes back with false.
  if (ba == 0 || bc == 0) {
    out = pb;
    return false;
  }
  // Worked: with B (0,0), A (2,0) and C (0,4), k is 0.5 and out is (2,2), on the line y = x that
  // halves the right angle at B.
  const double k = ba / bc;
  // C' on ray BC at distance |BA|; B, A, out and C' make a rhombus.
  out = {pa.x + (pc.x - pb.x) * k, pa.y + (pc.y - pb.y) * k};
  return true;
}

int bisector_meets_line(int a, int b, int c, int d, int e, figure::exact_place& out) {
  figure::exact_place m;
  // A missing bisector and parallel lines both give 0, so a caller cannot tell the two apart.
  if (!ratio_of_distances(a, b, c, m)) return 0;
  return figure::intersect_two_lines(figure::exact_place_of(b), m, figure::exact_place_of(d), figure::exact_place_of(e),
                                     out)
             ? 1
             : 0;
}

bool bisector_meets_circle(int a, int b, int c, int circle, figure::exact_place& out1, figure::exact_place& out2) {
  figure::exact_place m;
  if (!ratio_of_distances(a, b, c, m) || !figure::valid_circle(circle)) return false;
  const figure::exact_place pb = figure::exact_place_of(b);
  const figure::exact_circle on = figure::exact_circle_of(circle);
  // The circle routine takes the radius squared.
  return figure::intersect_line_circle_xy(pb, true, pb, m, on.centre, on.radius * on.radius, out1, out2, 0);
}

void draw_bisector_condition(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  // Field 1, the point D, is not placed here; when it is absent it is made from a click on the
  // bisector further down.
  for (int field : {0, 2, 3}) take_point_if_missing(sentence, field);
  const int b = s[0], a = s[2], c = s[3];
  if (!figure::valid_point(a) || !figure::valid_point(b) || !figure::valid_point(c)) return;
  figure::draw_shown_line(b, a);
  figure::draw_shown_line(b, c);
  if (s[1] != 0) {
    // A given D keeps its ratio too, so that a later drag of the angle
    // leaves it where it is along the bisector instead of at B; the
    // bisector the sentence states is drawn through it.
    s[7] = bisector_ratio(b, s[1], a, c);
    figure::tool_picks.picked_lines[1] = figure::draw_shown_line(s[1], b);
    return;
  }
  figure::exact_place m;
  if (!ratio_of_distances(a, b, c, m)) return;
  auto& picks = figure::tool_picks;
  // The helper sits at the exact bisector point m, so the hidden line through B and the helper
  // lies along the bisector. The helper goes to pick slot 6 and the line to slot 5.
  const int helper = new_helper_point_at_exact(m);
  picks.picked_points[6] = helper;
  s[5] = helper_line(b, helper);
  const int line = s[5];
  if (line == 0) return;
  click_rec click;
  // Only a click on that hidden line is accepted, and the point it gives becomes D.
  const auto on_bisector = [&](const click_rec& k) { return k.click_class == figure::click_line && k.first == line; };
  if (!constrained_click(sentence.letters[1], picks.picked_points[0], on_bisector, click, line)) return;

  // The helper is no longer needed once the click has produced D.
  figure::delete_point(helper, figure::show_on_board, figure::take_point_off_lines);
  const int d = click.point;
  // On the bisector itself, not on the line through its rounded helper.
  figure::exact_place on_the_bisector;
  if (figure::foot_of_perpendicular_xy(figure::exact_place_of(d), figure::exact_place_of(b), m, on_the_bisector))
    figure::put_exact_place(d, on_the_bisector);
  s[1] = d;
  figure::point_at(d).name = letter_name(sentence.letters[1]);
  // D may then move only along a curve, and bind_to_line makes the bisector the one line it lists.
  figure::point_at(d).freedom = figure::freedom_on_curve;
  bind_to_line(d, line);
  figure::paint_point_letter(d);
  picks.picked_lines[1] = figure::draw_shown_line(d, b);
  // This is taken after the projection, so the ratio matches where D finally stands.
  s[7] = bisector_ratio(b, d, a, c);
}

void draw_bisector_meets_line(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  // Fields 0 to 4 are A, B, C of the angle and D, E of the line; all must be valid before anything
  // is drawn.
  for (int field = 0; field < 5; ++field) take_point_if_missing(sentence, field);
  for (int field = 0; field < 5; ++field)
    if (!figure::valid_point(s[field])) return;
  figure::draw_shown_line(s[0], s[1]);
  figure::draw_shown_line(s[2], s[1]);
  const int de = figure::draw_shown_line(s[3], s[4]);
  // An F already present is left where it stands; only a missing F is computed.
  if (s[5] != 0) return;
  figure::exact_place at;
  if (bisector_meets_line(s[0], s[1], s[2], s[3], s[4], at) == 0) return;
  // F is constructed, not clicked, since its place follows from the five points.
  const int f = figure::new_point_at_exact(at, figure::freedom_constructed);
  if (f == 0) return;
  s[5] = f;
  figure::point_at(f).name = letter_name(sentence.letters[5]);
  int position = 0;
  figure::insert_point_on_line(f, de, position, -1);
  figure::paint_point(figure::board(), figure::point_at(f));
}

void draw_bisector_meets_circle(int row, int) {
  auto& sentence = sentence_of(row);
  auto& s = sentence.slots;
  for (int field = 0; field < 5; ++field) take_point_if_missing(sentence, field);
  for (int field = 0; field < 5; ++field)
    if (!figure::valid_point(s[field])) return;
  const int a = s[0], b = s[1], c = s[2];
  figure::draw_shown_line(a, b);
  figure::draw_shown_line(c, b);
  // Fields 3 and 4 name the circle, and the circle found is kept in slot 9.
  s[9] = figure::find_and_show_circle(s[3], s[4], 0.0f);
  const int circle = s[9];
  if (!figure::valid_circle(circle)) return;

  if (s[5] == 0) {
    figure::exact_place m;
    // The helper stands on the bisector point itself: a helper scaled from
    // a meeting point would sit on B when the bisector starts on the circle.
    const bool has_bisector = ratio_of_distances(a, b, c, m);
    auto& picks = figure::tool_picks;
    const int helper = has_bisector ? new_helper_point_at_exact(m) : 0;
    picks.picked_points[6] = helper;
    const int line = has_bisector ? helper_line(b, helper) : 0;
    picks.picked_lines[0] = line;
    click_rec click;
    // A click is accepted only when a bisector exists and the click is on this helper line and
    // this circle, in one of the three listed click classes.
    const auto on_meeting = [&](const click_rec& k) {
      return line != 0 && (k.click_class == 10 || k.click_class == 14 || k.click_class == 18) && k.first == line &&
             k.second == circle;
    };
    if (!constrained_click(sentence.letters[5], picks.picked_points[0], on_meeting, click, line)) return;
    const int f = click.point;
    s[5] = f;
    name_and_paint_letter(f, sentence, 5);
    figure::delete_point(helper, figure::show_on_board, figure::take_point_off_lines);
    bind_to_line(f, line);
    figure::draw_shown_line(f, b);
  }
  const int f = s[5];
  // This step and the ones after it run for an F given earlier as well as for one just clicked.
  figure::add_point_to_circle(f, circle);
  // Which meeting of the bisector with the circle F is, as the
  // recomputation finds them: 0 the first, 1 the second.
  figure::exact_place i1, i2;
  if (!bisector_meets_circle(a, b, c, circle, i1, i2)) return;
  const figure::exact_place pf = figure::exact_place_of(f);
  // Example: an F 0.3 from the second meeting and 5 from the first gives 1.
  s[10] = distance(pf, i2) < distance(pf, i1) ? 1 : 0;
  // Where the bisector meets the circle, not the line through its rounded
  // helper.
  const figure::exact_place meeting = s[10] == 1 ? i2 : i1;
  // Only a nearby F is snapped. An F 0.3 away moves onto the meeting; one 3 units off stays where
  // it is.
  if (distance(pf, meeting) < 2.0) figure::put_exact_place(f, meeting);
}

}  // namespace construct
