#include "statement/sentences.h"

#include "figure/data/registry.h"
#include "statement/entry_state.h"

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

const bool registered = figure::register_table({"statement_data", nullptr, nullptr, reset_statement_tables});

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
