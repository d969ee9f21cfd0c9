// Arguments to which the value operations give a meaning by number. The
// numbers stay as they are; call sites use the names.
#pragma once

namespace arith {

// `simplify` of the value operations: the result brought to its normal form
// (normalize_value for a value, coefficient_content for a coefficient group),
// or left as the step made it for a later step to finish.
constexpr int simplified = -1;
constexpr int unsimplified = 0;

}  // namespace arith
