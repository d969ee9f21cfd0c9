#include "facts/data/goal_registry.h"

#include <array>

#include "figure/data/registry.h"

namespace facts {

goal_registry_rec goal_registry;

namespace {

template <typename Traits, typename Layer>
void follow(goal_list<Layer>& goals, const figure::deleted_element& gone) {
  for (auto& layers : goals)
    for (auto& layer : layers) {
      record_walk walk(gone);
      Traits::references(layer, walk);
    }
}

// The goals follow the renumbering; a goal naming the deleted element
// names 0 there and can no longer be reached. Goals about angles,
// triangles and quadrilaterals name parts, which keep their numbers.
void follow_deletion(const figure::deleted_element& gone) {
  auto& g = goal_registry;
  follow<collinear_points_traits>(g.conclusion_collinear_points, gone);
  follow<concyclic_points_traits>(g.conclusion_concyclic_points, gone);
  follow<parallel_lines_traits>(g.conclusion_parallel_lines, gone);
  follow<perpendicular_lines_traits>(g.conclusion_perpendicular_lines, gone);
  follow<segment_ratios_traits>(g.conclusion_segment_ratios, gone);
  follow<proportional_segments_traits>(g.conclusion_proportional_segments, gone);
  follow<midpoints_traits>(g.conclusion_midpoints, gone);
  follow<equal_segments_traits>(g.conclusion_equal_segments, gone);
  follow<segment_lengths_traits>(g.conclusion_segment_lengths, gone);
  follow<segment_relations_traits>(g.conclusion_segment_relations, gone);
  follow<tangents_traits>(g.conclusion_tangents, gone);
  follow<regular_polygons_traits>(g.conclusion_regular_polygons, gone);
  follow<segment_sums_traits>(g.conclusion_segment_sums, gone);
  follow<perpendicular_bisectors_traits>(g.conclusion_perpendicular_bisectors, gone);
  follow<circle_areas_traits>(g.conclusion_circle_areas, gone);
  follow<circle_circumferences_traits>(g.conclusion_circle_circumferences, gone);
  follow<sector_areas_traits>(g.conclusion_sector_areas, gone);
  follow<equations_traits>(g.conclusion_equation_forms, gone);
  for (auto& layers : g.conclusion_trapezoids)
    for (auto& goal : layers)
      for (int& point : goal.points) point = gone.follow(figure::element_kind::point, point);
  for (auto& layers : g.conclusion_parallelograms)
    for (auto& goal : layers)
      for (int& point : goal.vertices) point = gone.follow(figure::element_kind::point, point);
  for (auto& layers : g.conclusion_quadratic_roots)
    for (auto& goal : layers)
      for (auto& segment : goal.segments)
        for (int& point : segment) point = gone.follow(figure::element_kind::point, point);
  for (int& vector : g.conclusion_vector_values)
    if (figure::part_gone(figure::part_kind::line_vector, vector)) vector = 0;
}

// A conclusion reached by a fact the deletion took is open again.
void forget_taken_facts() {
  for (auto& status : goal_registry.conclusion_status)
    for (int i = 0; i < goal_capacity; ++i)
      if (figure::fact_taken(goal_registry.conclusion_kinds[i], status[i])) status[i] = 0;
}

// The goals as each auxiliary level found them. A trial's line merges
// rewrite the goals' lines; a taken-back trial must leave them naming the
// lines they named before it, not numbers the next trial gives new lines.
std::array<goal_registry_rec, figure::layer_count> saved_goals;

const bool registered = figure::register_table(
    {"goal_registry", [](int layer) { saved_goals[layer] = goal_registry; },
     [](int layer, const figure::table_counts_rec&) { goal_registry = saved_goals[layer]; },
     [] { goal_registry = goal_registry_rec{}; }, follow_deletion, figure::follow_stage::records, forget_taken_facts});

}  // namespace

bool open_goal(int i, int kind) {
  if (i < 0 || i >= figure::table_counts.conclusions_count || i >= goal_capacity) return false;
  return goal_registry.conclusion_kinds[i] == kind && goal_registry.conclusion_status[0][i] == 0;
}

}  // namespace facts
