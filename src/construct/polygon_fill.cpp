/*
 * Paints a closed outline through figure points and flood-fills it from the average of its
 * vertices, then puts the pen width back.
 */
#include "construct/polygon_fill.h"

#include <algorithm>

#include "figure/paint.h"
#include "figure/points.h"

namespace construct {

void copy_polygon_positions(const std::vector<int>& points, platform::colour colour, platform::fill_style fill) {
  if (points.empty()) return;
  platform::canvas& target = figure::board();
  const int width = platform::pen_width(target);
  platform::set_pen_width(target, std::max(width, 2));
  std::vector<platform::point> corners;
  long long sum_x = 0, sum_y = 0;
  for (int point : points) {
    const figure::place p = figure::place_of(point);
    corners.push_back({p.x, p.y});
    sum_x += p.x;
    sum_y += p.y;
  }
  // Repeating the first corner closes the outline.
  corners.push_back(corners.front());
  platform::draw_polyline(target, corners, colour);
  const int n = int(points.size());
  platform::set_fill_colour(target, colour);
  platform::set_fill_style(target, fill);
  // Example: (0, 0), (6, 0) and (0, 3) start the fill at (2, 1); the sums are long long and
  // divided by the vertex count.
  platform::flood_fill(target, int(sum_x / n), int(sum_y / n), colour);
  platform::set_pen_width(target, width);
}

}  // namespace construct
