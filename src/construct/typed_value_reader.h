// A value typed into a run of a sentence's letter fields (a perimeter, a
// length), read as it stands: the text up to its end, one fraction bar
// dividing it, and no arithmetic beyond that division.
#pragma once

#include <string>

namespace construct {

// The value typed in the letter fields first..last of `row`: "1" for an
// empty range; otherwise the characters up to a blank or a carriage return,
// split at the first "/" or ":" into numerator and denominator and divided
// when the denominator is neither empty nor "0". A "*" right after a
// lower-case letter is dropped, so "x*y" reads "xy".
std::string split_condition_terms(int row, int first, int last);

}  // namespace construct
