// Value strings: the exact numbers of the program held as text, and the
// routines that split them into terms, coefficient groups and root terms,
// join the pieces back and normalise a result.
//
// A value is a fraction "n/d" or a sum of terms joined by "+" and "-"; a term
// is a coefficient group followed by a symbolic part (letters, "[n]", "\" for
// pi, "P", "N"); a coefficient group is root terms "c'r" joined by "#" and
// "@", optionally over an "&" bar. "F" is undefined and passes through every
// operation; a "." marks an approximate value. Flags are int with true = -1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace arith {

// A value split into terms (texts, symbolic parts, coefficients) or a
// coefficient group split into root terms (parts hold the radicands, texts
// stay empty). Entries are numbered from 0; count equals the lists' size.
struct term_list_rec {
  std::vector<std::string> texts;
  std::vector<std::string> parts;
  std::vector<std::string> coefficients;
  int count = 0;
};

// Kinds returned by split_expression and split_fraction_parts.
enum : int { kind_sum = 0, kind_root_term = 1, kind_decimal = 2, kind_fraction = 3 };

// "string" joins terms of a value, "para" root terms of a coefficient group.
enum class join_mode { string, para };

int split_expression(const std::string& value, std::string& first_text, std::string& coefficient,
                     std::string& symbolic, std::string& rest);
void split_term(const std::string& term, std::string& coefficient, std::string& symbolic);
int split_fraction_parts(const std::string& group, std::string& first_root_term,
                         std::string& coefficient, std::string& radicand, std::string& rest);

// A value below zero: written with a leading minus, "-" or the unary "@",
// or a sum of roots that comes to less than 0 ("'3@2"). A root that no
// length, area or ratio of them can take.
bool negative_value(const std::string& value);

std::string join_terms(const std::string& sum, const std::string& term, join_mode mode);
std::string join_root_terms(const term_list_rec& list);
std::string join_term_products(const term_list_rec& list);
std::string make_root_term(const std::string& coefficient, const std::string& radicand);
std::string parenthesize_compound(const std::string& text);
// first and last are 1-based positions.
bool is_one_parenthesised_group(const std::string& text, int first, int last);

std::string normalize_value(const std::string& value);
std::string coefficient_decimal_text(const std::string& group);

int32_t gcd_long(int32_t a, int32_t b);
// The problem window sizes its scroll bar with these.
inline int larger_int(int a, int b) { return a > b ? a : b; }
inline int smaller_int(int a, int b) { return a < b ? a : b; }
// q is the largest whole number with q*q dividing n, r = n / (q*q).
void largest_square_factor(int32_t n, int32_t& q, int32_t& r);

}  // namespace arith
