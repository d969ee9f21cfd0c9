/*
 * Turns a value for one quantity of a term into a fact, in the store that keeps that kind of
 * quantity, and returns that store's result.
 */
#include "rules/term_values.h"

#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_stores.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "rules/trig_values_store.h"

namespace rules {

int solve_term_value(int term, int selector, const std::string& value, const facts::reason_rec& reason, int budget) {
  if (value.find('F') != std::string::npos) return facts::result_nothing;
  const facts::quantity_rec q = facts::term_quantity(term, selector);
  // Segment lengths carry the quantity's own positions and line, so the length is set on that
  // particular segment.
  if (q.segment())
    return facts::add_segment_length({q.a, q.code, value, q.pos_a, q.pos_b, q.line}, reason, facts::budget_store_only)
        .result;
  switch (q.code) {
    case facts::quantity_triangle_area: return facts::add_triangle_area({q.a, value}, reason, budget).result;
    case facts::quantity_angle: return facts::add_angle_value(q.a, value, reason, budget).result;
    case facts::quantity_sine:
    case facts::quantity_cosine:
    case facts::quantity_tangent:
    case facts::quantity_cotangent: return add_one_trig_value(q.a, q.code, value, reason, budget);
    case facts::quantity_other_term: {
      // A local copy is passed, so whatever length_to_quantities does with its string argument
      // leaves `value` unchanged; only the reason's head goes along, with no budget.
      std::string given = value;
      return facts::length_to_quantities(q.a, 0, 0, "", "", given, 0, reason.head);
    }
    default: return facts::result_nothing;
  }
}

}  // namespace rules
