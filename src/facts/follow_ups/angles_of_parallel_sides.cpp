/*
 * Derives angle facts from two pairs of lines that are parallel or perpendicular: a with b, and c
 * with d. The angle between a and c is compared with the angle between b and d. The angle between
 * a and d is compared with the angle between b and c. Each comparison is made at the points where
 * those lines meet. Every choice of line ends is tried, and each is stored as an equality or as a
 * pair summing to 180, through add_angle_relation. The first store whose result is above
 * result_stored ends the walk.
 */
#include "facts/follow_ups/angles_of_parallel_sides.h"

#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {


// Index 0 picks end1; any other index picks end2.
int end_of(int line, int index) {
  const auto& l = figure::line_at(line);
  return index == 0 ? l.end1 : l.end2;
}

// An arm point on the vertex gives 0, which callers read as no angle. Otherwise the signed number
// comes back, and only its sign and absolute value are used.
int signed_angle(int p, int vertex, int q) {
  if (p == vertex || q == vertex) return 0;
  std::string text;
  return figure::angle_number(p, vertex, q, text, 0);
}

}  // namespace

int apply_parallel_perpendicular_sides_rules(int a, int b, int c, int d, const reason_rec& given, int kind,
                                             int budget) {
  const bool parallel = kind == kind_parallel_lines;
  const bool perpendicular = kind == kind_perpendicular_lines;
  // Only kinds 5 and 6 with their rule selected go on; every other case returns result_nothing.
  if (!(parallel && resources::rule_selected(resources::rule_parallel_sides)) &&
      !(perpendicular && resources::rule_selected(resources::rule_perpendicular_sides_angles)))
    return result_nothing;
  reason_rec reason = given;
  // The copy takes the rule, so the caller's reason keeps its own.
  reason.head.rule = parallel ? resources::rule_parallel_sides : resources::rule_perpendicular_sides_angles;
  int result = result_nothing;
  // The angle at a∩s1 between a and s1 against the one at b∩s2 between b
  // and s2, where s1 and s2 are c and d, then d and c.
  for (const auto& [s1, s2] : {std::array{c, d}, std::array{d, c}}) {
    const int o1 = figure::common_point_of_lines(a, s1), o2 = figure::common_point_of_lines(b, s2);
    // Lines with no common figure point (0 or less) give no vertex, so this matching is skipped.
    if (o1 <= 0 || o2 <= 0) continue;
    for (int ia = 0; ia < 2; ++ia)
      for (int ib = 0; ib < 2; ++ib)
        for (int i1 = 0; i1 < 2; ++i1)
          for (int i2 = 0; i2 < 2; ++i2) {
            // Across perpendiculars the point taken on c is the other end
            // than the one its correspondence compares.
            const int on_s1 = perpendicular && s1 == c ? end_of(s1, 1 - i1) : end_of(s1, i1);
            const int on_s2 = perpendicular && s2 == c ? end_of(s2, 1 - i2) : end_of(s2, i2);
            const int angle1 = signed_angle(end_of(a, ia), o1, on_s1);
            const int angle2 = signed_angle(end_of(b, ib), o2, on_s2);
            if (angle1 == 0 || angle2 == 0) continue;
            // Same signs with ends matched alike on both pairs give angle1 − angle2 = 0. Opposite
            // signs with exactly one pair crossed give angle1 + angle2 = 180. For example, ia=0,
            // ib=0, i1=0, i2=1 with signs + and − stores a sum of 180. The mixed cases are
            // skipped.
            const bool same_sign = (angle1 > 0) == (angle2 > 0);
            const bool first_pair = ia == ib, second_pair = i1 == i2;
            std::string k2, value;
            if (same_sign && first_pair == second_pair) {
              k2 = "-1";
              value = "0";
            } else if (!same_sign && first_pair != second_pair) {
              k2 = "1";
              value = "180";
            } else {
              continue;
            }
            result =
                add_angle_relation({{std::abs(angle1), std::abs(angle2), 0}, {"1", k2, "0"}, value}, reason, budget)
                    .result;
            // Any result above result_stored returns at once; otherwise the last store's result is
            // kept.
            if (result > result_stored) return result;
          }
  }
  return result;
}

}  // namespace facts
