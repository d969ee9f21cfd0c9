// An open conclusion that three points lie on one line, approached through
// the line of its two older points: where that line meets a line through
// the newest point and two points older than all three, a point is built
// and kept, and the ratio in which it cuts that line is set against the
// ratio in which the newest point cuts it.
#pragma once

#include "facts/data/reason_records.h"

namespace auxiliary {

// For each open collinear-points conclusion in order. `premises` is
// emptied. Gives the first result above 1, else the last result (0 when
// nothing was tried).
int aux_collinear_conclusion_ratio(facts::reason_head_rec& premises);

}  // namespace auxiliary
