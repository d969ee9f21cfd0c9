// Showing the proof that the prover wrote below the statement.
#pragma once

namespace app {

// Draws the proof rows from statement_rows_count on, each with its "(n)"
// box, and ends them with "(证毕)". Nothing while the guardian lock hides
// the proof, and nothing when the same proof is on the screen already.
// After a resumed run the old proof's drawing is cleared first. In step
// display each row waits for Enter; a quit or a reset during the wait ends
// the display with no further row.
void display_proof_result();

// Colours of a verdict line.
constexpr int verdict_shown = -1;   // light red
constexpr int verdict_erased = 0;   // white over the previous verdict

// Prints the verdict on the proof step typed in `row` under it; any other
// `colour_mode` keeps the picture's text colour.
void show_step_verdict(int row, int colour_mode);

}  // namespace app
