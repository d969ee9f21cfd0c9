#include "construct/ratio_goals.h"

#include "construct/data/goal_registry.h"

namespace construct {

void refile_ratio_goal(int g) {
  const auto& ratio = goal_registry.conclusion_segment_ratios[g][goal_normal_layer];
  const auto& p = ratio.points;
  const auto& q = ratio.positions;
  if (goal_registry.conclusion_kinds[g] == facts::kind_equal_segments) {
    auto& equal = goal_registry.conclusion_equal_segments[g][goal_normal_layer];
    equal = {};
    equal.points = p;
    equal.lines = ratio.lines;
    equal.positions = q;
    return;
  }
  if (goal_registry.conclusion_kinds[g] == facts::kind_midpoints) {
    auto& midpoint = goal_registry.conclusion_midpoints[g][goal_normal_layer];
    midpoint = {};
    midpoint.ends = {p[0], p[1], p[3]};
    midpoint.positions = {q[0], q[1], q[3]};
    midpoint.line = ratio.lines[0];
  }
}

}  // namespace construct
