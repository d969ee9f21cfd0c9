// Whether exact values surely differ. The arithmetic does not bring every
// value to one form: roots nested in roots stay apart as sub-expressions
// ("[n]"), so equal values can read differently, and an approximation says
// nothing exact. A verdict that the conditions contradict each other rests
// only on a difference these tests accept.
#pragma once

#include <string>

namespace facts {

// True when `difference` is surely a number other than 0: it is not "0"
// and is written without the unknown "x", an approximation, a kept
// sub-expression ("[n]") or an undefined value ("F"), and approximate
// computation is not selected.
bool exact_nonzero(const std::string& difference);

// True when the exact values `a` and `b` surely differ, so that facts
// giving both contradict each other: their difference passes
// `exact_nonzero`.
bool exact_values_differ(const std::string& a, const std::string& b);

}  // namespace facts
