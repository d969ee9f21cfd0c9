// The records of a problem statement: the sentences the user typed or the
// board wrote, the rows of the problem window, and the state that typing a
// sentence shares with the problem window. One program-wide instance,
// emptied for a new problem.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "statement/data/sentence_rec.h"
#include "statement/packed_problem.h"

namespace statement {

// `proof_display_mode` once a proof is shown below the sentences.
constexpr int proof_display_solved = 5;

constexpr int sentence_row_capacity = 501;  // rows 0 to 500
constexpr int undo_mark_capacity = 31;      // entries 0 to 30
constexpr int first_conclusion_code = 23;
constexpr int lowest_template_code = -100;
constexpr int highest_template_code = 100;

// Row kinds of the problem window.
constexpr int row_condition = 1;
constexpr int row_to_prove = 2;
constexpr int row_to_find = 3;
constexpr int row_other = 4;

struct display_row_rec {
  int sentence_kind = 0;
  int row_kind = 0;
  int fact_kind = 0;
  int fact_index = 0;
  int rule = 0;
  std::string text;  // display text with its markup
  int conclusion = 0;

  bool operator==(const display_row_rec&) const = default;
};

// The counts of what a row can make, as they stood once the row was made.
struct undo_mark_rec {
  int points_count = 0;
  int lines_count = 0;
  int circles_count = 0;
  int relation_lines_count = 0;
  int conclusions_count = 0;

  bool operator==(const undo_mark_rec&) const = default;
};

struct statement_tables {
  std::array<sentence_rec, sentence_row_capacity> sentences{};
  std::array<sentence_rec, sentence_row_capacity> saved_sentences{};
  std::vector<display_row_rec> display_rows;
  int edited_sentence_index = 0;
  int entered_sentence_kind = 0;
  int first_conclusion_row = 0;
  std::string conclusion_header_text;
  int calculation_problem = 0;
  std::array<undo_mark_rec, undo_mark_capacity> undo_marks{};
  // Template text of each code, indexed from lowest_template_code.
  std::array<std::string, highest_template_code - lowest_template_code + 1> sentence_templates{};
  std::string free_points_text;  // the pattern of the free-points sentence
  int current_slot = -1;         // slot the next typed character fills
  std::string clash_message;     // the last name clash of a typed letter
  // 5 once a proof is shown below the sentences: rows from
  // table_counts.statement_rows_count on are proof rows then.
  int proof_display_mode = 0;
  // Entry 0 is the problem as it stood when solving started; entries 1 to
  // 100 are the problem after each step of typing, the latest at
  // problem_snapshot_index.
  std::vector<problem_rec> problem_snapshots = std::vector<problem_rec>(problem_snapshot_count);
  int problem_snapshot_index = 0;

  bool operator==(const statement_tables&) const = default;
};

// The one problem statement of the program. A new problem empties it; the
// templates stay loaded, and the snapshots stay too: a problem is put back
// from entry 0 right after such a reset. The state of typing is emptied
// with it. The history starts again at entry 0.
extern statement_tables statement_data;

// Grows the display rows (contents kept) so that `row` exists.
void grow_display_rows(int row);

// The display row of `row`, grown to it first.
display_row_rec& display_row(int row);

bool is_sentence_row(int row);  // 0 to 500

// Letter of a slot; a blank outside 0 to 19.
char32_t sentence_letter(int row, int slot);

// Writes a letter into a slot; false, and nothing written, outside the row's
// 20 slots.
bool set_sentence_letter(int row, int slot, char32_t letter);

}  // namespace statement
