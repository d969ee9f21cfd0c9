/*
 * Stores angle facts for three points on a circle, and the perpendicular at a chord's end, each
 * with budget_store_only. Angles are taken signed, so the sign tells whether the vertex and the
 * centre lie on the same side of chord ac.
 */
#include "rules/circle_rules.h"

#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "figure/circles.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

// The signed angle pqr (by the turn of its arms), 0 when there is none.
int signed_angle(int p, int q, int r) {
  std::string text;
  return figure::angle_number(p, q, r, text, 0);
}

using figure::line_through;

// The stored collinearity of a, o and c, 0 when none.
int stored_diameter(int a, int o, int c) {
  int record = 0, position = facts::position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
  std::array<int, 2> positions{};
  facts::reason_head_rec unused;
  // Only a judgement of -1 is read as a stored collinearity; any other answer gives 0.
  if (facts::judge_collinear_points(a, o, c, record, position, positions, line, unused, p1, p2, p3) != -1) return 0;
  return record;
}

}  // namespace

int inscribed_angle_rules(int a, int b, int c, int circle) {
  if (!figure::valid_circle(circle)) return 0;
  const int o = figure::circle_at(circle).centre;
  const int e = signed_angle(a, b, c);
  const int g = o > 0 ? signed_angle(a, o, c) : 0;
  // A circle with no centre point, or no angle abc, gives nothing.
  if (o <= 0 || e == 0) return 0;
  facts::reason_rec reason;
  if (resources::rule(resources::rule_angle_in_semicircle).selected == 1) {
    const int diameter = stored_diameter(a, o, c);
    if (diameter > 0) {
      facts::add_premise(facts::kind_collinear_points, diameter, 0, 0, reason.head);
      reason.head.rule = resources::rule_angle_in_semicircle;
      // The right angle is stored first; only when that does not stop the search is the
      // perpendicularity of ab and cb stored as well.
      const int result = facts::add_angle_value(std::abs(e), "90", reason, facts::budget_store_only).result;
      if (result > facts::result_stored) return result;
      return facts::add_perpendicular_lines({line_through(a, b), line_through(c, b)}, reason, facts::budget_store_only)
          .result;
    }
  }
  // A diameter without its theorem makes no central angle.
  if (g == 0) return 0;
  // Example: abc = 30 and aOc = 60 with the same sign give 2·30 − 60 = 0; abc = 150 with the other
  // sign gives 2·150 + 60 = 360.
  const bool same_side = (e > 0 && g > 0) || (e < 0 && g < 0);
  const facts::angle_relation_operands central =
      same_side ? facts::angle_relation_operands{{std::abs(e), std::abs(g), 0}, {"2", "-1", "0"}, "0"}
                : facts::angle_relation_operands{{std::abs(e), std::abs(g), 0}, {"2", "1", "0"}, "360"};
  return facts::add_angle_relation(central, reason, facts::budget_store_only).result;
}

int perpendicular_to_radius_at_point(int a, int b, int line_c, int line_d, int line_e,
                                     const facts::reason_rec& reason) {
  const int x = figure::common_point_of_lines(line_c, line_d);
  // X must differ from a and b so that a, b and X can fix one circle.
  if (x <= 0 || x == a || x == b) return facts::result_nothing;
  const int circle = figure::circle_holding_three_points(a, b, x);
  if (circle <= 0) return facts::result_nothing;
  const int o = figure::circle_at(circle).centre;
  // The radius Oa needs a centre that is a point other than a.
  if (!figure::valid_point(o) || o == a) return facts::result_nothing;
  return facts::add_perpendicular_lines({line_e, line_through(o, a)}, reason, facts::budget_store_only).result;
}

}  // namespace rules
