// Triangles of the figure, which facts name by number, and the facts about
// two triangles: congruent (kind 10) and similar (kind 11), each keyed by the
// two triangle numbers and the code of their vertex correspondence.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

// A triangle seen from a chosen order of its vertices: position 0 the
// vertex of the angle the view was made for, 1 and 2 a point on its first
// and second ray. Angles and side lengths (the segment-length facts of the
// side opposite each position) follow the vertices; `orientation` is the
// code of this order against the triangle's stored one.
struct triangle_view_rec {
  std::array<int, 3> vertices{};
  std::array<int, 3> vertex_angles{};
  std::array<int, 3> side_lengths{};
  int triangle = 0;
  int orientation = 0;
  int marked = 0;  // -1 when the view holds the point it was asked about

  bool operator==(const triangle_view_rec&) const = default;
};

// A triangle with what is known of its elements. Entry k of a per-vertex
// field belongs to vertex k; a side k is the side opposite vertex k; 0 is
// "none" or "unknown".
struct triangle_layer_rec {
  std::array<int, 3> vertices{};       // ascending
  std::array<int, 3> side_lines{};     // V1V2, V0V2, V1V0
  std::array<int, 3> vertex_angles{};  // angle numbers, never negative
  std::array<int, 3> side_lengths{};   // segment-length facts of the sides
  std::array<int, 3> side_midpoints{}; // midpoint facts of the sides
  // The facts that give the ratio of the two sides at a vertex: one fact,
  // or two length facts (the second kind 0 when one fact gives it).
  std::array<std::array<premise_rec, 2>, 3> ratio_premises{};
  std::array<int, 3> altitude_facts{};      // perpendicular facts
  std::array<int, 3> bisector_relations{};  // angle relations
  std::array<int, 3> altitudes{};  // lines through the vertex
  std::array<int, 3> bisectors{};
  std::array<int, 3> medians{};
  int incentre = 0;
  int orthocentre = 0;
  int centroid = 0;
  // |Vk V(k+1)| / |Vk V(k+2)| as a value string, "" unknown; every reader
  // and writer keeps this direction.
  std::array<std::string, 3> side_ratio_texts{};
  int right_vertex = -1;  // vertex of the right angle, -1 none
  // The trigonometric-values fact (kind 129) of each angle; 0 none.
  std::array<int, 3> angle_trig{};
  // 1 once the Pythagorean equation whose constant is the square of the
  // side opposite vertex k is stored for the triangle.
  std::array<int, 3> pythagoras_marks{};
  std::string perimeter;  // "" unknown
  reason_head_rec perimeter_premises;  // only its premises are kept
  int elements_mark = 0;  // -1 while the triangle rules have yet to run on it
  int regular_polygon = 0;  // the regular polygon among whose vertices it lies, 0 none
  std::string area;          // "" unknown
  int area_record = 0;       // its record in the areas, 0 none
  reason_head_rec head;        // its sort slots keep the three orders
  premise_rec origin_premise;  // the first premise of the reason it was added with

  bool operator==(const triangle_layer_rec&) const = default;
};

struct triangle_pair_layer_rec {
  std::array<int, 2> triangles{};  // smaller first
  int code = 0;                    // maps the first's vertices onto the second's
  reason_head_rec head;

  bool operator==(const triangle_pair_layer_rec&) const = default;
};

struct triangle_tables {
  std::vector<fact_rec<triangle_layer_rec>> triangles = std::vector<fact_rec<triangle_layer_rec>>(1);
  std::vector<fact_rec<triangle_pair_layer_rec>> congruent_triangles =
      std::vector<fact_rec<triangle_pair_layer_rec>>(1);
  std::vector<fact_rec<triangle_pair_layer_rec>> similar_triangles = std::vector<fact_rec<triangle_pair_layer_rec>>(1);

  bool operator==(const triangle_tables&) const = default;
};

extern triangle_tables triangle_data;

