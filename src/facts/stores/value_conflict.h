// A fact already stored arrives with another value: either the problem's
// conditions contradict each other, or the difference holds the unknown "x"
// and says what x is.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace facts {

// Compares `stored` with `fresh`, the values of fact (kind, record). A
// difference that is surely a number other than 0 (`exact_nonzero`) sets
// the prover's `diagnosis` to 1; a difference holding "x" is solved
// for x and recorded, on a copy of the caller's `reason` with the stored
// fact as a further premise. Gives a result byte: the solver's, else 0.
int check_value_conflict(const std::string& stored, const std::string& fresh, int kind, int record,
                         const reason_head_rec& reason, int& budget);

}  // namespace facts
