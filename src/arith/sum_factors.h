// Common factors inside a sum or a pair, common multiples of denominators,
// and factors that clear roots.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "arith/value_string.h"

namespace arith {

std::string common_factor_of_sum(std::string& value, std::string& factor);
bool common_coefficient_factor(term_list_rec& list, std::string& factor);
bool integer_list_content(std::span<int32_t> integers, int32_t& divisor);
void common_letter_factor(term_list_rec& list, std::string& factor);
bool try_common_factor(const std::string& a, const std::string& b, std::string& factor,
                       std::string& a_reduced, std::string& b_reduced);
bool common_multiple(const std::string& a, const std::string& b, std::string& multiple,
                     std::string& multiple_over_b, std::string& multiple_over_a);
bool rationalizing_factor(const std::string& value, std::string& factor, std::string& product);

}  // namespace arith
