#include "statement/point_names.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "figure/data/tables.h"
#include "figure/point_letters.h"
#include "platform/canvas.h"
#include "resources/string_table.h"
#include "statement/board_sentences.h"
#include "statement/characters.h"
#include "statement/compose.h"
#include "statement/entry_state.h"
#include "statement/hit_tests.h"
#include "statement/problem_rows.h"
#include "statement/rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"

namespace statement {

namespace {

constexpr int circle_through_three_points = 8;
constexpr int missing_point_message = 1165;

enum class clash_test {
  any_pair_equal,  // one of the listed pairs of slots holds the same letter
  earlier_slot,    // the typed letter equals one of the slots before it
  same_segment,    // slots 2, 3 name the segment of slots 0, 1
  existing_point,  // the letter names a point that already exists
};

struct name_rule {
  std::vector<int> codes;
  std::vector<int> typed_slots;  // empty: any slot
  clash_test test;
  std::vector<std::pair<int, int>> pairs;
  int message;  // string number
};

// In order: for a typed slot the first rule whose test holds gives the
// message.
const std::vector<name_rule>& name_rules() {
  using T = clash_test;
  static const std::vector<name_rule> rules = {
      {{-33}, {2}, T::any_pair_equal, {{2, 1}}, 1138},
      {{-33}, {3}, T::any_pair_equal, {{3, 0}}, 1139},
      {{-32}, {1}, T::any_pair_equal, {{1, 0}}, 1138},
      {{-32}, {2}, T::any_pair_equal, {{2, 0}}, 1138},
      {{-32}, {4}, T::any_pair_equal, {{4, 3}}, 1139},
      {{-31}, {1}, T::any_pair_equal, {{1, 0}}, 1139},
      {{-31}, {4}, T::any_pair_equal, {{4, 3}}, 1139},
      {{-31}, {2}, T::existing_point, {}, 1140},
      {{-31}, {2}, T::any_pair_equal, {{2, 0}, {2, 1}}, 1139},
      {{-30}, {1}, T::any_pair_equal, {{1, 0}}, 1138},
      {{-30}, {2}, T::any_pair_equal, {{2, 0}}, 1138},
      {{-30}, {4}, T::any_pair_equal, {{4, 3}}, 1139},
      {{-30}, {2}, T::existing_point, {}, 1140},
      {{-30}, {2}, T::any_pair_equal, {{2, 1}}, 1141},
      {{-23, -22}, {2}, T::any_pair_equal, {{2, 1}}, 1142},
      {{-23, -22}, {4}, T::any_pair_equal, {{4, 3}}, 1143},
      {{-20, -18, -17, -16}, {1}, T::any_pair_equal, {{1, 0}}, 1142},
      {{-20, -18, -17, -16}, {2}, T::any_pair_equal, {{2, 1}, {2, 0}}, 1143},
      {{-19, -15, -14, -13, -12, -11, -10}, {1}, T::any_pair_equal, {{1, 0}}, 1142},
      {{-19, -15, -14, -13, -12, -11, -10}, {2, 3}, T::earlier_slot, {}, 1144},
      {{-9}, {1}, T::any_pair_equal, {{1, 0}}, 1142},
      {{-9}, {2, 3, 4}, T::earlier_slot, {}, 1145},
      {{-8}, {1}, T::any_pair_equal, {{1, 0}}, 1142},
      {{-8}, {2, 3, 4, 5}, T::earlier_slot, {}, 1146},
      {{-7, -1}, {1}, T::any_pair_equal, {{1, 0}}, 1142},
      {{-7, -1}, {3}, T::any_pair_equal, {{3, 2}}, 1142},
      // "□□是∠□□□的平分线": the vertex (slot 0) shows twice and is typed
      // once; an angle side or the bisector that ends where it starts, or
      // an angle of one side twice, bisects nothing.
      {{-50}, {1}, T::any_pair_equal, {{1, 0}}, 1142},
      {{-50}, {2}, T::any_pair_equal, {{2, 0}}, 1142},
      {{-50}, {3}, T::any_pair_equal, {{3, 0}}, 1142},
      {{-50}, {3}, T::any_pair_equal, {{3, 2}}, 1143},
      {{-4}, {1}, T::any_pair_equal, {{1, 0}}, 1142},
      {{-4}, {2}, T::any_pair_equal, {{2, 1}}, 1142},
      {{-4}, {4}, T::any_pair_equal, {{4, 3}}, 1142},
      {{-4}, {5}, T::any_pair_equal, {{5, 4}}, 1142},
      {{-3}, {1}, T::any_pair_equal, {{1, 0}}, 1138},
      {{-3}, {2}, T::any_pair_equal, {{2, 0}}, 1138},
      {{-3}, {4}, T::any_pair_equal, {{4, 3}}, 1138},
      {{-2}, {1}, T::any_pair_equal, {{1, 0}}, 1138},
      {{-2}, {3}, T::any_pair_equal, {{3, 2}}, 1138},
      {{-2}, {5}, T::any_pair_equal, {{5, 4}}, 1142},
      {{1, 4, 5}, {1}, T::any_pair_equal, {{1, 0}}, 1142},
      {{2}, {2}, T::any_pair_equal, {{2, 1}}, 1142},
      {{6}, {1}, T::any_pair_equal, {{1, 0}}, 1148},
      {{6}, {2}, T::any_pair_equal, {{2, 0}}, 1148},
      {{6}, {2}, T::any_pair_equal, {{2, 1}}, 1149},
      {{7}, {1}, T::any_pair_equal, {{1, 0}}, 1150},
      {{8}, {1}, T::any_pair_equal, {{1, 0}}, 1151},
      {{8}, {2}, T::any_pair_equal, {{2, 0}, {2, 1}}, 1151},
      {{9}, {1}, T::any_pair_equal, {{1, 0}}, 1142},
      {{9}, {3}, T::any_pair_equal, {{3, 2}}, 1142},
      {{10, 16}, {2}, T::any_pair_equal, {{2, 1}}, 1152},
      {{10, 16, 11}, {4}, T::any_pair_equal, {{4, 3}}, 1150},
      {{11}, {2}, T::any_pair_equal, {{2, 1}}, 1152},
      {{12}, {2}, T::any_pair_equal, {{2, 1}}, 1150},
      {{12}, {2}, T::any_pair_equal, {{2, 0}}, 1153},
      {{12}, {3}, T::any_pair_equal, {{3, 2}}, 1150},
      {{12}, {4}, T::any_pair_equal, {{4, 0}, {4, 2}}, 1154},
      // "□是⊙□_和⊙□_的一个交点": each circle is its centre and a point of it
      // (slots 1, 2 and 3, 4); only a circle whose point is its centre has
      // radius zero. The second circle may pass through the first centre.
      {{13}, {2}, T::any_pair_equal, {{2, 1}}, 1150},
      {{13}, {4}, T::any_pair_equal, {{4, 3}}, 1150},
      {{14}, {2}, T::any_pair_equal, {{2, 1}}, 1152},
      {{15, 17}, {2}, T::any_pair_equal, {{2, 1}}, 1152},
      {{15, 17}, {4}, T::any_pair_equal, {{4, 3}}, 1152},
      {{18, 19, 20, 21}, {2}, T::any_pair_equal, {{2, 1}}, 1155},
      {{18, 19, 20, 21}, {3}, T::any_pair_equal, {{3, 1}, {3, 2}}, 1155},
      {{23}, {1, 2, 3}, T::earlier_slot, {}, 1156},
      {{24}, {1, 2}, T::earlier_slot, {}, 1157},
      {{25, 27, 28}, {1}, T::any_pair_equal, {{1, 0}}, 1158},
      {{25, 27, 28}, {3}, T::any_pair_equal, {{3, 2}}, 1158},
      {{25}, {3}, T::same_segment, {}, 1159},
      {{27}, {3}, T::same_segment, {}, 1160},
      {{28}, {3}, T::same_segment, {}, 1161},
      {{26}, {1}, T::any_pair_equal, {{1, 0}}, 1162},
      {{26}, {2}, T::any_pair_equal, {{2, 0}}, 1162},
      {{29}, {1}, T::any_pair_equal, {{1, 0}}, 1163},
      {{29}, {2}, T::any_pair_equal, {{2, 0}}, 1163},
      {{26, 29}, {2}, T::any_pair_equal, {{2, 1}}, 1158},
      {{30}, {1}, T::any_pair_equal, {{1, 0}}, 1158},
      {{30}, {2}, T::any_pair_equal, {{2, 1}}, 1158},
      {{30}, {4}, T::any_pair_equal, {{4, 3}}, 1158},
      {{30}, {5}, T::any_pair_equal, {{5, 4}}, 1158},
      {{31}, {1}, T::any_pair_equal, {{1, 0}}, 1158},
      {{31}, {3}, T::any_pair_equal, {{3, 2}}, 1164},
      {{32}, {1}, T::any_pair_equal, {{1, 0}}, 1158},
      {{32}, {3}, T::any_pair_equal, {{3, 2}}, 1158},
      {{32}, {5}, T::any_pair_equal, {{5, 4}}, 1158},
      {{32}, {7}, T::any_pair_equal, {{7, 6}}, 1158},
      // The slot of the point a construction creates takes no existing name.
      {{0}, {}, T::existing_point, {}, 1147},
      {{1, 4, 5, 7}, {2}, T::existing_point, {}, 1147},
      {{2, 8, 14}, {3}, T::existing_point, {}, 1147},
      {{6, 11, 13, 18, 19, 20, 21}, {0}, T::existing_point, {}, 1147},
      {{9, 12}, {4}, T::existing_point, {}, 1147},
      {{15}, {2}, T::existing_point, {}, 1147},
      {{10, 16, 17}, {5}, T::existing_point, {}, 1147},
  };
  return rules;
}

bool contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

bool same_letter(int row, int a, int b) { return sentence_letter(row, a) == sentence_letter(row, b); }

bool clashes(const name_rule& rule, int row, int slot) {
  switch (rule.test) {
    case clash_test::any_pair_equal:
      return std::any_of(rule.pairs.begin(), rule.pairs.end(),
                         [&](const auto& pair) { return same_letter(row, pair.first, pair.second); });
    case clash_test::earlier_slot:
      for (int earlier = 0; earlier < slot; ++earlier)
        if (same_letter(row, slot, earlier)) return true;
      return false;
    case clash_test::same_segment:
      return (same_letter(row, 2, 0) && same_letter(row, 3, 1)) ||
             (same_letter(row, 3, 0) && same_letter(row, 2, 1));
    case clash_test::existing_point:
      // The key handler has put the number of the point that bears the
      // letter into the slot.
      return statement_data.sentences[row].slots[slot] > 0;
  }
  return false;
}

bool unnamed(const std::string& name) { return name.empty() || name == " "; }

// Typing binds only capital letters to points. A slot past the point letters
// of a board row may hold an element number while its letter is a value
// character or the value's Enter; those must never be renamed.
bool is_point_letter(char32_t c) { return c >= U'A' && c <= U'Z'; }

void clear_sentence_row(int row) { statement_data.sentences[row] = sentence_rec{}; }

// Takes a row out of the statement; the rows after it move up.
void remove_sentence_row(int row) {
  const int last = figure::table_counts.problem_rows_count - 1;
  for (int r = row; r < last; ++r) {
    statement_data.sentences[r] = statement_data.sentences[r + 1];
    if (r + 1 < static_cast<int>(statement_data.display_rows.size())) display_row(r) = statement_data.display_rows[r + 1];
  }
  clear_sentence_row(last);
  if (last < static_cast<int>(statement_data.display_rows.size())) statement_data.display_rows[last] = display_row_rec{};
  figure::table_counts.problem_rows_count = last;
  // An applied row taken out leaves one applied row fewer: the next row
  // typed in its place is drawn when it is complete.
  if (row < figure::table_counts.applied_sentences_count) figure::table_counts.applied_sentences_count -= 1;
  follow_removed_row_in_announcements(row);
}

// The problem window shows the rows as they now stand, with their headers.
void show_rows_again() {
  platform::canvas& picture = problem_picture();
  platform::clear_canvas(picture);
  entry.proof_rule_marks.clear();
  const int rows = figure::table_counts.problem_rows_count;
  if (rows > 0) redraw_sentences(picture, draw_normal, 0, rows - 1, -1, 1);
}

bool holds_letter(const sentence_rec& sentence, char32_t letter, int first, int last) {
  for (int slot = first; slot <= last; ++slot)
    if (sentence.letters[slot] == letter) return true;
  return false;
}

// Drops the letter from a free-points row, moving the later points down.
// False when no point is left in it.
bool drop_free_point(int row, char32_t letter) {
  sentence_rec& sentence = statement_data.sentences[row];
  for (int slot = 0; slot <= 6; ++slot) {
    if (sentence.letters[slot] != letter) continue;
    for (int k = slot; k < sentence_slot_count - 1; ++k) {
      sentence.letters[k] = sentence.letters[k + 1];
      sentence.slots[k] = sentence.slots[k + 1];
    }
    // The last slot has moved down; it must not stay behind as a copy.
    sentence.letters[sentence_slot_count - 1] = blank_letter;
    sentence.slots[sentence_slot_count - 1] = 0;
  }
  return sentence.letters[0] != blank_letter;
}

// A point an earlier row still to be drawn will make: its letter may stand
// in a conclusion typed meanwhile, as drawing the conclusion draws that row
// first.
bool named_by_pending_row(int row, char32_t letter) {
  for (int earlier = figure::table_counts.applied_sentences_count; earlier < row; ++earlier) {
    const sentence_rec& sentence = statement_data.sentences[earlier];
    if (holds_letter(sentence, letter, 0, std::min(last_point_slot(sentence.kind), last_point_letter_slot)))
      return true;
  }
  return false;
}

}  // namespace

int check_sentence_names(int row, int slot) {
  if (!is_sentence_row(row) || slot < 0 || slot >= sentence_slot_count) return 0;
  const int code = statement_data.sentences[row].kind;
  for (const name_rule& rule : name_rules()) {
    if (!contains(rule.codes, code)) continue;
    if (!rule.typed_slots.empty() && !contains(rule.typed_slots, slot)) continue;
    if (!clashes(rule, row, slot)) continue;
    statement_data.clash_message = resources::string_text(rule.message);
    return -1;
  }
  if (names_missing_point(row, slot)) {
    statement_data.clash_message = resources::string_text(missing_point_message);
    return -1;
  }
  return 0;
}

bool names_missing_point(int row, int slot) {
  const sentence_rec& sentence = statement_data.sentences[row];
  if (sentence.kind < first_conclusion_code || slot > last_point_slot(sentence.kind)) return false;
  const char32_t letter = sentence.letters[slot];
  if (!is_point_letter(letter)) return false;
  return figure::find_point_by_letter(character_text(letter)) == 0 && !named_by_pending_row(row, letter);
}

// Point 0 is no point, so no letter is left out for its sake.
std::string next_free_point_name() { return figure::next_free_point_letter(0); }

bool give_point_name(int point) {
  if (!figure::valid_point(point)) return false;
  std::string& name = figure::point_at(point).name;
  if (!unnamed(name)) return false;
  name = figure::next_free_point_letter(point);
  return true;
}

bool point_name_exists(const std::string& name) { return point_index_by_name(name) != 0; }

int point_index_by_name(const std::string& name) { return figure::find_point_by_letter(name); }

void rename_point_in_sentences(const std::string& name, int point) {
  // A blank name would make the letters look untyped.
  if (unnamed(name)) return;
  const char32_t letter = first_character(name);
  for (int row = 0; row < figure::table_counts.problem_rows_count && is_sentence_row(row); ++row) {
    sentence_rec& sentence = statement_data.sentences[row];
    for (int slot = 0; slot <= last_point_letter_slot; ++slot)
      if ((is_point_letter(sentence.letters[slot]) || sentence.letters[slot] == renamed_letter_mark) &&
          sentence.slots[slot] == point)
        sentence.letters[slot] = letter;
  }
}

void rename_point_everywhere(const std::string& name) {
  if (unnamed(name)) return;
  const char32_t letter = first_character(name);
  bool named = false;
  for (int row = 0; row < std::min(figure::table_counts.problem_rows_count, sentence_row_capacity); ++row)
    named = named || holds_letter(statement_data.sentences[row], letter, 0, sentence_slot_count - 1);
  if (!named) return;
  for (int row = std::min(figure::table_counts.problem_rows_count, sentence_row_capacity) - 1; row >= 0; --row) {
    if (figure::table_counts.problem_rows_count == 0) return;
    const sentence_rec& sentence = statement_data.sentences[row];
    if (sentence.kind == 0) {
      if (!holds_letter(sentence, letter, 0, 6)) continue;
      if (!drop_free_point(row, letter)) {
        // A free-points sentence with no point left states nothing.
        remove_sentence_row(row);
        continue;
      }
      free_points_sentence_text(row);
      compose_sentence_text(row, compose_stored);
      continue;
    }
    if (sentence.kind == circle_through_three_points && sentence.letters[2] == letter &&
        sentence.slots[3] > 0) {
      // The circle loses its third point; its centre stays as far from the
      // first two as before: AO = BO.
      const auto slots = sentence.slots;
      set_equal_segments_sentence(slots[0], slots[3], slots[1], slots[3], row);
      // What a later drag ties to this row: the centre, turning about
      // itself at the length OA, on the circle; no direction kept yet.
      auto& tie = statement_data.sentences[row].slots;
      tie[4] = tie[5] = tie[6] = slots[3];
      tie[7] = slots[0];
      tie[8] = slots[12];
      tie[9] = tie[10] = 0;
      compose_sentence_text(row, compose_stored);
      continue;
    }
    if (holds_letter(sentence, letter, 0, sentence_slot_count - 1)) remove_sentence_row(row);
  }
  show_rows_again();
}

}  // namespace statement
