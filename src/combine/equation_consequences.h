// What a stored equation gives once it is expanded: known term values and
// the alternatives of its terms put in, and two-term shapes solved outright
// (a quadratic in one quantity, a product with a common factor).
#pragma once

#include "facts/data/reason_records.h"

namespace combine {

// The rules of stored equation `record`, run with `budget` (already
// lowered for this run); each derived equation goes back through
// `add_equation`. A result byte.
int equation_consequences(int record, const facts::reason_rec& reason, int& budget);

// The last of those steps alone, for an equation whose rules ran while it
// is not yet combined: eliminated against the stored equations that share
// a term, then the known values and forms of its terms put in. A result
// byte.
int equation_combination(int record, int& budget);

}  // namespace combine
