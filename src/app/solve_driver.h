// The solve driver's screens: the header of the solution under the
// statement, the diagnosis of a run that found no proof, and the proof of a
// run that reached the goals, ended by "(证毕)" and counted in the status
// bar.
#pragma once

namespace app {

// "证明:" (or "解:" for a calculation problem) in black on the line above
// the first proof row.
void print_solution_header();

// A run ended without reaching the goals: the diagnosis in light red under
// the rows, the menus back and the count of facts in the status bar.
void show_diagnosis();

// A run reached the goals: the proof is traced from each goal's proving
// fact and written under the statement, unless the rows are already those
// of a resumed run's shorter proof (solve_state 4 to 6) or a proof is on
// display already; then displayed, closed and counted in the status bar.
void show_solved_proof();

}  // namespace app
