#include "figure/points.h"

#include <cstdlib>

namespace figure {

place place_of(int point, int layer) {
  if (point < 0 || point > max_points) return {};
  const auto& p = point_at(point, layer);
  return {p.x, p.y};
}

std::string point_name(int point) { return valid_point(point) ? point_at(point).name : std::string(); }

bool at_far_marker(int point) {
  const place p = place_of(std::abs(point));
  return p.x == no_solution && p.y == no_solution;
}

bool is_helper_point(int point) { return point > table_counts.points_count; }

int new_point_at(place at, std::uint8_t freedom) {
  const int p = append_point();
  if (p == 0) return 0;
  auto& layer = point_at(p);
  layer.x = at.x;
  layer.y = at.y;
  layer.drawn = 1;
  layer.changed = 0;
  layer.freedom = freedom;
  return p;
}

}  // namespace figure
