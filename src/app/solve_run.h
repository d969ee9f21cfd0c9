// The run behind Solve: the conclusions are checked first, then the prover
// runs from the given facts, and when it stops short of the conclusions the
// auxiliary search adds points one at a time. Showing the proof follows
// once it is built.
#pragma once

namespace app {

// How far a solve may go when the forward run stops short of the goals.
constexpr int solve_with_search = 0;    // auxiliary constructions, else the diagnosis
constexpr int solve_forward_only = 1;   // neither: the run just ends

// Refused (0) while a solve is under way (`solve_state` 1); otherwise
// `solve_state` becomes 1 and the result byte is returned: 2 when the
// conclusions hold (at once, after the run or after an auxiliary
// construction), 5 when the user stopped the
// run (the pause, stop and run buttons are hidden then), else the run's.
// Except after a stop, the prover's phase reads finished afterwards. A
// diagnosis the run itself made is printed in either mode.
int solve_problem_run(int mode = solve_with_search);

// Goes on from a shown proof (`solve_state` 3 or 4): the prover resumes
// where it stopped, the facts' marks cleared first after a first proof. A
// pass that adds facts ends with `solve_state` 4 and, when the proof traced
// now is shorter than the one on display, that proof is shown and the run
// ends; otherwise the passes go on until nothing new follows
// (`solve_state` 6), when the proof is shown if shorter and the run ends
// with the count of facts in the status bar. Gives the last result byte.
int continue_solve_run();

}  // namespace app
