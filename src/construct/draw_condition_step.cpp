/*
 * Fills each point slot whose letter is a capital A to Z with the figure point found for that
 * letter's text, then records rows 0 through `row` as applied.
 */
#include "construct/draw_condition_step.h"

#include "construct/counts.h"
#include "figure/tables.h"
#include "statement/characters.h"
#include "statement/sentences.h"

namespace construct {

void draw_condition_step(int row, int budget, int unused) {
  if (!statement::is_sentence_row(row)) return;
  auto& sentence = statement::tables.sentences[row];
  for (int slot = 0; slot < statement::sentence_slot_count; ++slot) {
    const char32_t c = sentence.letters[slot];
    if (c >= U'A' && c <= U'Z') sentence.slots[slot] = figure::find_point_by_letter(statement::character_text(c));
  }
  tables.applied_sentences_count = row + 1;
}

}  // namespace construct
