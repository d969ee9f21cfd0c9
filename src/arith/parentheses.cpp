/*
 * Finds matching parentheses in text by 1-based position, with 0 meaning none was found. The two
 * find functions scan forward or backward, counting depth. find_parenthesis_from and
 * find_parenthesis_pair locate the first '(' from a position and its match, and
 * strip_outer_parentheses removes one enclosing pair only when it spans the whole text.
 */
#include "arith/parentheses.h"

namespace arith {

// Returns the first ')' left unmatched within the scan, so a start just after an '(' finds its
// partner. In "(a(b)c)" from 2, depth is 1 at 3, 0 at 5 and -1 at 7, giving 7.
int find_closing_parenthesis(const std::string& text, int start) {
  int depth = 0;
  for (int i = start < 1 ? 1 : start; i <= static_cast<int>(text.size()); ++i) {
    char c = text[i - 1];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == -1) return i;
    }
  }
  return 0;
}

int find_opening_parenthesis(const std::string& text, int start) {
  int depth = 0;
  // The backward scan starts at the given position, clamped to the text length, and returns the
  // first '(' left unmatched.
  if (start > static_cast<int>(text.size())) start = static_cast<int>(text.size());
  for (int i = start; i >= 1; --i) {
    char c = text[i - 1];
    if (c == ')') {
      ++depth;
    } else if (c == '(') {
      if (--depth == -1) return i;
    }
  }
  return 0;
}

void strip_outer_parentheses(std::string& text) {
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return;
  // The first '(' must stay open until the last character: "(a)+(b)" drops to depth 0 at its third
  // character and is left unchanged.
  int depth = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    else if (text[i] == ')') --depth;
    if (depth <= 0) return;
  }
  text = text.substr(1, text.size() - 2);
}

bool find_parenthesis_from(const std::string& text, int start, int& open, int& close) {
  open = 0;
  close = 0;
  if (start < 1) start = 1;
  size_t at = start > static_cast<int>(text.size()) ? std::string::npos : text.find('(', start - 1);
  if (at == std::string::npos) return false;
  open = static_cast<int>(at) + 1;
  // When the '(' has no match, open keeps its position while close is 0 and false is returned.
  close = find_closing_parenthesis(text, open + 1);
  return close != 0;
}

void find_parenthesis_pair(const std::string& text, int start, int& open, int& close) {
  // Unlike find_parenthesis_from, this leaves both outputs at 0 after any failure.
  if (!find_parenthesis_from(text, start, open, close)) {
    open = 0;
    close = 0;
  }
}

}  // namespace arith
