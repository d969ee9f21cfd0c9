#include "statement/compose.h"

#include <algorithm>
#include <array>

#include "statement/characters.h"
#include "statement/composers.h"
#include "statement/packed_problem.h"
#include "statement/problem_rows.h"
#include "statement/rows.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace statement {

int typed_letter_count(int row) {
  int k = 0;
  while (k < sentence_slot_count && sentence_letter(row, k) != blank_letter) ++k;
  return k;
}

std::string letter_text(int row, int slot) { return character_text(sentence_letter(row, slot)); }

namespace {

// Codes whose text is their template with the typed letters put in.
constexpr std::array<int, 18> substitution_codes = {1, 2, 3, 4, 5, 9, 14, 18, 19, 20, 21, 23, 24, 26, 27, 28, 29, 30};

bool is_substitution_code(int code) {
  return std::find(substitution_codes.begin(), substitution_codes.end(), code) != substitution_codes.end();
}

// Walks a pattern and puts the row's letters, upper-cased and written back,
// into its placeholders in order. While a letter is missing the rest of the
// pattern stays as it is and the kind is not recorded yet.
void substitute_letters(int row, const std::string& pattern, bool value_is_placeholder, composed_text& out) {
  if (sentence_letter(row, 0) == blank_letter) {
    out.text = pattern;
    out.result = compose_incomplete;
    return;
  }
  const std::u32string chars = characters_of(pattern);
  std::string text;
  int letter = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const bool placeholder = chars[i] == U'□' || (value_is_placeholder && chars[i] == U'_');
    if (!placeholder) {
      append_character(text, chars[i]);
      continue;
    }
    const char32_t c = sentence_letter(row, letter);
    if (c == blank_letter || letter >= sentence_slot_count) {
      out.text = text + text_of(chars.substr(i));
      out.result = compose_incomplete;
      out.record_kind = false;
      return;
    }
    set_sentence_letter(row, letter, upper_case(c));
    append_character(text, upper_case(c));
    ++letter;
  }
  out.text = text + ".";
  out.result = compose_complete;
}

// A backspace typed into a slot clears it and the slot before it; typed
// into the first slot it takes the whole row away. True when the row went.
bool consume_backspace(int row) {
  auto& letters = statement_data.sentences[row].letters;
  const auto found = std::find(letters.begin(), letters.end(), backspace_letter);
  if (found == letters.end()) return false;
  const int b = static_cast<int>(found - letters.begin());
  if (b > 0) {
    letters[b - 1] = blank_letter;
    letters[b] = blank_letter;
    statement_data.current_slot -= 2;
    return false;
  }
  statement_data.current_slot -= 1;
  letters[0] = blank_letter;
  if (figure::table_counts.problem_rows_count > 0) figure::table_counts.problem_rows_count -= 1;
  if (!statement_data.conclusion_header_text.empty()) {
    if (figure::table_counts.applied_sentences_count > 0) figure::table_counts.applied_sentences_count -= 1;
    const int mark = std::min(figure::table_counts.problem_rows_count, undo_mark_capacity - 1);
    if (statement_data.undo_marks[mark].conclusions_count == 0) {
      // The row was the only conclusion: its header goes with it.
      figure::table_counts.conclusions_count = 0;
      erase_conclusion_header();
    }
  }
  return true;
}

// The history of the problem: every typed step packs the problem into the
// next entry, and a row appended again after a point was deleted steps back
// one. Entry 0 belongs to solving and is never written here; when entry 100
// is taken the oldest step gives way, so the latest steps are always kept.
void record_history(int mode) {
  auto& snapshots = statement_data.problem_snapshots;
  const int last = static_cast<int>(snapshots.size()) - 1;
  if (last < 1) return;
  int& index = statement_data.problem_snapshot_index;
  index = std::clamp(index, 0, last);
  if (mode == compose_typing) {
    if (index == last) {
      std::move(snapshots.begin() + 2, snapshots.end(), snapshots.begin() + 1);
      --index;
    }
    ++index;
    snapshots[index] = pack_example_record();
    return;
  }
  if (mode == compose_appended && index > 0) --index;
}

}  // namespace

int compose_sentence_text(int row, int mode) {
  if (!is_sentence_row(row)) return compose_incomplete;
  if (row == figure::table_counts.problem_rows_count) grow_display_rows(row);
  if (consume_backspace(row)) return compose_row_deleted;

  const int code = statement_data.sentences[row].kind;
  composed_text out;
  if (is_substitution_code(code)) substitute_letters(row, sentence_template(code), true, out);
  else if (code == 0) {
    // A row shown again before anyone set the pattern takes it from its own
    // letters, rather than reading as a sentence with no points at all.
    if (statement_data.free_points_text.empty()) free_points_sentence_text(row);
    substitute_letters(row, statement_data.free_points_text, false, out);
  }
  else if (!compose_board_form(row, code, out) && !compose_special_value(row, code, out) &&
           !compose_by_pattern(row, code, out))
    return compose_incomplete;

  // The free-points sentence records its kind only once it is complete.
  if (code == 0 && out.result != compose_complete) out.record_kind = false;

  display_row_rec& shown = display_row(row);
  if (!out.keep_text) shown.text = out.text;
  // A sentence still partly typed into its template records neither its
  // kind nor a step of the history.
  if (out.record_kind) {
    shown.sentence_kind = code;
    record_history(mode);
  }
  return out.result;
}

}  // namespace statement
