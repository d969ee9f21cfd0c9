#include "figure/polygons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/data/table_growth.h"
#include "figure/predicates.h"

namespace figure {

polygon_tables polygon_table;

namespace {
// Sentences name polygons by number, so a polygon keeps its record when a
// vertex goes: the vertex leaves its list, the later points follow.
void follow_deletion(const deleted_element& gone) {
  for (int p = 1; p <= table_counts.polygons_count; ++p)
    for (int& vertex : polygon_table.polygons[p].vertices) vertex = gone.follow(element_kind::point, vertex);
}

// Polygons have no layers: an auxiliary level restores only their count.
const bool registered = register_table(
    {"polygon_table", nullptr, nullptr, [] { polygon_table = polygon_tables{}; }, follow_deletion, follow_stage::figure});
}  // namespace

int append_polygon_record() {
  auto& table = polygon_table.polygons;
  auto& count = table_counts.polygons_count;
  make_room(table, count + 2, count + 11);
  ++count;
  table[count] = polygon_rec{};
  return count;
}

place regular_polygon_vertex(place v0, place v1, int n, int orientation, int i) {
  // Every vertex from the first side alone, in full precision and rounded
  // once: side k is the first side turned k times through the exterior
  // angle, so that no rounding of one vertex carries into the next.
  const double turn = (orientation != 0 ? 2.0 : -2.0) * std::numbers::pi / n;
  const double dx = double(v1.x) - v0.x, dy = double(v1.y) - v0.y;
  double x = v0.x, y = v0.y;
  for (int k = 0; k < i; ++k) {
    const double c = std::cos(k * turn), s = std::sin(k * turn);
    x += dx * c - dy * s;
    y += dx * s + dy * c;
  }
  return {round_even(x), round_even(y)};
}

void regular_polygon_vertices(int n, polygon_rec& polygon) {
  if (n < 3 || n > polygon_vertex_capacity) return;
  const auto place_of = [](int point) {
    return valid_point(point) ? place{point_at(point).x, point_at(point).y} : place{};
  };
  polygon.vertex_count = n;
  polygon.places[0] = place_of(polygon.vertices[0]);
  polygon.places[1] = place_of(polygon.vertices[1]);
  for (int i = 2; i < n; ++i) {
    const place v = regular_polygon_vertex(polygon.places[0], polygon.places[1], n, polygon.orientation, i);
    polygon.places[i] = v;
    if (!valid_point(polygon.vertices[i])) continue;
    point_at(polygon.vertices[i]).x = v.x;
    point_at(polygon.vertices[i]).y = v.y;
  }
}

void insert_on_shown_line(int point, int line) {
  int position = 0;
  if (valid_line(line) && valid_point(point)) insert_point_on_line(point, line, position, -1);
}

int start_regular_polygon(int a, int b, int n, polygon_rec& polygon, int orientation) {
  const int side = draw_shown_line(a, b);
  polygon.vertex_count = n;
  polygon.orientation = orientation;
  polygon.vertices[0] = a;
  polygon.vertices[1] = b;
  polygon.places[0] = place_of(a);
  polygon.places[1] = place_of(b);
  return side;
}

int add_regular_polygon_vertex(polygon_rec& polygon, int i) {
  const place v = regular_polygon_vertex(polygon.places[0], polygon.places[1], polygon.vertex_count,
                                         polygon.orientation, i);
  const int p = new_point_at(v, freedom_constructed);
  if (p == 0) return 0;
  polygon.vertices[i] = p;
  polygon.places[i] = v;
  return p;
}

bool regular_polygon_fits(int a, int b, int n) {
  return valid_point(a) && valid_point(b) && n >= 3 && n <= polygon_vertex_capacity;
}

void paint_polygon_letters(const transform_shape_rec& shape, int colour) {
  const int n = std::min(shape.vertex_count, polygon_vertex_capacity);
  if (n <= 0) return;
  for (int i = 0; i < n; ++i) paint_point_highlighted(board(), shape.vertices[i], shape.xs[i], shape.ys[i]);
  const auto edge = [&](int i, int j) {
    paint_line_styled(board(), palette(colour), style_plain, {shape.xs[i], shape.ys[i]}, {shape.xs[j], shape.ys[j]}, 0);
  };
  for (int i = 0; i + 1 < n; ++i) edge(i, i + 1);
  if (n >= 3) edge(0, n - 1);
}

}  // namespace figure
