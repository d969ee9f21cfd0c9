// What the main window shows while the prover runs and once it ends: the
// menus that would change the problem are off, the toolbar's pause and stop
// buttons are on, and the status bar counts the facts found.
#pragma once

namespace app {

// Before a run: the main timer stops; "edit", "Draw", "examp" and
// "mea_and_cal" are disabled.
void prover_start_ui();
// After a proof was shown: pause and stop hidden, "examp" enabled again.
void prover_end_ui();
// After a run that ended without a new proof: pause, stop and run hidden,
// the four menus enabled, and the count of facts in the status bar unless
// the guardian lock hides the proof.
void prover_end_report();
// A resumed run reached the goals: the proof is traced afresh and written
// over the one on display when shorter. -1 when written, else 0.
int trace_and_show_proof();

}  // namespace app
