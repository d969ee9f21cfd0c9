// A new equation reduced by a stored one over some of its terms.
#pragma once

#include <array>

#include "facts/data/equations.h"
#include "facts/data/reason_records.h"

namespace facts {

// Looks for the stored equation whose terms are exactly `terms` (two or
// three of the new equation's, padded with 0) and which has a constant.
// When there is one, both are scaled on a term they share and the stored
// one is subtracted from `fresh`: -1, `out` the reduced equation (a slot
// whose coefficient became "0" loses its term) and the stored equation a
// premise of `reason`. Otherwise 0 and `out` a copy of `fresh`.
int check_equation(const std::array<int, 4>& terms, const equation_layer_rec& fresh, reason_head_rec& reason,
                   equation_layer_rec& out);

}  // namespace facts
