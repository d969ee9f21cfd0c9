/*
 * Answers questions about sentence rows from their codes and texts: which kind of row a code
 * gives, whether a code is a computation, which solution header applies, and whether a row's text
 * still has blanks. It also picks the free-points sentence pattern from the named slots. It
 * snapshots the figure table counts into an undo mark indexed by row count.
 */
#include "statement/rows.h"

#include <array>

#include "figure/data/table_counts.h"
#include "resources/string_table.h"
#include "statement/sentences.h"

namespace statement {

namespace {

constexpr int proof_header_string = 847;     // "证明:"
constexpr int solution_header_string = 848;  // "解:"

}  // namespace

int row_kind_of_code(int code) {
  if (code < first_conclusion_code) return 0;
  if (code == 35 || code == 36 || code == 37) return row_to_find;
  return row_to_prove;
}

bool computation_conclusion(int code) { return (code >= 35 && code <= 37) || (code >= 56 && code <= 61); }

std::string solution_header_text() {
  return resources::string_text(statement_data.calculation_problem != 0 ? solution_header_string : proof_header_string);
}

// A row index outside display_rows counts as not complete rather than failing.
bool display_text_complete(int row) {
  if (row < 0 || row >= static_cast<int>(statement_data.display_rows.size())) return false;
  // The "!" and "~" value marks are plain ASCII and never look like a
  // placeholder, so the whole text can be searched at once.
  const std::string& text = statement_data.display_rows[row].text;
  return text.find("□") == std::string::npos && text.find('_') == std::string::npos;
}

namespace {

// Only an ASCII letter makes a slot named; a blank or any other character does not.
bool slot_named(int row, int slot) {
  const char32_t c = sentence_letter(row, slot);
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

const std::array<const char*, 6> free_points_patterns = {
    "在平面上任取一个点□",
    "在平面上任取两个点□、□",
    "在平面上任取三个点□、□、□",
    "在平面上任取四个点□、□、□、□",
    "在平面上任取五个点□、□、□、□、□",
    "在平面上任取六个点□、□、□、□、□、□",
};

}  // namespace

void free_points_sentence_text(int row) {
  if (!is_sentence_row(row) || statement_data.sentences[row].kind != 0) return;
  int points = 0;
  // The first k whose slot k-1 is named and slot k is not gives the count; with slots 0 to 2 named
  // and slot 3 blank, k is 3 and the three-point pattern is chosen.
  for (int k = 1; k <= 5 && points == 0; ++k)
    if (slot_named(row, k - 1) && !slot_named(row, k)) points = k;
  // With no such boundary in slots 0 to 5, a named slot 5 gives six points.
  if (points == 0 && slot_named(row, 5)) points = 6;
  if (points == 0) return;
  statement_data.free_points_text = free_points_patterns[points - 1];
}

void record_undo_mark(int rows) {
  // A count outside the mark table records nothing.
  if (rows < 0 || rows >= undo_mark_capacity) return;
  undo_mark_rec& mark = statement_data.undo_marks[rows];
  mark.points_count = figure::table_counts.points_count;
  mark.lines_count = figure::table_counts.lines_count;
  mark.circles_count = figure::table_counts.circles_count;
  mark.relation_lines_count = figure::table_counts.relation_lines_count;
  mark.conclusions_count = figure::table_counts.conclusions_count;
}

}  // namespace statement
