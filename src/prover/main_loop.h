// The prover's forward chaining: pass after pass, every fact that the
// previous pass added is expanded by the store of its kind, kind by kind in
// a fixed order, until the conclusions are reached, the user stops the run
// or nothing more follows.
#pragma once

namespace prover {

// `resume` 1 continues an interrupted pass at the cursors; `prepared` 0
// prepares the run and seeds the figure's facts first. `budget` governs
// the first pass only; later passes run one level of consequences. Gives
// the result byte: 2 the conclusions reached (or nothing can be computed,
// `diagnosis` 3), 5 stopped, else the conclusion check's last result.
int run_prover(int resume, int budget, int prepared);

// The theorem pass run when a pass adds nothing; a result byte.
int final_theorem_pass(int budget);

}  // namespace prover
