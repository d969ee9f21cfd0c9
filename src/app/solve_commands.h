// The commands that start solving, choose how the proof is shown, and take
// back the last step of the statement.
#pragma once

namespace app {

// Solve: puts back the problem of the previous run, keeps the current one,
// switches the toolbar to the run's buttons and hands over to the solve
// driver.
void run_();
// The toolbar's run button, before `run_`: a problem with an area given or
// asked has its area facts derived while the proof runs.
void mark_area_problem();
// The menu item "解题": refused while a proof runs.
void solve_clicked();
// "整体显示" and "单步显示".
void whole_proof_clicked();
void step_proof_clicked();
// Takes back the last sentence row with the points, lines, circles and
// relation lines it made; with no rows left, a full reset. Refused while a
// proof runs.
void un_do();

}  // namespace app
