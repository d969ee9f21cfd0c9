#include "figure/polygons.h"

#include <algorithm>
#include <cmath>

#include "figure/tables.h"

namespace figure {

polygon_tables polygon_table;

void reset_polygon_tables() { polygon_table = polygon_tables{}; }

int append_polygon_record() {
  auto& table = polygon_table.polygons;
  auto& count = polygon_table.polygons_count;
  if (static_cast<int>(table.size()) < count + 2) table.resize(count + 11);
  ++count;
  table[count] = polygon_rec{};
  return count;
}

place next_polygon_vertex(place before_previous, place previous, int n, int orientation) {
  const float h = 3.141592654f * float(n - 2) / float(n);
  const float c = std::cos(h), s = std::sin(h);
  const float dx = float(before_previous.x - previous.x), dy = float(before_previous.y - previous.y);
  if (orientation != 0)
    return {round_even(previous.x + dx * c + dy * s), round_even(previous.y - dx * s + dy * c)};
  return {round_even(previous.x + dx * c - dy * s), round_even(previous.y + dx * s + dy * c)};
}

void regular_polygon_vertices(int n, polygon_rec& polygon) {
  if (n < 3 || n > polygon_vertex_capacity) return;
  const auto place_of = [](int point) {
    return valid_point(point) ? place{point_at(point).x, point_at(point).y} : place{};
  };
  polygon.vertex_count = n;
  polygon.places[0] = place_of(polygon.vertices[0]);
  for (int i = 2; i <= n; ++i) {
    polygon.places[i - 1] = place_of(polygon.vertices[i - 1]);
    if (i > n - 1) break;
    const place v = next_polygon_vertex(polygon.places[i - 2], polygon.places[i - 1], n, polygon.orientation);
    if (!valid_point(polygon.vertices[i])) continue;
    point_at(polygon.vertices[i]).x = v.x;
    point_at(polygon.vertices[i]).y = v.y;
  }
}

}  // namespace figure
