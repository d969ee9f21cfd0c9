// The theorems by name: `rule_<name>` is the number of every theorem of the
// theorem table, and the rows give each theorem's section and strings. The
// prover cites and selects theorems by these names only.
#pragma once

namespace resources {

#define THEOREM(number, name, section_code, name_string, statement_string) constexpr int rule_##name = number;
#include "resources/theorem_list.def"

// A reason under no theorem of the table: a fact read off the figure or
// stated, or a step the textbook does not name.
constexpr int rule_none = 0;

struct theorem_row {
  int number;
  int section_code;
  int name_string;
  int statement_string;  // 0: no statement
};

inline constexpr theorem_row theorem_rows[] = {
#define THEOREM(number, name, section_code, name_string, statement_string) \
  {number, section_code, name_string, statement_string},
#include "resources/theorem_list.def"
};

}  // namespace resources
