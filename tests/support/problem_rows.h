// Problem rows written straight into the statement, their slots as drawing
// leaves them, for tests that apply or scan sentences without typing them.
#pragma once

#include <initializer_list>

#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "statement/sentences.h"

namespace test_support {

// Appends a row of code `kind` with `slots`; with `letters` each slot's
// point letter is written too. Gives the row.
inline int write_problem_row(int kind, std::initializer_list<int> slots, bool letters = false) {
  const int row = figure::table_counts.problem_rows_count++;
  auto& sentence = statement::statement_data.sentences[row];
  sentence = statement::sentence_rec{};
  sentence.kind = kind;
  int i = 0;
  for (const int s : slots) {
    sentence.slots[i] = s;
    if (letters) sentence.letters[i] = static_cast<char32_t>(figure::point_at(s).name[0]);
    ++i;
  }
  return row;
}

}  // namespace test_support
