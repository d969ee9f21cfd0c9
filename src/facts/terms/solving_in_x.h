// The value a computation problem asks for travels as the unknown "x"
// inside value texts; an expression in x that must be zero says what x is.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace facts {

// Solves text = 0 for x as a quadratic (or linear) equation, records it with
// its roots (kind 130) on `reason`, reports it, and writes the first root
// into every asked length still open. `number` must be 0 or less on entry
// (above 0: nothing is done, 0) and receives the new record. A text holding
// an undefined value ("F") is no equation: nothing, 0. A text without x
// that is surely a number other than 0 (`exact_nonzero`) contradicts the
// problem: `diagnosis` 1 and 2; any other text without x but "0" gives 0
// and stores nothing. Otherwise
// 1 when the equation is known or unusable, 0 when it has no real root or
// its first root is negative, else the result of the reports.
int solve_for_x(const std::string& text, int& number, const reason_rec& reason);

// The same for a caller that holds only the premises of its reason.
int solve_for_x(const std::string& text, const reason_head_rec& premises);

}  // namespace facts
