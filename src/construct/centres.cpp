/*
 * Draws the sentences that build a midpoint, a circle on a diameter, a circle through three
 * points, or a centre of a triangle from points already placed. Each handler first places its
 * input letters through place_input_points and stops if a wait is cancelled. It then creates the
 * new point or circle, names and paints it, and records it in the sentence slots.
 */
#include "construct/centres.h"

#include "construct/construction_steps.h"
#include "figure/circle_through_points.h"
#include "figure/circles.h"
#include "figure/circumcircle.h"
#include "figure/constructions.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/line_classes.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/ui.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace construct {

namespace {

// These sentence kinds choose a branch in the handlers below.
constexpr int diameter_circle_kind = 15;
constexpr int centroid_kind = 18;
constexpr int circumcentre_kind = 19;
constexpr int orthocentre_kind = 20;
constexpr int incentre_kind = 21;

}  // namespace

void draw_midpoint_or_diameter_circle(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& s = sentence.slots;
  // No field is kept back, so A and B are each lowered in freedom once placed.
  if (place_input_points(sentence, {0, 1})) return;
  const int a = s[0], b = s[1];
  const int line = figure::draw_shown_line(a, b);
  // Halves are cut off, as the midpoint always stood.
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b);
  const int m = figure::new_point_at({(pa.x + pb.x) / 2, (pa.y + pb.y) / 2}, figure::freedom_constructed);
  s[2] = m;
  if (m == 0) return;
  // The board place uses cut-off halves, while the exact midpoint of the exact places is kept
  // beside it.
  figure::keep_exact_place(m, figure::midpoint_position(figure::exact_place_of(a), figure::exact_place_of(b)));
  int position = 0;
  if (figure::valid_line(line)) figure::insert_point_on_line(m, line, position, -1);
  figure::point_at(m).name = letter_name(sentence.letters[2]);
  figure::paint_point(figure::board(), figure::point_at(m));
  if (sentence.kind != diameter_circle_kind) return;
  // For kind 15 the circle is centred at M and passes through A; B, the other end of the diameter,
  // is then added to it.
  const int circle = figure::find_and_show_circle(m, a, 0);
  if (circle != 0) figure::add_point_to_circle(b, circle);
}

void draw_circle_through_three_points(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& s = sentence.slots;
  // All three fields are in not_lowered, so the three points keep the freedom they were placed
  // with.
  if (place_input_points(sentence, {0, 1, 2}, {0, 1, 2})) return;
  s[12] = figure::find_or_add_circle_through(s[0], s[1], s[2], 1, figure::circle_condition);
  if (figure::valid_circle(s[12])) figure::paint_circle(figure::board(), figure::circle_at(s[12]));
}

bool draw_triangle_centre(int row, int) {
  auto& sentence = statement::statement_data.sentences[row];
  auto& s = sentence.slots;
  // Only field 3 keeps its freedom. A true return here means a wait was cancelled.
  if (place_input_points(sentence, {1, 2, 3}, {3})) return true;
  // A centre point is appended when the sentence has none yet.
  if (s[0] == 0) s[0] = figure::append_point();
  platform::set_image("un_do", figure::undo_enabled_image);
  if (!figure::valid_point(s[0])) return false;
  int& x = s[0];
  auto& layer = figure::point_at(x);
  layer.name = letter_name(sentence.letters[0]);
  layer.freedom = figure::freedom_constructed;
  layer.drawn = 1;
  const int a = s[1], b = s[2], c = s[3];

  switch (sentence.kind) {
    case centroid_kind:
      figure::draw_triangle_medians(a, b, c, x, s[4], s[5], s[6], 0);
      break;
    case circumcentre_kind: {
      const int circle = figure::add_circle_by_centre_and_point(a, b, c, x);
      figure::tool_picks.picked_circles[0] = circle;
      // The circle goes both into the first picked circle and into slot 10, and each vertex is
      // listed on it.
      s[10] = circle;
      if (circle != 0)
        for (int vertex : {a, b, c}) figure::add_point_to_circle(vertex, circle);
      break;
    }
    case orthocentre_kind: {
      figure::draw_triangle_altitudes(a, b, c, x, s[4], s[5], s[6], -1, 0);
      auto& lines = figure::tool_picks.picked_lines;
      const int vertices[] = {a, b, c};
      // For each vertex, the line through X and that vertex is marked perpendicular to the
      // opposite side; with i at 0 that is XA against BC.
      for (int i = 0; i < 3; ++i) {
        int pos_a = 0, pos_b = 0;
        lines[0] = figure::search_line_with_two_points(x, vertices[i], pos_a, pos_b, 0);
        lines[1] = figure::search_line_with_two_points(vertices[(i + 1) % 3], vertices[(i + 2) % 3], pos_a, pos_b, 0);
        figure::mark_lines_perpendicular(lines[0], lines[1], -1);
      }
      break;
    }
    case incentre_kind:
      figure::incircle_of_triangle(a, b, c, x, s[10], s[4], s[5], s[6]);
      break;
    default:
      break;
  }
  // Slots 4 to 6 hold the points the constructions above wrote there; each one that is given a
  // name has its letter painted.
  for (int slot = 4; slot <= 6; ++slot)
    if (figure::valid_point(s[slot]) && statement::give_point_name(s[slot])) figure::paint_point_letter(s[slot]);
  return false;
}

}  // namespace construct
