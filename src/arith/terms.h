// Terms of a sum and root terms of a coefficient group: filling term lists,
// cutting off the first term, multiplying a root factor into a group, the
// content of a group, and joining a numerator and denominator.
#pragma once

#include <string>

#include "arith/value_string.h"

namespace arith {

// Appends the terms of value to list; false for an empty value, a fraction or
// an internal failure.
bool split_sum_terms(const std::string& value, term_list_rec& list);
// Fills list (from empty) with the root terms of group: coefficients hold the
// numbers before the root sign, parts the radicands.
void split_coefficient_terms(const std::string& group, term_list_rec& list);
void split_first_term(const std::string& value, std::string& first, std::string& rest);
// Multiplies a leading root-term factor into a parenthesised numeric group:
// 2('3#1) gives 2'3#2.
std::string expand_coefficient_product(const std::string& group);
// The group as its content times its primitive group: 2'3#4 gives 2('3#2).
std::string coefficient_content(const std::string& group);
std::string join_fraction(const std::string& numerator, const std::string& denominator);
// Multiplies the coefficients of a term list by the least common multiple of
// their fractions' whole denominators, given in multiple ("1" when none holds
// a fraction). False, with the list unchanged, when a denominator is not a
// whole number, or when the multiple leaves 32 bits (multiple is then "F").
bool clear_coefficient_fractions(term_list_rec& list, std::string& multiple);

}  // namespace arith
