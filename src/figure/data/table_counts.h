// One record with the count of every table of the figure and of the fact
// base, so that the auxiliary search and the prover's passes copy or restore
// all counts in one move. A table keeps its count here, never beside itself;
// a new table adds its count as a field.
#pragma once

#include <array>

namespace figure {

struct table_counts_rec {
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
  // The problem's rows: all in use, and how many are sentences once solving
  // started (the rest are proof rows); the leading sentences applied to the
  // figure and the facts, and the conclusions registered from them.
  int problem_rows_count = 0;
  int statement_rows_count = 0;
  int applied_sentences_count = 0;
  int conclusions_count = 0;
  // The sorted registries of constructions already tried.
  int tried_constructions1_count = 0;
  int tried_constructions2_count = 0;
  int tried_constructions3_count = 0;
  int tried_constructions4_count = 0;
  int tried_constructions5_count = 0;

  bool operator==(const table_counts_rec&) const = default;
};

// The counts of tables whose records keep no layers: a level takes back
// neither those records nor their counts, so that a count never points past
// or into records that are no longer the ones it counted.
inline constexpr std::array<int table_counts_rec::*, 9> counts_without_layers{
    &table_counts_rec::problem_rows_count,         &table_counts_rec::statement_rows_count,
    &table_counts_rec::applied_sentences_count,    &table_counts_rec::conclusions_count,
    &table_counts_rec::tried_constructions1_count, &table_counts_rec::tried_constructions2_count,
    &table_counts_rec::tried_constructions3_count, &table_counts_rec::tried_constructions4_count,
    &table_counts_rec::tried_constructions5_count};

// Live count of every table.
extern table_counts_rec table_counts;
// Per table, the leading records that are not in the sorted orders yet.
extern table_counts_rec unindexed_counts;
// table_counts when the prover's current pass began, and the same copy
// from the pass before.
extern table_counts_rec round_start_counts;
extern table_counts_rec previous_round_counts;

}  // namespace figure