struct triangles_traits {
  using layer = triangle_layer_rec;
  static constexpr int kind = kind_triangle;
  static constexpr const char* name = "triangles";
  static constexpr int orders = 3;
  static constexpr unsigned searched = 0b111u;
  static constexpr bool columns_kept_apart = true;
  static auto& records() { return triangle_data.triangles; }
  static int& count() { return figure::table_counts.triangles_count; }
  static int& unindexed() { return figure::unindexed_counts.triangles_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.triangles_count; }
  static auto key(const layer& r, int order) {
    const auto& v = r.vertices;
    return std::tuple(v[order % 3], v[(order + 1) % 3], v[(order + 2) % 3]);
  }
  static search_start start(int) { return {unindexed() + 1, true}; }
  static constexpr figure::part_kind part = figure::part_kind::triangle;
  // A triangle goes with a vertex or with an angle at it; the lines and
  // centres found for it are only noted, and the facts it keeps by number
  // are forgotten when they go.
  static void references(layer& r, record_walk& walk) {
    walk.points(r.vertices);
    walk.parts(figure::part_kind::angle, r.vertex_angles);
    walk.noted_lines(r.side_lines);
    walk.noted_lines(r.altitudes);
    walk.noted_lines(r.bisectors);
    walk.noted_lines(r.medians);
    for (int* centre : {&r.incentre, &r.orthocentre, &r.centroid}) walk.noted(figure::element_kind::point, *centre);
    for (int k = 0; k < 3; ++k) {
      walk.kept_fact(kind_segment_lengths, r.side_lengths[k]);
      walk.kept_fact(kind_midpoints, r.side_midpoints[k]);
      for (auto& premise : r.ratio_premises[k]) walk.kept_fact(premise);
      walk.kept_fact(kind_perpendicular_lines, r.altitude_facts[k]);
      walk.kept_fact(kind_angle_relations, r.bisector_relations[k]);
      walk.kept_fact(kind_trig_values, r.angle_trig[k]);
    }
    walk.kept_fact(kind_regular_polygons, r.regular_polygon);
    walk.kept_fact(kind_areas, r.area_record);
  }
};

// Congruent and similar triangles share their key and orders; the kind
// picks the table.
template <int Kind>
struct triangle_pairs_traits {
  using layer = triangle_pair_layer_rec;
  static constexpr int kind = Kind;
  static constexpr const char* name =
      Kind == kind_congruent_triangles ? "congruent_triangles" : "similar_triangles";
  static constexpr int orders = 2;
  static constexpr unsigned searched = 0b11u;
  static auto& records() {
    return Kind == kind_congruent_triangles ? triangle_data.congruent_triangles
                                                   : triangle_data.similar_triangles;
  }
  static int& count() {
    return Kind == kind_congruent_triangles ? figure::table_counts.congruent_triangles_count
                                                   : figure::table_counts.similar_triangles_count;
  }
  static int& unindexed() {
    return Kind == kind_congruent_triangles ? figure::unindexed_counts.congruent_triangles_count
                                                   : figure::unindexed_counts.similar_triangles_count;
  }
  static int count_in(const figure::table_counts_rec& c) {
    return Kind == kind_congruent_triangles ? c.congruent_triangles_count : c.similar_triangles_count;
  }
  static auto key(const layer& r, int order) {
    return order == 0 ? std::tuple(r.triangles[0], r.triangles[1], r.code) : std::tuple(r.triangles[1], r.triangles[0], r.code);
  }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, true}; }
  static void references(layer& r, record_walk& walk) { walk.parts(figure::part_kind::triangle, r.triangles); }
};

using congruent_triangles_traits = triangle_pairs_traits<kind_congruent_triangles>;
using similar_triangles_traits = triangle_pairs_traits<kind_similar_triangles>;
using triangles_table = fact_table_of<triangles_traits>;
using congruent_triangles_table = fact_table_of<congruent_triangles_traits>;
using similar_triangles_table = fact_table_of<similar_triangles_traits>;

}  // namespace facts

namespace facts {

// Adds the triangle a, b, c with what the stored facts tell of its sides,
// medians, bisectors and altitudes, and, while their theorems are
// selected, the incentre, centroid and orthocentre where two of those
// lines meet, storing the third bisector or the third side's midpoint
// they give; the triangle theorems then run on what it knows. `scratch`
// takes the
// key from order_triangle_vertices when all three points are above 0 (a
// caller passing a point 0 fills it and `code` itself) and the record's
// live layer on return. `number` comes in 0, or as the position in order 0
// after which a caller that searched already files the triangle; it leaves
// as the triangle. `angles` receive the angles in the caller's order. 0
// when the triangle exists (its number and angles given) or the points
// form none, 1 when it was added, or the result above 1 of a store it
// called (the triangle is added all the same).
int add_triangle(int a, int b, int c, triangle_layer_rec& scratch, int& number, std::array<int, 3>& angles, int& code,
                 const reason_rec& reason, int budget);

// The vertices, angles and side-length facts of triangle t in the order of a
// caller who named it with `code`, with the vertices' indices; each side
// becomes the larger of the value passed in and the stored one. An unknown
// code leaves them unchanged.
void triangle_parts_by_case(int t, int code, std::array<int, 3>& vertices, std::array<int, 3>& angles,
                            std::array<int, 3>& sides, std::array<int, 3>& indices);

}  // namespace facts
