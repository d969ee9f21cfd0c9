// Exact square roots of values.
#pragma once

#include <string>

namespace arith {

std::string square_root_value(const std::string& value, int simplify, int& approximate);
// Root of a coefficient group; "I" when no simpler exact root exists. For a
// single term, factor and radicand receive the parts of the root (8 gives 2
// and 2). An integer beyond 32 bits gives the empty text.
std::string square_root_of_coefficient(const std::string& group, int& approximate, std::string& factor,
                                       std::string& radicand);
std::string square_root_of_letters(const std::string& part);

}  // namespace arith
