// Painting circles, segments, arrowheads, dashed segments and measuring
// marks on the board.
#include <cmath>
#include <cstdlib>

#include "figure/data/settings.h"
#include "figure/data/table_counts.h"
#include "figure/paint.h"
#include "figure/point_pairs.h"
#include "platform/ui.h"

namespace figure {

namespace {

// A place counts as the far marker when both coordinates equal no_solution in size, whatever their
// signs.
bool at_far_marker(place p) { return std::abs(p.x) == no_solution && std::abs(p.y) == no_solution; }

// The role colours come from the settings; any other colour kind is painted in colour number 0.
platform::colour colour_of_kind(std::uint8_t colour_kind) {
  switch (colour_kind) {
    case circle_condition:
      return palette(settings.condition_colour);
    case circle_conclusion:
      return palette(settings.conclusion_colour);
    case circle_auxiliary:
      return palette(settings.auxiliary_colour);
    default: return palette(0);
  }
}

}  // namespace

platform::canvas& board() { return platform::picture("Draw_form"); }

platform::colour palette(int colour_number) { return platform::palette_colour(colour_number); }

void paint_circle(platform::canvas& target, circle_layer_rec& layer) {
  if (layer.drawn == 0) return;
  // The state flips before painting: 1 becomes 2, and 2 (or any other nonzero value) becomes 1.
  // With the exclusive pen, a second paint removes the circle, so the state follows what is on the
  // board.
  layer.drawn = layer.drawn == 1 ? 2 : 1;
  platform::draw_circle(target, layer.cx, layer.cy, layer.radius, colour_of_kind(layer.colour_kind));
}

void paint_circle_in_pen_colour3(int circle) {
  if (!valid_circle(circle)) return;
  const auto& layer = circle_at(circle);
  // No drawn state is kept here, so the caller must paint the outline again to take it off.
  platform::draw_circle(board(), layer.cx, layer.cy, layer.radius, palette(settings.auxiliary_colour));
}

void paint_line_styled(platform::canvas& target, platform::colour colour, int style, place from,
                       place to, int arrow) {
  if (at_far_marker(from) || at_far_marker(to)) return;
  if (style == style_plain) {
    platform::draw_line(target, from.x, from.y, to.x, to.y, colour);
  } else if (style == style_dotted) {
    // The pen goes back to solid afterwards so that later lines are not dotted; an unknown style
    // paints nothing, arrowhead included.
    platform::set_pen_style(target, platform::pen_style::dotted);
    platform::draw_line(target, from.x, from.y, to.x, to.y, colour);
    platform::set_pen_style(target, platform::pen_style::solid);
  } else {
    return;
  }
  if (arrow == 1) paint_arrowhead(target, from, to, colour);
  // Arrow -1 swaps the ends so that the head lands on `from`.
  if (arrow == -1) paint_arrowhead(target, to, from, colour);
}

void paint_arrowhead(platform::canvas& target, place from, place to, platform::colour colour) {
  if (settings.proof_method != proof_method_vector) return;
  // The vector points from the tip back towards the tail. Its unit form, turned about 23 degrees
  // each way by (0.92, 0.4), gives two 15-pixel strokes. From (0,0) to (20,0), the unit is (-1,0)
  // and the strokes end at the tip plus (-14,-6) and (-14,6).
  const float dx = static_cast<float>(from.x - to.x);
  const float dy = static_cast<float>(from.y - to.y);
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length <= 5.0f) return;
  const float ux = dx / length;
  const float uy = dy / length;
  const float strokes[2][2] = {{0.92f * ux - 0.4f * uy, 0.92f * uy + 0.4f * ux},
                               {0.92f * ux + 0.4f * uy, 0.92f * uy - 0.4f * ux}};
  for (const auto& s : strokes)
    platform::draw_line(target, to.x, to.y, to.x + round_even(15.0 * s[0]),
                        to.y + round_even(15.0 * s[1]), colour);
}

void paint_dashed_segment(platform::canvas& target, int point1, int point2, int colour) {
  if (point1 < 1 || point2 < 1 || point1 > max_points || point2 > max_points) return;
  const auto& p1 = point_at(point1);
  const auto& p2 = point_at(point2);
  if (p1.x == p2.x && p1.y == p2.y) return;
  const double dx = static_cast<double>(p2.x) - p1.x;
  const double dy = static_cast<double>(p2.y) - p1.y;
  const int length = round_even(std::sqrt(dx * dx + dy * dy));
  if (length == 0) return;
  const int w = settings.pen_width;
  // One dash starts every 5 pen widths from point1, each 3 widths long: a length of 100 at width 2
  // gives 10 dashes of 6 pixels, starting every 10 pixels.
  const int dashes = round_even(static_cast<double>(length) / (5 * w));
  const int dash_x = round_even(3.0 * w * dx / length);
  const int dash_y = round_even(3.0 * w * dy / length);
  for (int i = 0; i < dashes; ++i) {
    const int x = round_even(p1.x + 5.0 * w * dx / length * i);
    const int y = round_even(p1.y + 5.0 * w * dy / length * i);
    platform::draw_line(target, x, y, x + dash_x, y + dash_y, palette(colour));
  }
}

void paint_dashed_segment(platform::canvas& target, int pair) {
  // The pair is checked against both the registered count and the array's capacity.
  if (pair < 1 || pair > table_counts.registered_point_pairs_count || pair > point_pair_capacity) return;
  const point_pair_rec& registered = registered_point_pairs[pair];
  paint_dashed_segment(target, registered.point1, registered.point2, registered.colour);
}

void paint_registered_point_pairs(platform::canvas& target) {
  for (int pair = 1; pair <= table_counts.registered_point_pairs_count; ++pair) paint_dashed_segment(target, pair);
}

void add_dashed_segment(platform::canvas& target, int a, int b, int colour, int force) {
  int pair = 0;
  // Only a pair that add_point_pair reports as new is painted; painting an already registered one
  // again would take its dashes off the board.
  if (add_point_pair(a, b, colour, pair, force) != 0) paint_dashed_segment(target, pair);
}

void paint_measure_mark(int k) {
  if (k < 0 || k >= guide_segment_count) return;
  auto& mark = figure_data.guide_segments[k];
  // State mark_none paints nothing; otherwise the same line is drawn either to show the mark or,
  // from mark_on_board, to take it off.
  if (mark.state == mark_none) return;
  platform::draw_line(board(), mark.x1, mark.y1, mark.x2, mark.y2, palette(settings.auxiliary_colour));
  if (mark.state == mark_to_paint)
    mark.state = mark_on_board;
  else if (mark.state == mark_on_board)
    mark.state = mark_none;
  // Marks 2 and up also carry unnamed point marks at both ends, painted exclusively like the line.
  if (k >= 2) {
    paint_point_image(board(), mark.x1, mark.y1, image_unnamed);
    paint_point_image(board(), mark.x2, mark.y2, image_unnamed);
  }
}

}  // namespace figure
