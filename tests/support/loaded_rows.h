// Rows as a problem document or a board tool brings them: written whole
// and applied, with no typing to check their letters.
#pragma once

#include <vector>

#include "app/headless.h"
#include "construct/problem_intake.h"
#include "statement/entry_state.h"
#include "statement/sentences.h"

namespace test_support {

// Appends the rows after those already stated and applies each; rows
// stated before and not yet applied are applied first.
inline void apply_rows_as_loaded(const std::vector<app::typed_row>& rows) {
  auto& st = statement::statement_data;
  if (statement::entry.entry_mode == 0) {
    statement::entry.entry_mode = 1;
    for (int row = 0; row < figure::table_counts.problem_rows_count; ++row) construct::apply_problem_record(row, 0, -1);
  }
  for (const app::typed_row& typed : rows) {
    const int row = figure::table_counts.problem_rows_count;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = typed.code;
    for (std::size_t i = 0; i < typed.letters.size() && i < sentence.letters.size(); ++i)
      sentence.letters[i] = typed.letters[i];
    figure::table_counts.problem_rows_count += 1;
    construct::apply_problem_record(row, 0, -1);
  }
  figure::table_counts.statement_rows_count = figure::table_counts.problem_rows_count;
}

}  // namespace test_support
