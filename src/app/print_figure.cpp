// The figure on the first printed page: scaled into a square of 2880 twips,
// each point a small dot with its letter where the letter's box crosses no
// line or circle.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/print_layout.h"
#include "board/panning.h"
#include "figure/data/table_counts.h"
#include "figure/point_pairs.h"

namespace app {

namespace {

// The longer side of the figure's bounds is scaled to this many twips, so the figure keeps its
// aspect.
constexpr int figure_size = 2880;
// Dots farther than this from the page origin, on either axis, are skipped.
constexpr int far_away = 100000;
constexpr int dot_radius = 30;
constexpr int letter_font_size = 10;
constexpr int label_width = 110;
// The size of a letter's box, used only to test it against lines and circles.
constexpr int label_height = 140;

struct offset {
  int x = 0;
  int y = 0;
};

// The sixteen places tried for a letter, as offsets of the letter's top
// left corner from its point.
constexpr offset label_offsets[16] = {
    {20, 20},   {20, -240},  {-140, -240}, {-140, 20},   {35, -150}, {-60, -260},
    {-180, -140}, {-60, 35}, {40, 40},     {40, -260},   {-160, -260}, {-160, 40},
    {55, -150},  {-60, -280}, {-200, -140}, {-60, 55},
};

// A letter's box in print coordinates, from top left to bottom right.
struct box_rec {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Rounds value × 2880 / size. For example, value 50 with size 200 gives 720.
int scaled(long long value, long long size) { return int(std::lrint(double(value) * figure_size / double(size))); }

// If both ends lie beyond the same side of the box, the segment misses it. Otherwise the box
// counts as clear only when all four corners lie strictly on the same side of the segment's line;
// a corner exactly on that line counts as a hit.
bool box_clear_of_segment(const box_rec& box, int x1, int y1, int x2, int y2) {
  if ((x1 < box.left && x2 < box.left) || (x1 > box.right && x2 > box.right) ||
      (y1 < box.top && y2 < box.top) || (y1 > box.bottom && y2 > box.bottom))
    return true;
  const int first = orientation_of_three_points(box.left, box.top, x1, y1, x2, y2);
  if (first == 0) return false;
  return orientation_of_three_points(box.right, box.top, x1, y1, x2, y2) == first &&
         orientation_of_three_points(box.left, box.bottom, x1, y1, x2, y2) == first &&
         orientation_of_three_points(box.right, box.bottom, x1, y1, x2, y2) == first;
}

// Returns 1 when the rounded distance to the centre exceeds the radius, -1 when it is less, and 0
// when it is on the circle.
int corner_side_of_circle(int x, int y, int cx, int cy, int radius) {
  const long long d = std::lrint(std::hypot(double(x - cx), double(y - cy))) - radius;
  return d > 0 ? 1 : d < 0 ? -1 : 0;
}

// Uses the centre point's print position when the index is a valid point, which excludes 0;
// otherwise it uses the circle's own cx and cy.
offset circle_centre(const figure::circle_layer_rec& circle) {
  const auto& points = print_state.print_points;
  if (circle.centre > 0 && circle.centre < int(points.size()))
    return {points[circle.centre].x, points[circle.centre].y};
  return {circle.cx, circle.cy};
}

// The box is clear when all four corners are strictly outside the circle or all strictly inside
// it; a corner on the circle counts as a hit.
bool box_clear_of_circle(const box_rec& box, const figure::circle_layer_rec& circle) {
  const offset c = circle_centre(circle);
  const int first = corner_side_of_circle(box.left, box.top, c.x, c.y, circle.radius);
  if (first == 0) return false;
  return corner_side_of_circle(box.right, box.top, c.x, c.y, circle.radius) == first &&
         corner_side_of_circle(box.left, box.bottom, c.x, c.y, circle.radius) == first &&
         corner_side_of_circle(box.right, box.bottom, c.x, c.y, circle.radius) == first;
}

// Checks solid lines, dotted segments and circles, and stops at the first one the box touches.
bool label_box_is_free(const box_rec& box) {
  const auto& points = print_state.print_points;
  for (const auto* segments : {&print_state.print_lines, &print_state.print_dotted_segments})
    for (const auto& [a, b] : *segments)
      if (!box_clear_of_segment(box, points[a].x, points[a].y, points[b].x, points[b].y)) return false;
  for (const auto& circle : print_state.print_circles)
    if (!box_clear_of_circle(box, circle)) return false;
  return true;
}

// The first free place of the sixteen is stored. When none is free, the stored place for this
// point is left as it was.
void choose_label_position(int point) {
  const print_point_rec& p = print_state.print_points[point];
  for (int place = 0; place < 16; ++place) {
    const offset o = label_offsets[place];
    const box_rec box{p.x + o.x, p.y + o.y, p.x + o.x + label_width, p.y + o.y + label_height};
    if (!label_box_is_free(box)) continue;
    print_state.label_positions[point] = std::uint8_t(place);
    return;
  }
}

void draw_label_at_position(platform::canvas& target, int point, int x, int y) {
  // The modulo keeps any stored byte within the sixteen offsets.
  const offset o = label_offsets[print_state.label_positions[point] % 16];
  platform::set_position(target, x + o.x, y + o.y);
  platform::print_text(target, print_state.print_points[point].name);
}

// lower_right always prints at (+20, +20), which is the first offset. choose computes a free place
// first, and any other mode reuses the stored place.
void print_point_label(platform::canvas& target, int point, int x, int y, label_mode labels) {
  if (labels == label_mode::lower_right) {
    platform::set_position(target, x + 20, y + 20);
    platform::print_text(target, print_state.print_points[point].name);
    return;
  }
  if (labels == label_mode::choose) choose_label_position(point);
  draw_label_at_position(target, point, x, y);
}

// Index 0 is never a point: print points are numbered from 1.
bool in_print_points(int point) { return point > 0 && point < int(print_state.print_points.size()); }

}  // namespace

// Returns the sign of the cross product (b − a) × (p − a), computed in long long so that large
// coordinates cannot overflow. For example, a=(0,0), b=(10,0) and p=(0,5) give 10·5 − 0 = 50, so
// the result is 1.
int orientation_of_three_points(int px, int py, int ax, int ay, int bx, int by) {
  const long long cross = (long long)(bx - ax) * (py - ay) - (long long)(by - ay) * (px - ax);
  return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

// Everything is cleared first. A figure of zero size leaves all lists empty, and print_figure then
// draws nothing.
void scale_figure_for_print() {
  print_state.print_points.clear();
  print_state.print_lines.clear();
  print_state.print_dotted_segments.clear();
  print_state.print_circles.clear();
  const board::bounds_rec box = board::figure_bounds();
  const long long size = std::max<long long>((long long)box.right - box.left, (long long)box.bottom - box.top);
  if (size == 0) return;
  const auto& counts = figure::table_counts;
  // One extra slot, so point i sits at index i.
  print_state.print_points.resize(counts.points_count + 1);
  for (int i = 1; i <= counts.points_count; ++i) {
    const auto& p = figure::point_at(i);
    print_state.print_points[i] = {p.name, scaled((long long)p.x - box.left, size),
                                   scaled((long long)p.y - box.top, size)};
  }
  auto add_line = [&](int a, int b) {
    // The ends are taken as absolute values before the range check, so a negative index names the
    // same point as its positive value.
    a = std::abs(a), b = std::abs(b);
    if (in_print_points(a) && in_print_points(b)) print_state.print_lines.push_back({a, b});
  };
  for (int l = 1; l <= counts.lines_count; ++l) {
    const auto& line = figure::line_at(l);
    // Only lines of line_kind_on are printed; relation lines join their first and last points on.
    if (line.line_kind == figure::line_kind_on) add_line(line.end1, line.end2);
  }
  for (int l = 1; l <= counts.relation_lines_count; ++l) {
    const auto& line = figure::relation_line_at(l);
    add_line(line.points_on.first(), line.points_on.last());
  }
  // The count is clamped to the table's range before the pairs are read.
  const int pairs = std::clamp(counts.registered_point_pairs_count, 0, figure::point_pair_capacity);
  for (int k = 1; k <= pairs; ++k) {
    const auto& pair = figure::registered_point_pairs[k];
    if (in_print_points(pair.point1) && in_print_points(pair.point2))
      print_state.print_dotted_segments.push_back({pair.point1, pair.point2});
  }
  for (int c = 1; c <= counts.circles_count; ++c) {
    figure::circle_layer_rec circle = figure::circle_at(c);
    if (circle.drawn == 0) continue;
    // A circle without a centre point gets its stored centre moved and scaled. A centre of (0,0)
    // is left as it is, and circle_centre reads a centre point's print position instead.
    if (circle.centre == 0 && (circle.cx != 0 || circle.cy != 0)) {
      circle.cx = scaled((long long)circle.cx - box.left, size);
      circle.cy = scaled((long long)circle.cy - box.top, size);
    }
    // The radius is a length, so it is scaled without the offset.
    circle.radius = scaled(circle.radius, size);
    print_state.print_circles.push_back(circle);
  }
}

// The figure is rescaled on every call. Dots and letters come first, then solid lines, then dotted
// segments, then circles. Lines and circles are 2 pixels wide on the printer and 1 elsewhere.
void print_figure(platform::canvas& target, int x0, int y0, print_mode mode, label_mode labels) {
  scale_figure_for_print();
  const auto& points = print_state.print_points;
  if (points.empty()) return;
  const platform::colour outline = platform::palette_colour(9);
  platform::set_font_size(target, letter_font_size);
  platform::set_pen_width(target, 1);
  for (int i = 1; i < int(points.size()); ++i) {
    const int x = x0 + points[i].x, y = y0 + points[i].y;
    if (std::abs(x) > far_away || std::abs(y) > far_away) continue;
    // Each dot is filled solid, and the fill then turns transparent so that the letters and later
    // circles are not filled.
    platform::set_fill_style(target, platform::fill_style::solid);
    platform::set_fill_colour(target, platform::palette_colour(0));
    platform::draw_circle(target, x, y, dot_radius, outline);
    platform::set_fill_style(target, platform::fill_style::transparent);
    print_point_label(target, i, x, y, labels);
  }
  platform::set_pen_width(target, mode == print_mode::printer ? 2 : 1);
  for (const auto& [a, b] : print_state.print_lines)
    platform::draw_line(target, x0 + points[a].x, y0 + points[a].y, x0 + points[b].x, y0 + points[b].y, outline);
  platform::set_pen_width(target, 1);
  platform::set_pen_style(target, platform::pen_style::dotted);
  for (const auto& [a, b] : print_state.print_dotted_segments)
    platform::draw_line(target, x0 + points[a].x, y0 + points[a].y, x0 + points[b].x, y0 + points[b].y, outline);
  platform::set_pen_style(target, platform::pen_style::solid);
  platform::set_pen_width(target, mode == print_mode::printer ? 2 : 1);
  for (const auto& circle : print_state.print_circles) {
    const offset c = circle_centre(circle);
    platform::draw_circle(target, x0 + c.x, y0 + c.y, circle.radius, outline);
  }
}

}  // namespace app
