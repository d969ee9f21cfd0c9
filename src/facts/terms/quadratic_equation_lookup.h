// Finding an equation in x among those the prover recorded.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/terms/quadratic_equations.h"

namespace facts {

// text = 0 read as a·x² + b·x + c = 0 into `key`. A product is first solved
// factor by factor (its answer, when not 0, is given back). 1 when the text
// gives no such equation, or when an equal one is stored (`number` its
// record); 0 for a new one: `number` 0, `position` the place in the sort
// order it follows, the roots in `key`.
int find_quadratic_equation(const std::string& text, quadratic_equation_layer_rec& key, int& number, int& position,
                            const reason_rec& reason);

}  // namespace facts
