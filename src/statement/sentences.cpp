#include "statement/sentences.h"

#include "figure/data/registry.h"
#include "statement/circle_slots.h"
#include "statement/entry_state.h"
#include "statement/point_names.h"

namespace statement {

statement_tables statement_data;

namespace {

void reset_statement_tables() {
  std::array<std::string, highest_template_code - lowest_template_code + 1> templates =
      std::move(statement_data.sentence_templates);
  std::vector<problem_rec> snapshots = std::move(statement_data.problem_snapshots);
  statement_data = statement_tables{};
  statement_data.sentence_templates = std::move(templates);
  statement_data.problem_snapshots = std::move(snapshots);
  reset_entry_state();
}

// The lettered slots of a sentence row name points by number: they follow
// their records, and a slot naming the deleted point names none.
void renumber_sentence_points(const figure::deleted_element& gone, int row) {
  if (!is_sentence_row(row)) return;
  auto& sentence = statement_data.sentences[row];
  for (int slot = 0; slot < sentence_slot_count; ++slot) {
    const char32_t letter = sentence.letters[slot];
    if (letter >= 64 && letter <= 90) sentence.slots[slot] = gone.follow(gone.kind, sentence.slots[slot]);
  }
}

// Sentences name points by number and by letter, and board-made sentences
// name circles by number; the rows that name a deleted point's letter are
// taken out of the statement. The snapshots of the typing history are
// whole problems of their own.
void follow_deletion(const figure::deleted_element& gone) {
  switch (gone.kind) {
    case figure::element_kind::point:
      for (int row = 0; row < figure::table_counts.problem_rows_count; ++row) renumber_sentence_points(gone, row);
      if (!gone.name.empty() && gone.name != " ") rename_point_everywhere(gone.name);
      return;
    case figure::element_kind::circle:
      follow_removed_circle_in_sentences(gone.number);
      return;
    case figure::element_kind::line:
      return;
  }
}

const bool registered =
    figure::register_table({"statement_data", nullptr, nullptr, reset_statement_tables, follow_deletion});

}  // namespace

void grow_display_rows(int row) {
  if (row < 0) return;
  if (static_cast<int>(statement_data.display_rows.size()) <= row) statement_data.display_rows.resize(row + 1);
}

display_row_rec& display_row(int row) {
  grow_display_rows(row);
  return statement_data.display_rows[row];
}

bool is_sentence_row(int row) { return row >= 0 && row < sentence_row_capacity; }

char32_t sentence_letter(int row, int slot) {
  if (!is_sentence_row(row) || slot < 0 || slot >= sentence_slot_count) return U' ';
  return statement_data.sentences[row].letters[slot];
}

bool set_sentence_letter(int row, int slot, char32_t letter) {
  if (!is_sentence_row(row) || slot < 0 || slot >= sentence_slot_count) return false;
  statement_data.sentences[row].letters[slot] = letter;
  return true;
}

}  // namespace statement
