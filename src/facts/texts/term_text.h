// The texts of the prover's terms as equations and the information base
// show them: AB*CD, AB^2, (cos∠ABC)^2, 1/AB, (AB-CD), and "设AB*CD=x" for
// a term whose value was posed rather than derived.
#pragma once

#include <string>

#include "facts/terms/terms.h"

namespace facts {

// One base quantity: a segment's two names, "sin", "cos", "tan" or "ctan"
// before an angle's name, an angle's name; "" for an area or another term.
std::string quantity_text(int first, int code);

// The term `term`; "" for no term or an operator without a text.
std::string term_text(int term);
std::string term_text(const term_layer_rec& term);

}  // namespace facts
