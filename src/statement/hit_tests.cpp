/*
 * Maps click heights to rows of the problem and information windows, and answers the letter
 * questions that sentence entry asks. Problem rows are found by the same drawn bands the statement
 * uses. Slot checks rest on last_point_slot's kind table, which upper_case_slot_letter consults.
 * Point look-ups match a letter's name against the figure's point table, and
 * highest_point_in_sentences applies that to every point slot of earlier rows.
 */
#include "statement/hit_tests.h"

#include <algorithm>
#include <vector>

#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "platform/ui.h"
#include "statement/characters.h"
#include "statement/data/stored_settings.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"

namespace statement {

namespace {

constexpr int inform_row_height = 16;

}  // namespace

// The last point slot of each kind's sentence. The two triangles of 68 and
// 69 and the quadrilateral of 66 are point slots as in every other
// sentence of their shapes.
int last_point_slot(int kind) {
  struct kinds_rec {
    int last;
    std::vector<int> kinds;
  };
  // The first list holding the kind wins; for example, kind 9 is listed under 4, so its point
  // letters sit in slots 0 to 4, the five points that add_five_point_sentence writes.
  static const std::vector<kinds_rec> table = {
      {1, {-6, 35, 54, 58, 61}},
      {2, {-48, -47, -44, -21, -20, -18, -17, -16, -5, 1, 4, 5, 6, 7, 24, 26, 29, 36, 40, 41, 42, 53, 56, 59, 60, 62, 63}},
      {3, {-56, -46, -45, -34, -24, -19, -15, -14, -13, -12, -11, -10, -7, -1, 2, 3, 14, 18, 19, 20, 21, 23, 25, 27,
           28, 31, 37, 43, 44, 45, 46, 48, 49, 57, 64, 65, 66}},
      {4, {-54, -53, -50, -43, -42, -33, -9, 8, 9, 11, 12, 13, 47}},
      {5, {-52, -51, -41, -38, -37, -36, -35, -32, -23, -22, -8, -4, -3, -2, 0, 10, 15, 16, 17, 30, 33, 34, 39, 52, 55, 68, 69}},
      {6, {-31, -30}},
      {7, {-40, 32}},
      {8, {-39, 51}},
  };
  for (const kinds_rec& entry_of : table)
    if (std::find(entry_of.kinds.begin(), entry_of.kinds.end(), kind) != entry_of.kinds.end()) return entry_of.last;
  // A kind in no list gives -1, so upper_case_slot_letter rejects every slot of it.
  return -1;
}

int hit_problem_slot(int y, int& row) {
  entry.clicked_slot = -1;
  row = -1;
  // With a fixed statement under a visible palette, no row is hit.
  if (stored_settings.keep_statement_fixed != 0 && platform::is_visible(palette_name)) return 0;
  // The row whose band holds y, as the rows are drawn: the two agree
  // whatever the scroll offsets, the row kinds and the fixed statement.
  for (int candidate = 0; candidate < figure::table_counts.problem_rows_count; ++candidate) {
    // Rows are tried in order and the first drawn band holding y wins.
    if (!row_is_drawn(candidate)) continue;
    const int top = row_top(candidate);
    if (y < top || y >= top + row_height) continue;
    row = candidate;
    // The hit row becomes the edited sentence at once, before the caller acts on it.
    statement_data.edited_sentence_index = candidate;
    return -1;
  }
  return 0;
}

// The first 16 pixels are row -1: y 0 to 15 gives -1 and y 40 gives 1.
void row_from_y(int y, int& row) { row = y / inform_row_height - 1; }

void upper_case_slot_letter(int row, int slot) {
  if (!is_sentence_row(row) || slot < 0) return;
  // Slots past the kind's last point slot hold no point letter and stay as typed.
  if (slot > last_point_slot(statement_data.sentences[row].kind)) return;
  set_sentence_letter(row, slot, upper_case(sentence_letter(row, slot)));
}

int find_point_by_name(const std::string& text) {
  for (int point = 1; point <= figure::table_counts.points_count; ++point)
    if (figure::point_at(point).name == text) return point;
  return 0;
}

int highest_point_in_sentences(int n, int b) {
  int highest = 0;
  auto look = [&](int row, int slot) {
    const char32_t c = sentence_letter(row, slot);
    // Only upper-case letters name points; the highest point number found is kept, 0 when no
    // letter names a point.
    if (c >= U'A' && c <= U'Z') highest = std::max(highest, find_point_by_name(character_text(c)));
  };
  for (int row = 0; row < n; ++row)
    for (int slot = 0; slot <= last_point_letter_slot; ++slot) look(row, slot);
  for (int slot = 0; slot <= b; ++slot) look(n, slot);
  return highest;
}

}  // namespace statement
