// The goals of the problem's conclusions: each goal's fact kind, the fact
// that reached it (0 while it is open), and one list of entries per fact
// kind. An entry is that kind's fact data in two layers: layer 0 the goal
// in the normal form its judgement builds, so that a stored fact can be
// compared with it field by field, and layer 1 the goal as the sentence
// states it where a handler keeps that. The goal count is
// figure::table_counts.conclusions_count.
#pragma once

#include <array>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/circle_quantity_tables.h"
#include "facts/data/equations.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"

namespace facts {

constexpr int goal_capacity = 4;

// Layers kept per goal entry: the normal form and the goal as stated.
constexpr int goal_normal_layer = 0;
constexpr int goal_stated_layer = 1;

template <typename Layer>
using goal_list = std::array<std::array<Layer, 2>, goal_capacity>;

// An isosceles trapezoid to prove: its four points with the bases first
// and third, and its quadrilateral.
struct trapezoid_goal_rec {
  std::array<int, 4> points{};
  int quadrilateral = 0;

  bool operator==(const trapezoid_goal_rec&) const = default;
};

// An isosceles (right) triangle to prove: the triangle, and the order of
// the typed vertices against its ascending ones.
struct isosceles_goal_rec {
  int triangle = 0;
  int vertex_order = 0;

  bool operator==(const isosceles_goal_rec&) const = default;
};

// A parallelogram to prove, by its four vertices.
struct parallelogram_goal_rec {
  std::array<int, 4> vertices{};

  bool operator==(const parallelogram_goal_rec&) const = default;
};

// An equation to find from its two roots: each root a number (its value
// text) or a segment (its two points, the text empty).
struct roots_goal_rec {
  std::array<std::string, 2> values;
  std::array<std::array<int, 2>, 2> segments{};

  bool operator==(const roots_goal_rec&) const = default;
};

struct goal_registry_rec {
  std::array<int, goal_capacity> conclusion_kinds{};
  // Row 0: the fact that proves goal i, 0 while open; row 1: the goal
  // check's own mark.
  std::array<std::array<int, goal_capacity>, 2> conclusion_status{};
  // For a goal that is an equation (kind 254): the constant text of its
  // expression, empty when it asks for the value.
  std::array<std::string, goal_capacity> conclusion_equations{};
  // The goal's expression in the normal form the equation table keeps, so
  // that any stored equation over its terms can be compared with it; no
  // terms when the goal was filed otherwise.
  goal_list<equation_layer_rec> conclusion_equation_forms{};
  goal_list<collinear_points_layer_rec> conclusion_collinear_points{};
  goal_list<concyclic_points_layer_rec> conclusion_concyclic_points{};
  goal_list<parallel_lines_layer_rec> conclusion_parallel_lines{};
  goal_list<perpendicular_lines_layer_rec> conclusion_perpendicular_lines{};
  goal_list<segment_ratio_layer_rec> conclusion_segment_ratios{};
  goal_list<proportion_layer_rec> conclusion_proportional_segments{};
  goal_list<midpoint_layer_rec> conclusion_midpoints{};
  goal_list<triangle_pair_layer_rec> conclusion_congruent_triangles{};
  goal_list<triangle_pair_layer_rec> conclusion_similar_triangles{};
  goal_list<equal_segments_layer_rec> conclusion_equal_segments{};
  goal_list<trapezoid_goal_rec> conclusion_trapezoids{};
  goal_list<segment_length_layer_rec> conclusion_segment_lengths{};
  goal_list<segment_relation_layer_rec> conclusion_segment_relations{};
  goal_list<angle_relation_layer_rec> conclusion_angle_relations{};
  goal_list<tangent_layer_rec> conclusion_tangents{};
  goal_list<regular_polygon_layer_rec> conclusion_regular_polygons{};
  goal_list<isosceles_goal_rec> conclusion_isosceles_triangles{};
  goal_list<isosceles_goal_rec> conclusion_isosceles_right_triangles{};
  goal_list<parallelogram_goal_rec> conclusion_parallelograms{};
  goal_list<quadrilateral_class_layer_rec> conclusion_rhombi{};
  goal_list<quadrilateral_class_layer_rec> conclusion_rectangles{};
  goal_list<quadrilateral_class_layer_rec> conclusion_squares{};
  goal_list<segment_sum_layer_rec> conclusion_segment_sums{};
  goal_list<area_relation_layer_rec> conclusion_area_relations{};
  goal_list<area_layer_rec> conclusion_areas{};
  // A circle's area or circumference asked: the circle.
  goal_list<circle_quantity_layer_rec> conclusion_circle_areas{};
  goal_list<circle_quantity_layer_rec> conclusion_circle_circumferences{};
  // A sector's area asked: its outer points ascending, the centre between
  // them; no points when none of the three is a circle's centre.
  goal_list<sector_area_layer_rec> conclusion_sector_areas{};
  goal_list<triangle_perimeter_layer_rec> conclusion_triangle_perimeters{};
  goal_list<perpendicular_bisector_layer_rec> conclusion_perpendicular_bisectors{};
  goal_list<roots_goal_rec> conclusion_quadratic_roots{};
  // A vector whose value is asked: its line vector.
  std::array<int, goal_capacity> conclusion_vector_values{};
  // 1 once a conclusion about a triangle's perimeter was entered: sums of
  // equal segments on two lines are then kept as three-segment relations.
  int triangle_perimeter_asked = 0;

  bool operator==(const goal_registry_rec&) const = default;
};

extern goal_registry_rec goal_registry;

// True when goal i (0-based, below the goal count) is of `kind` and open.
bool open_goal(int i, int kind);

}  // namespace facts
