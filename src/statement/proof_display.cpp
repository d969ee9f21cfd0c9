/*
 * Draws the proof rows that follow the statement and closes them with a proof-end row taken from
 * the string table. Each row from statement_rows_count up to problem_rows_count goes through
 * redraw_sentences with rule boxes on. The shown count in entry stops a repeat call from drawing
 * again, and the end row is appended only when the last row does not already hold that text.
 */
#include "statement/proof_display.h"

#include "app/guardian_password.h"
#include "resources/string_table.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"

namespace statement {

namespace {

constexpr int proof_end_string = 845;

}  // namespace

void display_proof_result() {
  if (app::guardian_lock_closed()) return;
  // Once a count is stored, any call while the row count is at least that count draws nothing; the
  // end row added below makes the count one more, so a second call returns here.
  if (entry.proof_rows_shown_count != 0 && statement_data.problem_rows_count >= entry.proof_rows_shown_count) return;
  entry.proof_rows_shown_count = statement_data.problem_rows_count;
  platform::canvas& picture = problem_picture();
  for (int row = statement_data.statement_rows_count; row < statement_data.problem_rows_count; ++row)
    redraw_sentences(picture, draw_normal, row, row, -1, 0);
  const std::string& proof_end = resources::string_text(proof_end_string);
  const int last = statement_data.problem_rows_count - 1;
  // A proof already ending in the end text gets no second end row.
  if (last >= 0 && display_row(last).text == proof_end) return;
  display_row_rec& end = display_row(statement_data.problem_rows_count);
  end.text = proof_end;
  end.row_kind = row_other;
  redraw_sentences(picture, draw_normal, statement_data.problem_rows_count, statement_data.problem_rows_count, -1, 0);
  // Counting the end row only after it is drawn makes it part of the problem rows, so the next
  // call sees it as the last row.
  statement_data.problem_rows_count += 1;
}

}  // namespace statement
