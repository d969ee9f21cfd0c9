// A fact already stored arrives with another value: either the problem's
// conditions contradict each other, or the difference holds the unknown "x"
// and says what x is.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace facts {

// Compares `stored` with `fresh`, the values of fact (kind, record). Two
// different exact values set the prover's `diagnosis` to 1 unless
// approximate computation is selected; a difference holding "x" is solved
// for x and recorded, on a copy of the caller's `reason` with the stored
// fact as a further premise. Gives a result byte: the solver's, else 0.
int check_value_conflict(const std::string& stored, const std::string& fresh, int kind, int record,
                         const reason_head_rec& reason, int& budget);

// True when the exact values `a` and `b` surely differ, so that facts giving
// both contradict each other: their difference is a number other than 0,
// written without the unknown "x", an approximation or a root the
// arithmetic keeps as a sub-expression ("[n]"), and approximate computation
// is not selected. Roots nested in roots are not always brought to one
// form: equal values can stay written apart.
bool exact_values_differ(const std::string& a, const std::string& b);

}  // namespace facts
