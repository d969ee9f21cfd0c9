// Matching parentheses in value strings and typed expressions. Positions are
// 1-based as in the rest of the subsystem; 0 means "not found".
#pragma once

#include <string>

namespace arith {

// The ")" closing the level open at start (callers pass the position right
// after a "("); 0 when the text ends first.
int find_closing_parenthesis(const std::string& text, int start);
// The "(" opening the level closed at start, scanning backwards (callers pass
// the position right before a ")"); 0 when the scan passes position 1.
int find_opening_parenthesis(const std::string& text, int start);
// Removes one pair of parentheses enclosing the whole text: ((a)) becomes (a),
// (a)(b) stays, () becomes empty.
void strip_outer_parentheses(std::string& text);
// The first "(" at or after start and the ")" closing it; both 0 when the
// group is not closed.
void find_parenthesis_pair(const std::string& text, int start, int& open, int& close);
// As find_parenthesis_pair, true when both were found; an unclosed "(" keeps
// its position in open with close 0.
bool find_parenthesis_from(const std::string& text, int start, int& open, int& close);

}  // namespace arith
