// The sub-expression table: radicands that "'" cannot write (sums, products
// of letters) are kept here and "[n]" stands for the square root of entry n.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace arith {

// Program-wide and only growing: a number once given means the same radicand
// until the program ends, so no reset ever empties it.
struct subexpression_table {
  std::vector<std::string> entries;  // entry n at index n - 1
  std::unordered_map<std::string, int> numbers;  // radicand -> n, for the look-up
};
extern subexpression_table subexpression_tables;

std::string root_term_of_expression(const std::string& radicand);
// start is the 1-based position of a "["; end receives the position of its
// "]" (0 when there is none) and bracket the reference text.
std::string get_subexpression(const std::string& value, int start, int& end, std::string& bracket);
int value_contains_text(const std::string& value, const std::string& text, int start);
int split_radical_term(const std::string& term, int& start, std::string& coefficient,
                       std::string& radicand, std::string& bracket);
std::string radicands_of_term(const std::string& term, std::string& rest);
std::string multiply_radicals_in_term(const std::string& term);

}  // namespace arith
