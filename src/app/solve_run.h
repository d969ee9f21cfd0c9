// The run behind Solve: the conclusions are checked first, then the prover
// runs from the given facts, and when it stops short of the conclusions the
// auxiliary search adds points one at a time. Showing the proof follows
// once it is built.
#pragma once

namespace app {

// Refused (0) while a solve is under way (`solve_state` 1); otherwise
// `solve_state` becomes 1 and the result byte is returned: 2 when the
// conclusions hold (at once, after the run or after an auxiliary
// construction), 5 when the user stopped the
// run (the pause, stop and run buttons are hidden then), else the run's.
// Except after a stop, the prover's phase reads finished afterwards.
int solve_problem_run();

}  // namespace app
