// The texts of linear equations over terms: "AB=CD+EF", "2AB+3CD=5",
// "AB+CD=EF+GH", and the pieces they are made of.
#pragma once

#include <string>

#include "facts/terms/terms.h"

namespace facts {

// One term `t` with its coefficient `c`, as the first term of a side
// (`leading`: "AB", "2AB") or as a following one ("+AB", "-AB", "2AB").
// "" for the coefficient "" or "0"; the coefficient alone for no term.
std::string coefficient_term_text(bool leading, const std::string& t, const std::string& c);

// Equation `record`. `natural` false shows it multiplied by -1. An
// equation of value 0 that belongs to no conclusion is written with every
// term on the side where its sign is plus.
std::string equation_text(int record, bool natural);

// A product or ratio of two segments on one line written out through the
// segment they make together: "AB*(AB-EF)", "(CD+EF)/CD"; "" for any
// other term.
std::string term_expansion_text(const term_layer_rec& term);

}  // namespace facts
