/*
 * Handles the problem window's input. The scroll bars shift the rows picture and redraw it. Keys
 * go to the guardian lock, to problem_window.last_key_code for the step display, or to sentence
 * entry. Mouse presses open the symbol palette, highlight a row and show its figures, or offer the
 * last unapplied sentence for deletion. Tabs redraw the conclusions picture or the measures
 * picture. The state it shares is problem_window, holding the highlighted row, the last key and
 * the conclusions' bottom, together with the scroll offsets and input mode in statement::entry.
 */
#include "app/problem_window.h"

#include <cctype>
#include <cmath>
#include <string>

#include "app/guardian_password.h"
#include "app/proof_display.h"
#include "construct/highlight.h"
#include "facts/data/prover_state.h"
#include "figure/data/measure_tables.h"
#include "figure/data/settings.h"
#include "figure/data/table_counts.h"
#include "figure/measures.h"
#include "platform/canvas.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "statement/characters.h"
#include "statement/data/stored_settings.h"
#include "statement/entry_state.h"
#include "statement/hit_tests.h"
#include "statement/problem_rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"

namespace app {

problem_window_rec problem_window;

namespace {

constexpr int key_enter = 13;
constexpr int key_scroll_up = 24;
constexpr int key_scroll_down = 25;
constexpr int key_scroll_left = 26;
constexpr int key_scroll_right = 27;
constexpr int light_blue = 9;
constexpr int password_prompt_string = 769;
constexpr int wrong_password_string = 770;
constexpr int box_hint_string = 771;
constexpr int conclusions_title_string = 773;
constexpr int deletion_blink_interval = 500;

// The rule marks of the "(n)" boxes are emptied before every problem row is drawn again;
// point_at_problem_row looks them up by box number.
void redraw_all_rows() {
  platform::canvas& picture = statement::problem_picture();
  platform::clear_canvas(picture);
  statement::entry.proof_rule_marks.clear();
  if (figure::table_counts.problem_rows_count > 0)
    statement::redraw_sentences(picture, statement::draw_normal, 0, figure::table_counts.problem_rows_count - 1, -1, 1);
  // The highlighted row is drawn a second time with the last argument 1; because 0 stands for
  // "none", row 0 is never redrawn highlighted here.
  if (problem_window.highlighted_problem_row >= 1)
    statement::draw_sentences(picture, statement::draw_normal, problem_window.highlighted_problem_row, 0, -1, 1);
}

// The palette's signs by height: sine, cosine, tangent, cotangent, angle,
// root.
std::string palette_sign(int y) {
  // The bands are open at both ends, so a press exactly on a boundary returns "": y = 25 gives
  // "$", y = 30 gives "".
  if (y > 19 && y < 30) return "$";
  if (y > 30 && y < 41) return "&";
  if (y > 41 && y < 53) return "`";
  if (y > 53 && y < 63) return "\\";
  if (y > 63 && y < 73) return ",";
  if (y > 73 && y < 85) return "'";
  return "";
}

// These four are the function signs among the palette's six; the angle and root signs are not.
bool is_function_sign(char32_t c) { return c == U'$' || c == U'&' || c == U'`' || c == U'\\'; }

// Keeps the password entry as a window of five characters, shown in the status bar as stars, and
// checks it only once no '*' is left.
void take_guardian_key(int key) {
  std::string& typed = guardian_lock.guardian_password_entry;
  // A length other than five means the entry was never started or was reset, so it restarts from
  // guardian_locked_entry.
  if (typed.size() != 5) typed = guardian_locked_entry;
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
  // The oldest character drops off the front and the lower-cased key goes on the end, so the
  // window always holds the last five.
  typed = typed.substr(1) + c;
  const auto star = typed.find('*');
  const int typed_count = star == std::string::npos ? 5 : 5 - static_cast<int>(star + 1);
  platform::set_status(1, resources::string_text(password_prompt_string) + std::string(typed_count, '*'));
  if (star != std::string::npos) return;
  // On a match the proof is drawn; otherwise the status bar says the password is wrong and the
  // entry starts over.
  if (guardian_password_matches(typed)) {
    display_proof_result();
    return;
  }
  platform::set_status(1, resources::string_text(wrong_password_string));
  reset_guardian_entry();
}

}  // namespace

// A fresh record: every field 0, so no row is highlighted.
void reset_problem_window() { problem_window = problem_window_rec{}; }

void V_change(int value, int flag) {
  // Values outside 0 to 150 are ignored. Flag 1 moves the bar itself, for calls that do not come
  // from the bar. Value 7 scrolls to 70 pixels, and an unchanged offset skips the redraw.
  if (value < 0 || value > vertical_bar_maximum) return;
  if (flag == 1) platform::set_value(vertical_bar_name, value);
  if (value * 10 == statement::entry.problem_scroll_y) return;
  statement::entry.problem_scroll_y = value * 10;
  redraw_all_rows();
}

void H_change(int value, int flag) {
  // Same as V_change at 5 pixels a step: value 4 gives 20 pixels, and values outside 0 to 50 are
  // ignored.
  if (value < 0 || value > horizontal_bar_maximum) return;
  if (flag == 1) platform::set_value(horizontal_bar_name, value);
  if (value * 5 == statement::entry.problem_scroll_x) return;
  statement::entry.problem_scroll_x = value * 5;
  redraw_all_rows();
}

void problem_key_press(int key) {
  switch (key) {
    // Each key moves one bar step; at either end the step falls outside the range and is rejected.
    case key_scroll_up: V_change(platform::value_of(vertical_bar_name) - 1, 1); return;
    case key_scroll_down: V_change(platform::value_of(vertical_bar_name) + 1, 1); return;
    case key_scroll_left: H_change(platform::value_of(horizontal_bar_name) - 1, 1); return;
    case key_scroll_right: H_change(platform::value_of(horizontal_bar_name) + 1, 1); return;
    default: break;
  }
  // Enter is noted here and then still passed on to sentence entry as a character.
  if (key == key_enter) problem_window.enter_pressed = -1;
  // "@" and "#" are the tangent and cotangent signs once typed.
  char32_t c = static_cast<char32_t>(key);
  if (c == U'@') c = U'`';
  if (c == U'#') c = U'\\';
  statement::key_input_in_problem(statement::character_text(c));
}

void problem_key_down(int key) {
  // Only a closed lock takes keys, so that once it is open Enter reaches
  // the step display.
  if (facts::state.prover_phase != 0 && statement::stored_settings.guardian_password_on != 0 &&
      guardian_lock_closed()) {
    // Only here does a key go to the password entry instead of last_key_code; that happens while a
    // run has begun, the password setting is on and the lock is closed.
    take_guardian_key(key);
    return;
  }
  // wait_for_enter in the proof display polls this field for 13.
  problem_window.last_key_code = key;
}

void problem_mouse_down(int button, int x, int y) {
  if (facts::state.prover_phase == 0) {
    // Only while the prover phase is 0: a right press past x 20 opens the palette at the press,
    // and any other press hides it.
    if (button == 2 && x > 20) {
      platform::set_place(statement::palette_name, x, y);
      platform::set_visible(statement::palette_name, true);
      return;
    }
    platform::set_visible(statement::palette_name, false);
  }
  if (guardian_lock_closed()) return;
  int row = -1;
  statement::hit_problem_slot(y, row);
  // Recorded even when it is -1 or lies past the last row.
  problem_window.selected_problem_row = row;
  const int rows = figure::table_counts.problem_rows_count;
  // A press past the last row stops here; row -1 still reaches point_at_problem_row, which then
  // sets only the status bar.
  if (row >= rows) return;

  point_at_problem_row(button, x, y, row);

  // The deletion offer needs a right press on the last row, and fewer applied sentences than rows,
  // meaning the last one has not been applied.
  if (rows == 0 || button != 2 || row != rows - 1) return;
  if (figure::table_counts.applied_sentences_count >= rows) return;
  // The last sentence, not yet applied, is offered for deletion: it blinks
  // until "y" or "n".
  statement::statement_data.saved_sentences[row] = statement::statement_data.sentences[row];
  statement::entry.input_mode = statement::mode_offered_for_deletion;
  statement::entry.caret_x = -2;
  // The caret sits just left of the row and blinks every 500 ms on the caret timer.
  statement::entry.caret_y = row * statement::row_height + 20;
  statement::entry.caret_char = " ";
  platform::set_timer_interval(statement::caret_timer_name, deletion_blink_interval);
  platform::set_timer_enabled(statement::caret_timer_name, true);
}

void point_at_problem_row(int button, int x, int y, int row) {
  const int box = statement::hit_problem_box(x, y);
  // Box 0 means no "(n)" box under the press, so the hint is shown. Box n's rule is at index n-1,
  // and its statement appears only for a left press with a rule from 1 to last_rule; otherwise the
  // status bar is blanked.
  if (box == 0) {
    platform::set_status(1, resources::string_text(box_hint_string));
  } else {
    const int rule = statement::entry.proof_rule_marks[box - 1].rule;
    platform::set_status(
        1, rule > 0 && rule <= resources::last_rule && button == 1 ? resources::rule(rule).statement : std::string());
  }

  platform::canvas& picture = statement::problem_picture();
  // The highlight moves only when the row changes: the old row is redrawn plain (last argument 0),
  // then the new one highlighted (1).
  if (row >= 0 && row != problem_window.highlighted_problem_row) {
    statement::draw_sentences(picture, statement::draw_normal, problem_window.highlighted_problem_row, 0, -1, 0);
    problem_window.highlighted_problem_row = row;
    statement::draw_sentences(picture, statement::draw_normal, row, 0, -1, 1);
    // Every row carries the fact it states: its figures are shown on the board.
    const statement::display_row_rec& shown = statement::display_row(row);
    construct::highlight_fact_on_board(shown.fact_kind, shown.fact_index, shown.text);
  }
}

void palette_mouse_down(int button, int x, int y) {
  if (button != 1) return;
  const int kind = statement::statement_data.sentences[statement::statement_data.edited_sentence_index].kind;
  // Only sentences of these four kinds take palette signs; in any other the click is ignored.
  if (kind != 50 && kind != -49 && kind != 38 && kind != 22) return;
  const int slot = statement::statement_data.current_slot;
  const int row = statement::statement_data.edited_sentence_index;
  // One function sign to a slot.
  if (slot > 0 && y < 63 && is_function_sign(statement::sentence_letter(row, slot))) return;
  // A press outside x 1 to 37 sends an empty string.
  statement::key_input_in_problem(x > 0 && x < 38 ? palette_sign(y) : std::string());
}

void problem_tab_click(int tab) {
  if (tab == 1) {
    platform::canvas& picture = platform::picture(conclusions_picture_name);
    platform::clear_canvas(picture);
    platform::set_font_size(picture, statement::row_font_size);
    platform::set_fore_colour(picture, platform::palette_colour(light_blue));
    platform::print_text(picture, resources::string_text(conclusions_title_string));
    int y = 0;
    // Conclusions are listed only while input_mode is nonzero: each statement row whose sentence
    // kind is at least first_conclusion_code, one row_height below the one before, the first one
    // row below the title.
    if (statement::entry.input_mode != 0) {
      for (int row = 0; row < figure::table_counts.statement_rows_count; ++row) {
        if (statement::display_row(row).sentence_kind < statement::first_conclusion_code) continue;
        y += statement::row_height;
        statement::draw_marked_line(picture, statement::draw_normal, row, statement::display_row(row).text, 0, 0, y,
                                    0, 0, true);
      }
    }
    // With two conclusions y ends at 2 × row_height, so the bottom is 3 × row_height; problem_tree
    // places the reason tree from this value.
    problem_window.conclusions_bottom = y + statement::row_height;
    return;
  }
  if (tab == 2) {
    // Tab 2 clears the measures picture, draws the ruler at the rounded pixels per unit and lists
    // the measures; tab 0 does nothing here.
    platform::clear_canvas(platform::picture(measures_picture_name));
    figure::draw_ruler(static_cast<int>(std::lround(figure::measures.pixels_per_unit)), 0);
    figure::list_measures();
  }
}

}  // namespace app
