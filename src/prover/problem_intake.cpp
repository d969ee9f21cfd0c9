/*
 * Takes a problem sentence row into the figure: its point-letter slots are resolved to figure
 * points, then, unless the row starts blank or with backspace, its condition is drawn. Applying a
 * row counts rows up to it as applied and returns entry to idle.
 */
#include "prover/problem_intake.h"

#include "construct/counts.h"
#include "construct/draw_sentence.h"
#include "figure/tables.h"
#include "platform/timers.h"
#include "statement/characters.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"

namespace prover {

void normalize_problem_record(int row) {
  if (!statement::is_sentence_row(row)) return;
  auto& sentence = statement::statement_data.sentences[row];
  for (int slot = 0; slot <= statement::last_point_letter_slot; ++slot) {
    const char32_t c = sentence.letters[slot];
    // Only characters '@' through 'Z' name points; one with no figure point stops the row before
    // anything is drawn.
    if (c < U'@' || c > U'Z') continue;
    const int point = figure::find_point_by_letter(statement::character_text(c));
    if (point == 0) return;
    sentence.slots[slot] = point;
  }
  const char32_t first = sentence.letters[0];
  if (first == statement::blank_letter || first == statement::backspace_letter) {
    statement::entry.input_mode = statement::mode_idle;
    return;
  }
  construct::draw_condition_step(row, 0);
}

void apply_problem_record(int row, int budget, int flag) {
  platform::set_timer_enabled(statement::caret_timer_name, false);
  construct::construct_data.applied_sentences_count = row + 1;
  statement::entry.input_mode = statement::mode_idle;
}

}  // namespace prover
