#include "figure/polygons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "facts/tables1/perpendicular_lines_store.h"
#include "facts/tables1/store_skeleton.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/data/table_growth.h"
#include "figure/predicates.h"
#include "statement/point_names.h"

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

namespace {

void insert_shown(int point, int line) {
  int position = 0;
  if (valid_line(line) && valid_point(point)) insert_point_on_line(point, line, position, -1);
}

// Starts the polygon on side ab; the side's line, 0 when it cannot be drawn.
int start_polygon(int a, int b, int n, polygon_rec& polygon, int orientation) {
  const int side = draw_shown_line(a, b);
  polygon.vertex_count = n;
  polygon.orientation = orientation;
  polygon.vertices[0] = a;
  polygon.vertices[1] = b;
  polygon.places[0] = place_of(a);
  polygon.places[1] = place_of(b);
  return side;
}

// Vertex i as a new constructed point placed by the next-vertex rule; 0
// when the point table is full.
int add_vertex(polygon_rec& polygon, int i) {
  const place v = regular_polygon_vertex(polygon.places[0], polygon.places[1], polygon.vertex_count,
                                         polygon.orientation, i);
  const int p = new_point_at(v, freedom_constructed);
  if (p == 0) return 0;
  polygon.vertices[i] = p;
  polygon.places[i] = v;
  return p;
}

bool fits(int a, int b, int n) {
  return valid_point(a) && valid_point(b) && n >= 3 && n <= polygon_vertex_capacity;
}

}  // namespace

int draw_regular_polygon(int a, int b, int n, polygon_rec& polygon, int orientation,
                         statement::sentence_rec& sentence) {
  if (!fits(a, b, n) || n > statement::sentence_slot_count) return 0;
  const int side = start_polygon(a, b, n, polygon, orientation);
  for (int i = 2; i < n; ++i) {
    const int p = add_vertex(polygon, i);
    if (p == 0) return 0;
    sentence.slots[i] = p;
    const char32_t letter = sentence.letters[i];
    point_at(p).name = (letter >= U'A' && letter <= U'Z') ? std::string(1, char(letter)) : std::string();
    paint_point(board(), point_at(p));
  }
  for (int i = 1; i < n; ++i) draw_shown_line(polygon.vertices[i], polygon.vertices[(i + 1) % n]);
  if (n == 4 && valid_line(side)) {
    const int v0 = polygon.vertices[0], v1 = polygon.vertices[1];
    for (int p = 1; p <= table_counts.points_count; ++p) {
      if (p == v0 || p == v1) continue;
      int pa = 0, pb = 0;
      const int through_v0 = search_line_with_two_points(p, v0, pa, pb, 0);
      if (valid_line(through_v0) && line_at(through_v0).perpendiculars.contains(side)) {
        insert_shown(polygon.vertices[3], draw_shown_line(v0, p));
        continue;
      }
      const int through_v1 = search_line_with_two_points(p, v1, pa, pb, 0);
      if (valid_line(through_v1) && line_at(through_v1).perpendiculars.contains(side))
        insert_shown(polygon.vertices[2], draw_shown_line(v1, p));
    }
  }
  return 0;
}

void draw_regular_polygon_interactive(int a, int b, int n, polygon_rec& polygon, int orientation,
                                      int origin, int given_row) {
  if (!fits(a, b, n)) return;
  const int side = start_polygon(a, b, n, polygon, orientation);
  polygon.origin = origin;
  for (int i = 2; i < n; ++i) {
    const int p = add_vertex(polygon, i);
    if (p == 0) return;
    statement::give_point_name(p);
    paint_point(board(), point_at(p));
  }
  if (n == 4 && origin == -1 && valid_line(side)) {
    const auto perpendiculars = line_at(side).perpendiculars;
    for (int k = 1; k <= perpendiculars.count; ++k) {
      const int line = perpendiculars.at(k);
      int pa = 0, pb = 0;
      const int shared = common_point_of_lines(line, side, pa, pb);
      if (shared == polygon.vertices[0]) insert_shown(polygon.vertices[3], line);
      if (shared == polygon.vertices[1]) insert_shown(polygon.vertices[2], line);
    }
  }
  std::array<int, polygon_vertex_capacity> sides{};
  for (int i = 0; i < n; ++i) sides[i] = draw_shown_line(polygon.vertices[i], polygon.vertices[(i + 1) % n]);
  if (n != 4 || given_row <= 0) return;
  // The square's right angles are given facts of the row that states it.
  for (const auto& [first, second] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{0, 3}}) {
    facts::reason_rec reason;
    reason.tail.step_number = -given_row;
    facts::add_perpendicular_lines({sides[first], sides[second]}, reason, facts::budget_store_only);
  }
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
