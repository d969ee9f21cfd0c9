// Showing the proof that the prover wrote below the statement.
#pragma once

namespace statement {

// Draws the proof rows from statement_rows_count on, each with its "(n)"
// box, and ends them with "(证毕)". Nothing while the guardian lock hides
// the proof, and nothing when the same proof is on the screen already.
// After a resumed run the old proof's drawing is cleared first. In step
// display each row waits for Enter; a quit or a reset during the wait ends
// the display with no further row.
void display_proof_result();

}  // namespace statement
