// The steps the stores (terms, equations, triangle pairs, angle relations,
// areas, points put on circles) and the triangle dispatch take from the
// rules, filled in when the program starts.
#include "facts/stores/angle_relation_steps.h"
#include "facts/stores/triangle_pair_steps.h"
#include "facts/stores/area_steps.h"
#include "facts/stores/point_on_circle_steps.h"
#include "facts/stores/term_steps.h"
#include "facts/stores/triangle_dispatch_steps.h"
#include "rules/angle_elimination.h"
#include "rules/area_method.h"
#include "rules/area_of_figure.h"
#include "rules/area_ratio_terms.h"
#include "rules/equation_to_facts.h"
#include "rules/points_on_circle.h"
#include "rules/product_of_sides.h"
#include "rules/quantity_relations.h"
#include "rules/right_triangle_consequences.h"
#include "rules/trig_values_store.h"
#include "rules/triangle_drivers.h"
#include "rules/triangle_pairs.h"
#include "rules/triangle_theorems.h"
#include "rules/vector_values.h"

namespace rules {

namespace {

// Repacks an angle relation into the term form eliminate_common_angle reads: its three angle
// numbers, then its coefficients, then its value.
angle_terms_rec relation_terms(const facts::angle_relation_layer_rec& r) {
  return {{r.angle1, r.angle2, r.angle3}, r.coefficients, r.value};
}

// Points each store's hook entry at the rule function that serves it, so the stores reach the
// rules through these entries; returning true lets the call initialise the constant below.
bool fill_store_steps() {
  facts::term_rules.term_value_to_quantity_relation = term_value_to_quantity_relation;
  facts::term_rules.area_ratio_hand_over = area_ratio_hand_over;
  // The store hands over the two points and the value separately; the lambda bundles them into the
  // one record add_vector_value takes and passes reason and budget through unchanged.
  facts::term_rules.add_vector_value = [](int p, int q, const std::string& value, const facts::reason_rec& reason,
                                          int budget) { return add_vector_value({p, q, value}, reason, budget); };
  facts::term_rules.add_one_trig_value = add_one_trig_value;
  facts::term_rules.equation_to_facts = equation_to_facts;
  // Brace lists fill members in declaration order, so the order of the functions here and in the
  // area and triangle lists below must follow the members of those hook records.
  facts::triangle_pair_steps = {congruent_pair_by_two_angles, similar_pair_proportions,
                                compare_triangle_angle_values};
  facts::angle_relation_rules.eliminate_common_angle = [](int record, const facts::angle_relation_layer_rec& stored,
                                                          const facts::angle_relation_layer_rec& relation,
                                                          const facts::reason_head_rec& premises) {
    // The relation already stored goes in as the first term list and the incoming one as the
    // second; the premises pass on unchanged.
    return eliminate_common_angle(record, 0, relation_terms(stored), relation_terms(relation), premises);
  };
  facts::area_rules = {triangle_area_relation_rules, product_of_sides_from_area, add_area_of_figure};
  facts::triangle_rules = {triangle_driver_midline_median, triangle_driver_area_orthocentre,
                           triangle_driver_angle_bisector,  triangle_driver_isosceles_special,
                           triangle_driver_lengths,         triangle_driver_side_ratio,
                           apply_cosine_law,                right_triangle_consequences};
  facts::point_on_circle_rules.points_on_circle_consequences = points_on_circle_consequences;
  return true;
}

// Initialising this constant runs fill_store_steps during static initialisation, so no explicit
// call is needed; the hooks hold these functions only once this file's initialisers have run.
const bool filled = fill_store_steps();

}  // namespace

}  // namespace rules
