// Regular polygons (kind 89) and four concyclic points (kind 2): facts
// about point sets read round a circle.
#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

constexpr int regular_polygon_vertex_capacity = 16;
// Triangles, squares, pentagons and hexagons are the regular polygons kept.
constexpr int max_regular_polygon_vertices = 6;

struct regular_polygon_layer_rec {
  // From the smallest vertex round the polygon, the second smaller than the
  // last; 0 after the last vertex.
  std::array<int, regular_polygon_vertex_capacity> vertices{};
  // A square's side lines, side k from vertex k; 0 for other polygons.
  std::array<int, regular_polygon_vertex_capacity> side_lines{};
  int vertex_count = 0;
  int triangle = 0;  // a triangle's record
  reason_head_rec head;

  bool operator==(const regular_polygon_layer_rec&) const = default;
};

struct concyclic_points_layer_rec {
  int circle = 0;                      // the circle through the four
  std::array<int, 4> points{};         // in convex order from the smallest
  std::array<int, 4> vertex_angles{};  // at each point, between its neighbours
  std::array<int, 4> side_lengths{};   // length records of the four sides, 0 unknown
  reason_head_rec head;

  bool operator==(const concyclic_points_layer_rec&) const = default;
};

struct polygon_fact_tables {
  std::vector<fact_rec<regular_polygon_layer_rec>> regular_polygons = std::vector<fact_rec<regular_polygon_layer_rec>>(1);
  std::vector<fact_rec<concyclic_points_layer_rec>> concyclic_points =
      std::vector<fact_rec<concyclic_points_layer_rec>>(1);

  bool operator==(const polygon_fact_tables&) const = default;
};

extern polygon_fact_tables polygon_facts;

struct regular_polygons_traits {
  using layer = regular_polygon_layer_rec;
  static constexpr int kind = kind_regular_polygons;
  static constexpr const char* name = "regular_polygons";
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return polygon_facts.regular_polygons; }
  static int& count() { return figure::table_counts.regular_polygons_count; }
  static int& unindexed() { return figure::unindexed_counts.regular_polygons_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.regular_polygons_count; }
  static auto key(const layer& r, int) {
    const auto& v = r.vertices;
    return std::tuple(v[0], v[1], v[2], v[3], v[4], v[5]);
  }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) {
    walk.points(r.vertices);
    walk.noted_lines(r.side_lines);
    walk.part(figure::part_kind::triangle, r.triangle);
  }
};

struct concyclic_points_traits {
  using layer = concyclic_points_layer_rec;
  static constexpr int kind = kind_concyclic_points;
  static constexpr const char* name = "concyclic_points";
  static constexpr int orders = 6;
  static constexpr unsigned searched = 0b111111u;
  static auto& records() { return polygon_facts.concyclic_points; }
  static int& count() { return figure::table_counts.concyclic_points_count; }
  static int& unindexed() { return figure::unindexed_counts.concyclic_points_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.concyclic_points_count; }
  static auto key(const layer& r, int order) {
    const auto& p = r.points;
    if (order == 4) return std::tuple(p[0], p[2], p[3], p[1]);
    if (order == 5) return std::tuple(p[0], p[1], p[3], p[2]);
    return std::tuple(p[order % 4], p[(order + 1) % 4], p[(order + 2) % 4], p[(order + 3) % 4]);
  }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) {
    walk.circle(r.circle);
    walk.points(r.points);
    walk.parts(figure::part_kind::angle, r.vertex_angles);
    for (int& length : r.side_lengths) walk.kept_fact(kind_segment_lengths, length);
  }
};

using regular_polygons_table = fact_table_of<regular_polygons_traits>;
using concyclic_points_table = fact_table_of<concyclic_points_traits>;

}  // namespace facts
