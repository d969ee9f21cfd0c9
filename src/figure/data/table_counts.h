// One record with the count of every table of the figure and of the fact
// base, so that the auxiliary search and the prover's passes copy or restore
// all counts in one move. A table keeps its count here, never beside itself;
// a new table adds its count as a field.
#pragma once

#include <cstdint>
#include <string>

namespace figure {

// The guardian entry of a cleared record: five characters, the last "*",
// so that the proof stays hidden until the password is typed.
inline constexpr const char* guardian_locked_entry = "    *";

struct table_counts_rec {
  // What has been typed of the guardian password; a "*" in it keeps the
  // proof hidden. A cleared record holds the locked entry.
  std::string guardian_password_entry = guardian_locked_entry;
  int midpoint_candidate_recorded = 0;  // flag
  int sorted_texts_count = 0;
  int candidate_list1_count = 0;
  int candidate_list2_count = 0;
  int candidate_list3_count = 0;
  int point_quadruples_count = 0;
  int angle_relations_count = 0;
  int angles_count = 0;
  int angle_ratio_relations_count = 0;
  int right_angle_relations_count = 0;
  int known_angle_relations_count = 0;
  int circle_areas_count = 0;
  int sector_areas_count = 0;
  int areas_count = 0;
  int triangle_perimeters_count = 0;
  int arc_values_count = 0;
  int arcs_count = 0;
  int circles_count = 0;
  int relation_lines_count = 0;
  int unused_figure_count = 0;
  std::uint8_t transform_figure_kind = 0;  // kind of the figure picked for a transformation
  int common_angles_count = 0;
  int common_sides_count = 0;
  int proportional_segments_count = 0;
  int regular_polygons_count = 0;
  int equal_angle_relations_count = 0;
  int angle_list_count = 0;
  int equal_arcs_count = 0;
  int isosceles_right_triangles_count = 0;
  int isosceles_triangles_count = 0;
  int quadratic_equations_count = 0;
  int equal_segments_count = 0;
  int equations_count = 0;
  int four_value_records_count = 0;
  int concyclic_points_count = 0;
  int circumcircles_count = 0;
  int terms_count = 0;
  int angle_relations_handover_mark = 0;  // used in unindexed_counts only
  int equations_handover_mark = 0;  // used in unindexed_counts only
  int point_pair_lines_count = 0;
  int segment_relations_count = 0;
  int lines_count = 0;
  int segment_lengths_count = 0;
  int rectangles_count = 0;
  int squares_count = 0;
  int double_segment_sums_count = 0;
  int midpoints_count = 0;
  int auxiliary_elements_count = 0;
  int parallelograms_count = 0;
  int parallel_lines_count = 0;
  int points_count = 0;
  int polygons_count = 0;
  int quadrilaterals_count = 0;
  int rule20_quadruples_count = 0;
  int proportion_candidates_count = 0;
  int equal_segment_candidates_count = 0;
  int midpoint_candidates_count = 0;
  int segment_ratios_count = 0;
  int area_method_triples_count = 0;
  int rhombi_count = 0;
  int unfilled_records_count = 0;
  int line_merges_count = 0;
  int circle_circumferences_count = 0;
  int similar_triangles_count = 0;
  int kind92_facts_count = 0;
  int tangents_count = 0;
  int angle_groups_count = 0;
  int reported_facts_count = 0;  // facts announced to the user so far
  int area_relations_count = 0;
  int trig_values_count = 0;
  int three_angle_sums_count = 0;
  int kind86_facts_count = 0;
  int two_angle_sums_count = 0;
  int supplementary_angle_relations_count = 0;
  int complementary_angle_relations_count = 0;
  int two_angle_relations_count = 0;
  int angle_sum_relations_count = 0;
  int kind96_facts_count = 0;
  int trapezoids_count = 0;
  int congruent_triangles_count = 0;
  int congruence_correspondences_count = 0;
  int similarity_correspondences_count = 0;
  int triangles_count = 0;
  int collinear_points_count = 0;
  int coincidences_count = 0;
  int segment_sums_count = 0;
  int perpendicular_bisectors_count = 0;
  int perpendicular_lines_count = 0;
  int line_vectors_count = 0;
  int moving_points_count = 0;
  int registered_point_pairs_count = 0;
  int vector_values_count = 0;
  int kind47_facts_count = 0;
  // The board's measure lists and the equal-segments rows written in place
  // of circle sentences.
  int measured_segments_count = 0;
  int measured_distances_count = 0;
  int measured_angles_count = 0;
  int measured_polygons_count = 0;
  int measure_texts_count = 0;
  int equal_segment_sentences_count = 0;

  bool operator==(const table_counts_rec&) const = default;
};

// Live count of every table.
extern table_counts_rec table_counts;
// Per table, the leading records that are not in the sorted orders yet.
extern table_counts_rec unindexed_counts;
// table_counts when the prover's current pass began, and the same copy
// from the pass before.
extern table_counts_rec round_start_counts;
extern table_counts_rec previous_round_counts;

}  // namespace figure
