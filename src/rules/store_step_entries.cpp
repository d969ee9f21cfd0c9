// The steps the term, equation and triangle-pair stores take from the
// rules, filled in when the program starts.
#include "facts/tables1/triangle_pair_steps.h"
#include "facts/tables2/point_on_circle_steps.h"
#include "facts/tables2/term_steps.h"
#include "rules/area_ratio_terms.h"
#include "rules/equation_to_facts.h"
#include "rules/points_on_circle.h"
#include "rules/quantity_relations.h"
#include "rules/trig_values_store.h"
#include "rules/triangle_pairs.h"
#include "rules/vector_values.h"

namespace rules {

namespace {

bool fill_store_steps() {
  facts::term_rules.term_value_to_quantity_relation = term_value_to_quantity_relation;
  facts::term_rules.area_ratio_hand_over = area_ratio_hand_over;
  facts::term_rules.add_vector_value = [](int p, int q, const std::string& value, const facts::reason_rec& reason,
                                          int budget) { return add_vector_value({p, q, value}, reason, budget); };
  facts::term_rules.add_one_trig_value = add_one_trig_value;
  facts::term_rules.equation_to_facts = equation_to_facts;
  facts::triangle_pair_steps = {congruent_pair_by_two_angles, similar_pair_proportions,
                                compare_triangle_angle_values};
  return true;
}

const bool filled = fill_store_steps();

// The inscribed-angle rules the store of points put on circles takes.
bool fill_point_on_circle_steps() {
  facts::point_on_circle_rules.points_on_circle_consequences = points_on_circle_consequences;
  return true;
}

const bool point_on_circle_filled = fill_point_on_circle_steps();

}  // namespace

}  // namespace rules
