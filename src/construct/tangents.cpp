/*
 * Draws a tangent from point P (slot 0) to the circle with centre O (slot 1) through the point in
 * slot 2, and names with letter 3 the tangent's second point. The circle is found and shown first.
 * If P lies on it, the tangent at P is a helper line perpendicular to OP, and the pupil clicks the
 * new point on it. Otherwise both touch points are computed and offered, and the pupil clicks one.
 * In both cases store_tangent records which point touches and where the other lies.
 */
#include "construct/tangents.h"

#include <cstdlib>

#include "construct/construction_steps.h"
#include "construct/input_wait.h"
#include "figure/circles.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/line_classes.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/canvas.h"
#include "statement/sentences.h"

namespace construct {

namespace {

auto& picks() { return figure::tool_picks; }

// Where `other` lies on the tangent at `touch`, in thousandths of
// rot(touch - O) with rot(x, y) = (y, -x), measured along the coordinate in
// which that direction moves most.
int tangent_ratio(figure::place touch, figure::place other, figure::place o) {
  // When touch and O are level, the direction is nearly vertical, so y is measured. With O =
  // (0,0), touch = (10,0) and other = (10,−30), the result is (−30)/(−10), which is about 3000.
  if (std::abs(touch.y - o.y) < 1) return figure::thousandths_floor(other.y - touch.y, o.x - touch.x);
  return figure::thousandths_floor(other.x - touch.x, touch.y - o.y);
}

void store_tangent(statement::sentence_rec& sentence, int touch, int other) {
  auto& s = sentence.slots;
  // s[11] holds the touch point, s[12] the other point on the tangent, and s[7] the other point's
  // place as a ratio.
  s[11] = touch;
  s[12] = other;
  s[13] = 0;
  s[7] = tangent_ratio(figure::place_of(touch), figure::place_of(other), figure::place_of(s[1]));
}

void tangent_at_point(statement::sentence_rec& sentence) {
  auto& s = sentence.slots;
  const int p = s[0], o = s[1];
  const figure::place pp = figure::place_of(p), po = figure::place_of(o);
  // The helper is P plus OP turned a quarter turn, so line P–helper is the tangent at P.
  const int helper = new_helper_point({pp.x + po.y - pp.y, pp.y + pp.x - po.x});
  picks().picked_points[6] = helper;
  const int tangent = helper_line(p, helper);
  picks().picked_lines[0] = tangent;
  int pos_a = 0, pos_b = 0;
  // The radius line OP is looked up so that it can be marked perpendicular to the tangent.
  picks().picked_lines[1] = figure::search_line_with_two_points(p, o, pos_a, pos_b, 0);
  if (tangent == 0) return;
  click_rec click;
  const auto on_tangent = [&](const click_rec& c) { return c.click_class == figure::click_line && c.first == tangent; };
  // Only a click on the tangent line is accepted. A false return leaves the helper and gives no
  // new point.
  if (!constrained_click(sentence.letters[3], picks().picked_points[1], on_tangent, click, tangent)) return;

  const int t = click.point;
  figure::delete_point(helper, figure::show_on_board, figure::take_point_off_lines);
  picks().picked_lines[0] = figure::draw_shown_line(p, t);
  figure::mark_lines_perpendicular(picks().picked_lines[0], picks().picked_lines[1], -1);
  s[3] = t;
  // s[10] = 0 records that P itself is the touch point; 1 or 2 records which computed touch point
  // was chosen.
  s[10] = 0;
  figure::point_at(t).name = letter_name(sentence.letters[3]);
  store_tangent(sentence, p, t);
  figure::paint_point_letter(t);
}

// The two touch points offered, each an unnamed mark with a guide from P.
void paint_offer(figure::place p, int t1, int t2) {
  auto& board = figure::board();
  const auto colour = figure::palette(figure::settings.auxiliary_colour);
  for (int t : {t1, t2}) {
    const figure::place pt = figure::place_of(t);
    figure::paint_point_bitmap(board, pt.x, pt.y, "");
    figure::paint_line_styled(board, colour, figure::style_plain, p, pt, 0);
  }
}

void tangent_from_outside(statement::sentence_rec& sentence) {
  auto& s = sentence.slots;
  const int p = s[0], o = s[1], circle = s[8];
  const figure::place pp = figure::place_of(p);
  const figure::exact_circle exact = figure::exact_circle_of(circle);
  figure::exact_place t1_at{figure::no_solution, figure::no_solution}, t2_at = t1_at;
  // Both places start at no_solution before tangent_points_from_point fills them.
  figure::tangent_points_from_point(exact.centre, figure::exact_place_of(p), exact.radius, t1_at, t2_at);
  const int t1 = figure::new_point_at_exact(t1_at, figure::freedom_constructed);
  const int t2 = figure::new_point_at_exact(t2_at, figure::freedom_constructed);
  if (t1 == 0 || t2 == 0) return;
  picks().picked_points[0] = t1;
  picks().picked_points[1] = t2;
  paint_offer(pp, t1, t2);

  click_rec click;
  const auto on_touch_point = [&](const click_rec& c) {
    return c.click_class == figure::click_point && (c.point == t1 || c.point == t2);
  };
  // Only a click on one of the two offered points is accepted.
  const bool chosen = constrained_click(sentence.letters[3], picks().picked_points[2], on_touch_point, click);
  paint_offer(pp, t1, t2);
  // The offer is off the board again and neither point was painted
  // otherwise: the one not chosen leaves the tables only.
  if (!chosen) {
    figure::delete_point(t2, figure::tables_only, figure::take_point_off_lines);
    figure::delete_point(t1, figure::tables_only, figure::take_point_off_lines);
    return;
  }
  const bool first = click.point == t1;
  figure::delete_point(first ? t2 : t1, figure::tables_only, figure::take_point_off_lines);
  // Deleting T1 moves T2 down into its number.
  const int t = t1;
  // s[3] holds the chosen point, which now has T1's number.
  s[10] = first ? 1 : 2;
  s[3] = t;
  figure::point_at(t).name = letter_name(sentence.letters[3]);
  // T joins the circle's points. Then the tangent PT is drawn, and it is marked perpendicular to
  // the radius OT.
  figure::add_point_to_circle(t, circle);
  const int tangent = figure::draw_shown_line(p, t);
  int pos_a = 0, pos_b = 0;
  const int radius = figure::search_line_with_two_points(o, t, pos_a, pos_b, 0);
  figure::mark_lines_perpendicular(tangent, radius, -1);
  figure::point_at(t).drawn = 1;
  figure::paint_point(figure::board(), figure::point_at(t));
  // This time T is the touch point and P is the other point on the tangent.
  store_tangent(sentence, t, p);
}

}  // namespace

void draw_tangent_from_point(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& s = sentence.slots;
  if (place_input_points(sentence, {0, 1, 2})) return;
  // The circle is found through its centre O and the point in slot 2, and shown. If no valid
  // circle is found, nothing is drawn.
  s[8] = figure::find_and_show_circle(s[1], s[2], 0.0f);
  if (!figure::valid_circle(s[8])) return;
  // A tangent point already named is not made again.
  if (s[3] != 0) {
    figure::draw_shown_line(s[0], s[3]);
    return;
  }
  // Whether P lies on the circle chooses between the tangent at P and a tangent from outside.
  if (figure::circle_at(s[8]).points_on.contains(s[0]))
    tangent_at_point(sentence);
  else
    tangent_from_outside(sentence);
}

}  // namespace construct
