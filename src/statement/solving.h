// The state words of solving a problem that the commands and the solve
// driver share.
#pragma once

namespace statement {

// solve_state values.
constexpr int solve_none = 0;
constexpr int solve_solving = 1;
constexpr int solve_goals_reached = 2;
constexpr int solve_proof_shown = 3;
constexpr int solve_resumed_found = 4;
constexpr int solve_resumed_nothing = 6;

struct solving_rec {
  int solve_state = solve_none;
  int choice_problem = 0;         // 1: the conclusions are choices A to D
  int step_by_step_display = 0;   // 1: the proof waits for Enter before each line
  // The verdict on a proof step the pupil typed: 0 not derivable, 1 given,
  // 2 correct, 3 derived before, 4 the proof is complete.
  int step_verdict = 0;

  bool operator==(const solving_rec&) const = default;
};

extern solving_rec solving;

}  // namespace statement
