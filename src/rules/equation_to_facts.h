// Turns a new linear equation over terms into the ordinary facts its shape
// means, so that the equation store need not keep it: a term's value, a
// length, a sum, relation or ratio of segments, a proportion, an angle
// relation, or a smaller equation.
#pragma once

#include "facts/data/equations.h"
#include "facts/data/reason_records.h"

namespace rules {

// `equation` is the normal form the store is about to insert (an
// expression's plain numbers are gathered into one slot in place). True
// when the equation has been dealt with and is not to be stored; `result`
// receives the result byte of the last store called (0 when none).
bool equation_to_facts(facts::equation_layer_rec& equation, const facts::reason_rec& reason, int& result);

}  // namespace rules
