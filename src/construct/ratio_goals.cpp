/*
 * Copies a ratio goal's points, lines and positions into the equal-segments or midpoint entry of
 * the same index, chosen by the goal's kind, and clears that entry first.
 */
#include "construct/ratio_goals.h"

#include "facts/data/goal_registry.h"

namespace construct {

void refile_ratio_goal(int g) {
  const auto& ratio = facts::goal_registry.conclusion_segment_ratios[g][facts::goal_normal_layer];
  const auto& p = ratio.points;
  const auto& q = ratio.positions;
  if (facts::goal_registry.conclusion_kinds[g] == facts::kind_equal_segments) {
    auto& equal = facts::goal_registry.conclusion_equal_segments[g][facts::goal_normal_layer];
    equal = {};
    equal.points = p;
    equal.lines = ratio.lines;
    equal.positions = q;
    return;
  }
  if (facts::goal_registry.conclusion_kinds[g] == facts::kind_midpoints) {
    auto& midpoint = facts::goal_registry.conclusion_midpoints[g][facts::goal_normal_layer];
    midpoint = {};
    // The midpoint takes points 0, 1 and 3 of the ratio, with their positions, and its first line.
    midpoint.ends = {p[0], p[1], p[3]};
    midpoint.positions = {q[0], q[1], q[3]};
    midpoint.line = ratio.lines[0];
  }
}

}  // namespace construct
