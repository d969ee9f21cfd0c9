#include "statement/sentence_entry.h"

#include "facts/data/prover_state.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/characters.h"
#include "statement/compose.h"
#include "statement/data/stored_settings.h"
#include "statement/entry_state.h"
#include "statement/hit_tests.h"
#include "statement/point_names.h"
#include "statement/problem_rows.h"
#include "statement/rows.h"
#include "statement/sentence_steps.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "statement/value_check.h"

namespace statement {

using platform::palette_colour;

namespace {

// Expression sentences, typed through the symbol palette.
constexpr int expression_code = 38;
constexpr int typed_expression_code = 50;

constexpr int black = 0;
constexpr int light_red = 12;
constexpr int given_header_string = 1134;
constexpr int prove_header_string = 1044;
constexpr int find_header_string = 1135;
constexpr int free_points_count_position = 6;
constexpr int first_free_points_position = 9;

bool is_conclusion(int code) { return code >= first_conclusion_code; }

void set_sentence_menus_enabled(bool enabled) {
  platform::set_enabled(conditions_menu_name, enabled);
  platform::set_enabled(conclusions_menu_name, enabled);
}

void stop_caret_timer() { platform::set_timer_enabled(caret_timer_name, false); }
void hide_clash_label() { platform::set_visible(clash_label_name, false); }

int header_scroll() { return stored_settings.keep_statement_fixed != 0 ? 0 : entry.problem_scroll_y; }

void print_text_header(platform::canvas& target, const std::string& text, int x, int y, int colour = black) {
  platform::set_font_size(target, row_font_size);
  platform::set_position(target, x, y);
  platform::set_fore_colour(target, palette_colour(colour));
  platform::print_text(target, text);
}

void print_header(platform::canvas& target, int string, int colour, int x, int y) {
  print_text_header(target, resources::string_text(string), x, y, colour);
}

// Every row not yet applied is drawn, in order; a row whose drawing comes
// back with the user typing again ends the loop.
bool draw_pending_rows() {
  for (int row = figure::table_counts.applied_sentences_count; row < figure::table_counts.problem_rows_count; ++row) {
    entry.input_mode = mode_drawing_pending;
    sentence_steps.draw_condition_step(row, 0);
    if (entry.input_mode == mode_typing) return false;
  }
  return true;
}

int checked_display_mode() {
  if (platform::is_checked("method0")) return 1;
  if (platform::is_checked("method1")) return 2;
  if (platform::is_checked("method2")) return 3;
  return 0;
}

// The last row, not yet applied to the figure, is taken off the statement.
void withdraw_last_row(int row) {
  stop_caret_timer();
  redraw_sentences(problem_picture(), draw_erase, row, row, 0, 0);
  statement_data.sentences[row] = sentence_rec{};
  display_row(row).sentence_kind = empty_sentence_kind;
  set_sentence_menus_enabled(true);
  if (figure::table_counts.problem_rows_count > 0) figure::table_counts.problem_rows_count -= 1;
  hide_clash_label();
  entry.input_mode = mode_sentence_done;
}

// The row's undo mark once its points, lines and goal are made; not when a
// sentence started meanwhile stands after it (its own mark counts for it).
void note_row_made(int row) {
  if (figure::table_counts.problem_rows_count == row + 1) record_undo_mark(row + 1);
}

void complete_sentence(int row) {
  statement_data.current_slot = -1;
  if (statement_data.proof_display_mode < 2) {
    set_sentence_menus_enabled(true);
    platform::set_image(undo_button_name, undo_image_ready);
  } else if (statement_data.proof_display_mode == 3) {
    platform::set_enabled("method2", true);
  }
  if (entry.entry_mode == entry_interactive) {
    // In interactive solving the typed sentence is a step of the proof.
    sentence_steps.draw_condition_step(row, 0);
    return;
  }
  if (is_conclusion(statement_data.sentences[row].kind)) {
    if (!draw_pending_rows()) return;
    note_row_made(row);
    entry.input_mode = mode_ready_to_solve;
    statement_data.proof_display_mode = checked_display_mode();
    return;
  }
  if (const std::string refusal = typed_value_refusal(row); !refusal.empty()) {
    // Nothing of the row reaches the figure or the facts.
    platform::message_box(refusal);
    withdraw_last_row(row);
    return;
  }
  sentence_steps.normalize_problem_record(row);
  if (entry.input_mode != mode_slot_clicked && draw_pending_rows()) sentence_steps.apply_condition_typed_late(row);
  note_row_made(row);
}

// The count of free points: "1" to "6" choose the sentence's pattern.
void choose_free_points(int row, char32_t key) {
  if (key < U'1' || key > U'6') return;
  const int count = static_cast<int>(key - U'0');
  const int string = count <= 4 ? 949 + count : (count == 5 ? 1042 : 1043);
  platform::canvas& picture = problem_picture();
  draw_sentences(picture, draw_erase, row, 0, 0, 0);
  statement_data.free_points_text = resources::string_text(string);
  display_row(row).text = statement_data.free_points_text;
  draw_sentences(picture, draw_normal, row, 0, 0, 0);
  entry.caret_text_position = first_free_points_position;
}

// The answer to "delete the last sentence?".
void answer_deletion(char32_t key) {
  const int row = statement_data.edited_sentence_index;
  platform::canvas& picture = problem_picture();
  if (key == U'n' || key == U'N') {
    hide_clash_label();
    redraw_sentences(picture, draw_normal, row, row, 0, 0);
    set_sentence_menus_enabled(true);
    entry.input_mode = mode_sentence_done;
    return;
  }
  if (key != U'y' && key != U'Y') return;
  withdraw_last_row(row);
}

bool is_capital(char32_t letter) { return letter >= U'A' && letter <= U'Z'; }

// A refused letter stands where it was typed, in the row's colours as the
// row was drawn: it turns red at once and blinks as the caret from then on,
// or a refused last letter would look like a row taken. No caret is left in
// such a row to start the blinking.
void show_refused_letter() {
  entry.caret_lit = false;
  blink_caret();
  platform::set_timer_enabled(caret_timer_name, true);
}

// The letter just written into the slot: upper-cased in a point slot, a
// capital binds the slot to the point it names. True when the name may not
// stand (clash_message says why).
bool take_slot_letter(int row, int slot) {
  upper_case_slot_letter(row, slot);
  const char32_t letter = sentence_letter(row, slot);
  if (!is_capital(letter)) return false;
  statement_data.sentences[row].slots[slot] = figure::find_point_by_letter(character_text(letter));
  return check_sentence_names(row, slot) != 0;
}

void fill_slot(int row, char32_t key) {
  platform::canvas& picture = problem_picture();
  draw_sentences(picture, draw_erase, row, 0, 0, 0);
  const bool after_refusal = entry.input_mode == mode_clash_shown && entry.letter_refused;
  entry.letter_refused = false;
  if (entry.input_mode == mode_clash_shown) platform::set_timer_enabled(caret_timer_name, true);
  const int slot = statement_data.current_slot;
  if (after_refusal && key == backspace_letter) {
    // The refused letter never reached its slot: the caret goes back onto
    // the empty slot, and the letters before it stay.
    entry.input_mode = mode_typing;
    compose_sentence_text(row, compose_typing);
    draw_sentences(picture, draw_normal, row, 0, 0, 0);
    return;
  }
  set_sentence_letter(row, slot, key);
  const bool clash = take_slot_letter(row, slot);
  const char32_t letter = sentence_letter(row, slot);
  int result = compose_sentence_text(row, compose_typing);
  if (result == compose_row_deleted) {
    complete_sentence(row);
    return;
  }
  // An expression that cannot be read, or a relation the figure does not
  // show, is not completed: its last key is taken back and the caret stays
  // where it was, as for a name that may not stand. A refused point letter
  // still shows, blinking at the caret, until it is retyped or taken back.
  bool unreadable = false;
  if (!clash && result == compose_complete) {
    const std::string refusal = sentence_steps.sentence_refusal(row);
    if (!refusal.empty()) {
      set_sentence_letter(row, slot, blank_letter);
      entry.letter_refused = is_capital(letter) && slot <= last_point_slot(statement_data.sentences[row].kind);
      if (entry.letter_refused) result = compose_incomplete;
      else result = compose_sentence_text(row, compose_typing);
      statement_data.clash_message = refusal;
      unreadable = true;
    }
  }
  if (clash || unreadable) {
    if (clash || entry.letter_refused) entry.caret_char = character_text(letter);
    entry.input_mode = mode_clash_shown;
    show_clash_label();
  } else {
    entry.input_mode = mode_typing;
    if (is_capital(letter)) {
      const int other = clashing_point(row, slot);
      if (other != 0) statement_data.sentences[row].slots[slot] = other;
    }
    if (result == compose_complete) stop_caret_timer();
  }
  draw_sentences(picture, draw_normal, row, 0, 0, 0);
  if (clash || entry.letter_refused) show_refused_letter();
  if (clash || result != compose_complete) return;
  complete_sentence(row);
}

}  // namespace

void start_statement_again() {
  if (entry.entry_mode == entry_interactive) return;
  auto& st = statement_data;
  const int statement_rows = figure::table_counts.statement_rows_count;
  if (st.proof_display_mode == proof_display_solved && statement_rows > 0 &&
      figure::table_counts.problem_rows_count > statement_rows) {
    platform::canvas& picture = problem_picture();
    platform::clear_canvas(picture);
    entry.proof_rule_marks.clear();
    figure::table_counts.problem_rows_count = statement_rows;
    redraw_sentences(picture, draw_normal, 0, statement_rows - 1, 0, 0);
    st.proof_display_mode = checked_display_mode();
    entry.proof_rows_shown_count = 0;
  }
  figure::table_counts.statement_rows_count = 0;
}

void start_sentence_input(int menu, int code) {
  if (facts::state.prover_phase != 0) return;
  if (entry.input_mode == mode_sentence_may_start) start_statement_again();
  // The sentence table is full: nothing can be appended.
  if (entry.input_mode == mode_sentence_may_start && !is_sentence_row(figure::table_counts.problem_rows_count)) return;
  statement_data.entered_sentence_kind = code;
  set_sentence_menus_enabled(false);
  platform::set_image(undo_button_name, undo_image_refused);
  platform::canvas& picture = problem_picture();
  platform::set_position(picture, platform::current_x(picture), entry.problem_scroll_y);

  if (entry.input_mode == mode_sentence_may_start) {
    const int row = figure::table_counts.problem_rows_count;
    statement_data.edited_sentence_index = row;
    display_row_rec& shown = display_row(row);
    shown.text = sentence_template(code);
    shown.sentence_kind = code;
    statement_data.sentences[row].kind = code;
    shown.row_kind = row_condition;
    if (is_conclusion(code)) {
      if (entry.entry_mode == 0) {
        entry.entry_mode = entry_rows_applied;
        for (int earlier = 0; earlier < figure::table_counts.problem_rows_count; ++earlier)
          sentence_steps.apply_problem_record(earlier, 0, -1);
      }
      shown.row_kind = row_kind_of_code(code);
    }
    redraw_sentences(picture, draw_normal, row, row, -1, 0);
    figure::table_counts.problem_rows_count += 1;
    record_undo_mark(figure::table_counts.problem_rows_count);
  } else if (entry.input_mode == mode_offered_for_deletion) {
    const int row = statement_data.edited_sentence_index;
    const int questioned = statement_data.sentences[row].kind;
    display_row(row).row_kind = is_conclusion(questioned) ? row_kind_of_code(questioned) : row_condition;
    draw_sentences(picture, draw_erase, row, 0, 0, 0);
    replace_sentence_row(draw_normal, row);
  }
  entry.input_mode = mode_typing;
  // The keys go to the rows' picture: a menu closing hands the focus back to
  // whatever had it, often a toolbar button.
  platform::set_focus(problem_picture_name);
  wait_while_typing();
  if (code != expression_code && code != typed_expression_code) platform::set_focus(problem_picture_name);
}

void wait_while_typing() {
  if (entry.input_mode != mode_typing) return;
  platform::wait_until([] { return entry.input_mode != mode_typing; });
  if (platform::query_key_state(platform::key_right_arrow) == 1) key_input_in_problem("?");
}

void replace_sentence_row(int mode, int row) {
  const int code = statement_data.entered_sentence_kind;
  platform::canvas& picture = problem_picture();
  if (!is_conclusion(code)) {
    // A condition may replace any questioned row, not only the first: it
    // takes the row's place as a conclusion template does.
    if (row == 0) print_header(picture, given_header_string, black, entry.problem_scroll_x, entry.problem_scroll_y);
    display_row(row).row_kind = row_condition;
  }
  display_row_rec& shown = display_row(row);
  shown.sentence_kind = code;
  shown.text = sentence_template(code);
  statement_data.sentences[row].kind = code;
  draw_sentences(picture, mode, row, 0, 0, 0);
  statement_data.sentences[row].letters = sentence_rec::blank_letters();
  statement_data.sentences[row].slots.fill(-1);
  entry.input_mode = mode_typing;
}

void add_sentence_line(int row, int compose_mode) {
  if (row < figure::table_counts.problem_rows_count) return;
  if (statement_data.sentences[row].kind == 0) free_points_sentence_text(row);
  compose_sentence_text(row, compose_mode);
  display_row(row).row_kind = is_conclusion(statement_data.sentences[row].kind) ? row_to_prove : row_condition;
  redraw_sentences(problem_picture(), draw_normal, row, row, 0, 0);
}

void redraw_sentences(platform::canvas& target, int mode, int first, int last, int rule_boxes,
                      int proof_headers) {
  if (first == 0 && mode != draw_erase)
    print_header(target, given_header_string, black, -entry.problem_scroll_x, -header_scroll());
  for (int row = first; row <= last; ++row) {
    const display_row_rec& shown = display_row(row);
    const int previous_kind = row > 0 ? display_row(row - 1).row_kind : 0;
    const int header_y = row * row_height + 20 - header_scroll();
    if (shown.row_kind == row_to_prove) {
      if (previous_kind == row_condition) {
        if (mode != draw_erase) print_header(target, prove_header_string, black, -entry.problem_scroll_x, header_y);
        statement_data.conclusion_header_text = resources::string_text(prove_header_string);
        statement_data.first_conclusion_row = row;
        // An area or a perimeter asked first is solved, not proved, however
        // the row came: typed, loaded or put back for a new run.
        if (computation_conclusion(shown.sentence_kind)) statement_data.calculation_problem = 1;
      }
    } else if (shown.row_kind == row_to_find) {
      if (previous_kind == row_condition) {
        if (mode != draw_erase) print_header(target, find_header_string, black, 0, header_y);
        statement_data.conclusion_header_text = resources::string_text(find_header_string);
        statement_data.first_conclusion_row = row;
      }
      statement_data.calculation_problem = 1;
    }
    if (proof_headers == 1 && figure::table_counts.statement_rows_count > 0 && row == figure::table_counts.statement_rows_count &&
        mode != draw_erase) {
      print_text_header(target, solution_header_text(), -entry.problem_scroll_x,
                        row * row_height + 40 - entry.problem_scroll_y);
    }
    draw_sentences(target, mode, row, 0, rule_boxes, 0);
  }
}

void key_input_in_problem(const std::string& text) {
  // A construction waiting for its point on the board keeps waiting: a key
  // typed meanwhile (the next sentence begun too early) would end the wait
  // with the row's point never placed.
  if (entry.input_mode == mode_waiting_for_board_click) return;
  stop_caret_timer();
  hide_clash_label();
  if (text.empty()) return;
  char32_t key = first_character(text);
  if (key == U'!') key = U',';
  const int row = statement_data.edited_sentence_index;

  if (entry.input_mode == mode_offered_for_deletion) {
    answer_deletion(key);
    return;
  }
  const int mode = entry.input_mode;
  if (mode != mode_typing && mode != mode_slot_clicked && mode != mode_clash_shown) return;
  // Return, Tab or Escape name no point: in a point slot they would stand
  // as an invisible name (only a value is ended by Return).
  const int target = mode == mode_slot_clicked ? entry.clicked_slot : statement_data.current_slot;
  if (key < U' ' && key != backspace_letter && target >= 0 &&
      target <= last_point_slot(statement_data.sentences[row].kind))
    return;
  if (mode == mode_slot_clicked) {
    if (entry.clicked_slot == -1) return;
    entry.input_mode = mode_typing;
    statement_data.current_slot = entry.clicked_slot;
    entry.clicked_slot = -1;
    set_sentence_letter(row, statement_data.current_slot, blank_letter);
  }
  // A slot beyond the row's twenty (as a value rule can name) takes nothing.
  if (statement_data.current_slot < 0 || statement_data.current_slot >= sentence_slot_count) return;
  if (statement_data.sentences[row].kind == 0 && entry.caret_text_position == free_points_count_position) {
    choose_free_points(row, key);
    return;
  }
  fill_slot(row, key);
}

int first_refused_letter(int row) {
  for (int slot = 0; slot < sentence_slot_count; ++slot)
    if (take_slot_letter(row, slot)) return slot;
  return -1;
}

int clashing_point(int row, int slot) {
  const char32_t letter = sentence_letter(row, slot);
  const std::string name = character_text(letter);
  const int own = statement_data.sentences[row].slots[slot];
  for (int point = 1; point <= figure::table_counts.points_count; ++point)
    if (point != own && figure::point_at(point).name == name) return point;
  return 0;
}

void show_clash_label() {
  platform::set_caption(clash_label_name, statement_data.clash_message);
  platform::set_place(clash_label_name, entry.caret_x, entry.caret_y + 18);
  platform::set_visible(clash_label_name, true);
}

void blink_caret() {
  platform::canvas& picture = problem_picture();
  entry.caret_lit = !entry.caret_lit;
  const int mode = entry.input_mode;
  if (mode == mode_offered_for_deletion) {
    draw_sentences(picture, entry.caret_lit ? draw_normal : draw_erase, statement_data.edited_sentence_index, 0, 0, 0);
    return;
  }
  if (mode != mode_typing && mode != mode_slot_clicked && mode != mode_clash_shown) return;
  platform::set_position(picture, entry.caret_x, entry.caret_y);
  platform::set_font_size(picture, row_font_size);
  platform::set_fore_colour(picture, palette_colour(entry.caret_lit ? light_red : black));
  draw_formula_piece(picture, entry.caret_char, entry.caret_font_kind, draw_normal);
}

}  // namespace statement
