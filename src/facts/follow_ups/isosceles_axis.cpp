/*
 * Stores the consequences of an equilateral triangle's axis under the isosceles equal-lines rule.
 * With apex b, side ac and midpoint d, it stores AC ⊥ BD, the angles at D as 90, and the angles at
 * B as 30. Each store stops the work if its result exceeds result_stored.
 */
#include "facts/follow_ups/isosceles_axis.h"

#include <array>
#include <cstdlib>
#include <string>

#include "facts/stores/angle_relation_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/lines.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

using figure::line_through;

}  // namespace

int apply_isosceles_axis_rule(int a, int b, int c, int d, const reason_rec& given, int budget) {
  // An exhausted budget or an unselected rule stores nothing.
  if (budget == budget_nothing || !resources::rule_selected(resources::rule_isosceles_equal_lines))
    return result_nothing;
  reason_rec reason = given;
  reason.head.rule = resources::rule_isosceles_equal_lines;
  const int side = line_through(a, c), axis = line_through(b, d);
  int result = result_nothing;
  // The perpendicular is skipped unless both lines exist in the figure.
  if (side > 0 && axis > 0) {
    result = add_perpendicular_lines({side, axis}, reason, budget).result;
    if (result > result_stored) return result;
  }
  struct angle_size {
    int p, vertex, q;
    const char* size;
  };
  // The absolute angle number is used, and an angle the figure lacks (0) is skipped.
  for (const auto& [p, vertex, q, size] : {angle_size{a, d, b, "90"}, angle_size{c, d, b, "90"},
                                           angle_size{a, b, d, "30"}, angle_size{c, b, d, "30"}}) {
    std::string text;
    const int angle = std::abs(figure::angle_number(p, vertex, q, text, 0));
    if (angle == 0) continue;
    // The result of the last store is returned, or result_nothing when every angle was skipped.
    result = add_angle_value(angle, size, reason, budget).result;
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace facts
