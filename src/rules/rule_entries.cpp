// The rules that run after a new fact of each kind, in the order they run.
// The stores sit below the rules and never name them: each store's
// description leaves its rule list empty, and this table fills it when the
// program starts. A new rule takes its place in its store's row.
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/arc_stores.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/tangent_store.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/area_relations.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/collinear_points.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "facts/stores/trapezoid_store.h"
#include "rules/angle_value_rules.h"
#include "rules/area_of_figure.h"
#include "rules/area_relation_rules.h"
#include "rules/collinear_transitivity.h"
#include "rules/concyclic_points_consequences.h"
#include "rules/equal_angles_consequences.h"
#include "rules/equal_angles_of_a_triangle.h"
#include "rules/equal_arcs_consequences.h"
#include "rules/equal_chords_arcs.h"
#include "rules/equal_segment_rules.h"
#include "rules/length_rules.h"
#include "rules/midpoint_halves.h"
#include "rules/parallel_consequences.h"
#include "rules/parallelogram_consequences.h"
#include "rules/perimeters_from_sides.h"
#include "rules/perpendicular_consequences.h"
#include "rules/proportion_consequences.h"
#include "rules/quadrilateral_class_properties.h"
#include "rules/rectangle_properties.h"
#include "rules/regular_polygon_consequences.h"
#include "rules/square_consequences.h"
#include "rules/tangent_consequences.h"
#include "rules/trapezoid_bases_and_heights.h"
#include "rules/trapezoid_consequences.h"
#include "rules/triangle_area_consequences.h"
#include "rules/triangle_pair_consequences.h"

namespace rules {

namespace {

// Each assignment replaces the store's whole list, so a store assigned twice keeps only its last
// list. The true result exists only so that the call can initialize `filled` below.
bool fill_rule_lists() {
  // Segments and their measures.
  facts::segment_length_store().rules = {length_rule_step};
  facts::midpoint_store().rules = {midpoint_rule_step};
  facts::equal_segments_store().rules = {equal_segments_rule_step};
  facts::segment_ratio_store().rules = {ratio_rule_step};
  facts::proportion_store().rules = {proportion_rule_step};
  // rules and after_report are separate fields, so this store also keeps the after-report step set
  // below.
  facts::segment_sum_store().rules = {sum_of_trapezoid_bases};

  // Angles and lines.
  facts::angle_relation_store().rules = {equal_angles_of_a_triangle, angle_size_rule_step, angle_sum_rule_step,
                                         equal_angles_rule_step};
  // The perpendicular store gets both kinds: perpendicular_consequences as its rule and
  // heights_of_trapezoids as its after-report step.
  facts::parallel_lines_store().rules = {parallel_consequences};
  facts::perpendicular_lines_store().rules = {perpendicular_consequences};
  facts::collinear_points_store().rules = {collinear_transitivity};

  // Triangles, quadrilaterals and polygons.
  facts::congruent_triangles_store().rules = {congruence_consequences};
  facts::similar_triangles_store().rules = {equilateral_transfer, similarity_consequences,
                                            sides_from_area_ratio, measures_through_ratio};
  facts::triangle_area_store().rules = {area_consequences};
  facts::area_relation_store().rules = {areas_from_relation, area_relation_ratios};
  // parallelogram_consequences takes only the record and the budget, so this lambda fits it to the
  // rule signature, drops the reason and passes the budget through by reference.
  facts::parallelogram_store().rules = {[](int record, const facts::reason_rec&, int& budget) {
    return parallelogram_consequences(record, budget);
  }};
  facts::rectangle_store().rules = {rectangle_properties};
  // The rhombus store and the rhombus-mark store run the same function, rhombus_properties.
  facts::rhombus_store().rules = {rhombus_properties};
  facts::rhombus_mark_store().rules = {rhombus_properties};
  facts::trapezoid_store().rules = {trapezoid_consequences};
  facts::regular_polygon_store().rules = {regular_polygon_consequences};

  // Circles.
  facts::concyclic_points_store().rules = {opposite_angles_supplementary, equal_angles_on_a_chord,
                                           equal_arcs_over_equal_chords, intersecting_chords};
  facts::equal_arcs_store().rules = {equal_arcs_consequences};
  facts::tangent_store().rules = {tangent_consequences};

  // The steps a store runs once a new fact is reported or expanded.
  facts::segment_sum_store().after_report = perimeter_of_two_sides;
  facts::segment_relation_store().after_report = perimeter_of_sides;
  facts::perpendicular_lines_store().after_report = heights_of_trapezoids;
  // own_expansion is a single step, not a list; expand_stored_square reads the stored square's
  // corners and calls square_consequences with a budget of 1.
  facts::triangle_area_store().own_expansion = expand_area_record;
  facts::square_store().own_expansion = expand_stored_square;
  return true;
}

// Its initialization during the dynamic initialization of this translation unit is what calls
// fill_rule_lists, once; the value itself is not read here.
const bool filled = fill_rule_lists();

}  // namespace

}  // namespace rules
