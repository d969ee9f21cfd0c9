// Announcing every new fact: it is counted and shown in the status bar, and
// the windows get to process input, which is where the toolbar's pause and
// stop reach a run. The prover yields to the user nowhere else.
#pragma once

#include <string>

#include "facts/data/store_protocol.h"

namespace facts {

// Counts fact (kind, record) in `reported_facts_count` of the table counts,
// writes panel 1 of the status bar (the running total and `text`) and,
// while `solve_state` is 0 or 1, checks the conclusions: 2 when this fact
// completes them, returned before any input is taken. Otherwise pumps the
// window messages once, and while a pause is requested, until it is
// released. Gives 5 when a stop is requested or a pause ends for a quit or
// a reset, else 1 (also once the program is closing).
int report_new_fact(const std::string& text, int kind, int record);

}  // namespace facts
