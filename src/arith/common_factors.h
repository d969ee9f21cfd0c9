// Cancelling what several coefficient groups, symbolic parts or terms have in
// common: each text is replaced by its cofactor, so old = factor * new.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace arith {

// The groups taking part are the span (callers pass two). mode -1 divides by
// the first group as it stands (approximate values).
bool cancel_common_coefficient_factor(std::span<std::string> groups, std::string& factor, int simplify,
                                      int mode);
bool cancel_common_symbolic_factor(std::span<std::string> parts, std::string& factor);
bool cancel_common_term_factor(std::span<std::string> terms, std::string& factor, int simplify,
                               int& approximate);
// Every integer of the span is divided by their gcd taken with the sign of
// the first, so the first becomes positive; divisor is that signed gcd. False
// when all are 0 or a negation does not fit.
bool divide_by_signed_gcd(std::span<int32_t> integers, int32_t& divisor);
// The first integer and the others of the span are divided by their gcd with
// the first made positive; factor is the old first over the new first.
bool reduce_integers_by_gcd(std::span<int32_t> integers, int32_t& factor);
std::string divide_symbolic_parts(const std::string& a, const std::string& b, std::string& a_left,
                                  std::string& b_left);

}  // namespace arith
