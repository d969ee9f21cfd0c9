// Fact kind codes: the byte that, with a record number, names every fact the
// prover stores, cites or shows. Some codes name figure tables or
// intermediate records instead of a fact table.
#pragma once

namespace facts {

enum fact_kind : int {
  kind_collinear_points = 1,
  kind_concyclic_points = 2,
  kind_common_angles = 3,
  kind_parallel_lines = 5,
  kind_perpendicular_lines = 6,
  kind_segment_ratios = 7,
  kind_proportional_segments = 8,
  kind_midpoints = 9,
  kind_congruent_triangles = 10,
  kind_similar_triangles = 11,
  kind_angle = 12,  // a figure angle, no fact
  kind_equal_segments = 14,
  kind_trapezoids = 20,
  kind_triangle = 24,  // a figure triangle, no fact
  kind_circumcircles = 32,
  kind_common_sides = 45,
  kind_vector_values = 46,
  kind_kind47_facts = 47,
  kind_auxiliary_element_texts = 69,
  kind_segment_relations = 70,
  kind_segment_lengths = 71,
  kind_angle_relations = 72,
  kind_arc_values = 74,
  kind_equal_arcs = 75,
  kind_tangents = 81,
  kind_segment_sums = 82,
  kind_double_segment_sums = 83,
  kind_area_relations = 84,
  kind_kind86_facts = 86,
  kind_coincidences = 87,
  kind_regular_polygons = 89,
  kind_congruence_correspondences = 94,
  kind_similarity_correspondences = 95,
  kind_kind96_facts = 96,
  kind_isosceles_triangles = 102,
  kind_isosceles_right_triangles = 103,
  kind_parallelograms = 110,
  kind_rhombi = 112,
  kind_rectangles = 113,
  kind_areas = 114,
  kind_circle_areas = 115,
  kind_sector_areas = 117,
  kind_triangle_perimeters = 118,
  kind_circle_circumferences = 119,
  kind_perpendicular_bisectors = 120,
  kind_quadrilateral = 125,  // a figure quadrilateral, no fact
  kind_auxiliary_elements = 126,
  kind_terms = 128,
  kind_trig_values = 129,
  kind_quadratic_equations = 130,
  kind_squares = 200,
  kind_equations = 254,
};

// Codes that fit in the kind byte.
constexpr int kind_code_count = 256;

}  // namespace facts
