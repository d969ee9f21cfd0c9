// Cancelling the common factor of a numerator and a denominator.
#pragma once

#include <string>

namespace arith {

// Both texts are replaced by their reduced forms; factor receives the product
// of the factors cancelled ("1" when none).
void cancel_common_factor(std::string& numerator, std::string& denominator, std::string& factor);

}  // namespace arith
