#include "facts/follow_ups/common_chord.h"

#include "facts/data/reason_records.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "resources/theorem_list.h"

namespace facts {

int common_chord_perpendicular(int a, int b, int& budget) {
  const figure::circle_layer_rec first = figure::circle_at(a);
  const figure::circle_layer_rec second = figure::circle_at(b);
  int common[2] = {0, 0};
  int found = 0;
  for (int i = 1; i <= first.points_on.count && found < 2; ++i)
    for (int j = 1; j <= second.points_on.count; ++j)
      if (first.points_on.at(i) == second.points_on.at(j)) {
        common[found++] = first.points_on.at(i);
        break;
      }
  if (found < 2) return 0;
  int pa = 0, pb = 0;
  const int chord = figure::line_of_two_points(common[0], common[1], pa, pb);
  const int centres =
      first.centre > 0 && second.centre > 0 ? figure::line_of_two_points(first.centre, second.centre, pa, pb) : 0;
  // Each centre is as far from the one common point as from the other: the
  // theorem of intersecting circles rests on those equal radii. Circles
  // whose radii are not stored yet (the figure's own, before its radii are
  // seeded) meet as the figure shows them.
  reason_rec reason;
  if (centres > 0) {
    reason_rec radii;
    const bool both = equal_segments_known(first.centre, common[0], first.centre, common[1], radii) &&
                      equal_segments_known(second.centre, common[0], second.centre, common[1], radii);
    if (both && radii.head.premise_count > 0) {
      reason = radii;
      reason.head.rule = resources::rule_intersecting_circles;
      reason_depth(reason.head);
    }
  }
  return add_perpendicular_lines({chord, centres}, reason, budget).result;
}

int check_new_circle_against_circles(int circle, int& budget) {
  int result = 0;
  for (int earlier = 1; earlier < circle && earlier <= figure::table_counts.circles_count; ++earlier) {
    if (!figure::valid_circle(earlier)) continue;
    result = common_chord_perpendicular(circle, earlier, budget);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace facts
