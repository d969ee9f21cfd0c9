// Values typed into condition sentences that no figure can have: a length,
// a perimeter or an area of 0 or below, an angle of a figure of 0° or of
// 180° or more, a ratio of 0 or below, text the arithmetic cannot read, and
// a letter other than the unknown x. A value holding x is checked only for
// being readable.
#pragma once

#include <string>

namespace statement {

// Empty when the value typed into the condition in `row` may stand, or the
// sentence has none; otherwise the message that refuses it, naming the
// value.
std::string typed_value_refusal(int row);

// True when a condition of the problem holds the unknown x in a typed
// value: x then stands for what the pupil made it, and the drawing gives
// it a value only through the given lengths in it.
bool conditions_hold_unknown();

}  // namespace statement
