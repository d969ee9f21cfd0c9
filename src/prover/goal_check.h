// Whether the problem's conclusions hold: after every stored fact (the
// new-fact report hands over its kind and record) and as a sweep (kind 0)
// when solving starts and when a run runs out of facts.
#pragma once

namespace prover {

// 2 when every goal now has its proving fact (`solve_state` becomes 2) or a
// goal test set `diagnosis` while solving; else 0. Outside a solving run
// only the proving facts already recorded count.
int check_conclusions(int kind, int record);

// 1 when goal `goal` is reached by fact (kind, record) (kind 0: looked up
// in the tables), its proving fact recorded in `conclusion_status`, or when
// the test set `diagnosis`; else 0.
int test_conclusion(int goal, int kind, int record);

}  // namespace prover
