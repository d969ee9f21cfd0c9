// The goals of the problem's conclusions as the stores read them while a
// proof runs: each goal's fact kind, the fact that reached it (0 while it
// is open), and the segments of the ratio, proportion and equal-segments
// goals, so that a fact a goal asks for is stored as that goal states it.
// The goal count is construct_data.conclusions_count.
#pragma once

#include <array>
#include <string>

namespace construct {

constexpr int goal_capacity = 4;

// An angle-relation goal as stated: k1*a1 + k2*a2 + k3*a3 = value, the
// angles by their signed numbers.
struct goal_angle_relation_rec {
  std::array<int, 3> angles{};
  std::array<std::string, 3> coefficients{"0", "0", "0"};
  std::string value;

  bool operator==(const goal_angle_relation_rec&) const = default;
};

struct goal_registry_rec {
  std::array<int, goal_capacity> conclusion_kinds{};
  // Row 0: the fact that proves goal i, 0 while open; row 1: the goal
  // check's own mark.
  std::array<std::array<int, goal_capacity>, 2> conclusion_status{};
  // The ends of the first and second segment of a ratio goal, in normal form.
  std::array<std::array<int, 4>, goal_capacity> conclusion_segment_ratios{};
  // The ends S1 to S4 of a proportion goal, in normal form.
  std::array<std::array<int, 8>, goal_capacity> conclusion_proportional_segments{};
  // The four ends of an equal-segments goal, in normal form.
  std::array<std::array<int, 4>, goal_capacity> conclusion_equal_segments{};
  std::array<std::array<int, 3>, goal_capacity> conclusion_collinear_points{};
  std::array<std::array<int, 4>, goal_capacity> conclusion_concyclic_points{};
  // Two line numbers.
  std::array<std::array<int, 2>, goal_capacity> conclusion_parallel_lines{};
  std::array<std::array<int, 2>, goal_capacity> conclusion_perpendicular_lines{};
  // End, midpoint, end.
  std::array<std::array<int, 3>, goal_capacity> conclusion_midpoints{};
  // The ends of a segment whose length is asked for or stated.
  std::array<std::array<int, 2>, goal_capacity> conclusion_segment_lengths{};
  // The value a ratio goal states ("" when it asks for the ratio).
  std::array<std::string, goal_capacity> conclusion_ratio_values{};
  std::array<goal_angle_relation_rec, goal_capacity> conclusion_angle_relations{};

  bool operator==(const goal_registry_rec&) const = default;
};

extern goal_registry_rec goal_registry;

// True when goal i (0-based, below the goal count) is of `kind` and open.
bool open_goal(int i, int kind);

}  // namespace construct
