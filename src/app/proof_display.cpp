/*
 * Draws the prover's proof below the statement rows, one row at a time, and then adds a single
 * "(证毕)" end row. When a condition was found to be redundant, it also adds a note naming that
 * condition. In step display the proof waits for Enter before each row by polling
 * problem_window.last_key_code, which problem_key_down fills in. entry.proof_rows_shown_count
 * records how many rows were on the screen, so a second call draws again only when the proof got
 * shorter. show_step_verdict prints the verdict on a single typed step under that step's row.
 */
#include "app/proof_display.h"

#include <cstdlib>
#include <string>

#include "app/guardian_password.h"
#include "app/problem_window.h"
#include "facts/data/prover_state.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

namespace {

constexpr int proof_end_string = 845;       // "(证毕)"
constexpr int press_enter_string = 1079;    // "请按回车键，显示下一步。"
constexpr int not_needed_opening = 1531;    // "问题的条件不是必要的(条件"
constexpr int not_needed_ending = 1532;     // "多余)!"
constexpr int warning_colour = 12;
constexpr int white_colour = 15;
constexpr int enter_key = 13;
constexpr int note_margin = 20;
constexpr int prompt_margin = 50;
constexpr int verdict_margin = 40;
constexpr int first_verdict = 858;  // "不能推出此结论！", then 859 to 862
constexpr int last_verdict = 4;
constexpr int black_colour = 0;

// The previous text colour is put back afterwards, but the font size is not.
void print_at(platform::canvas& picture, int x, int y, const std::string& text, int colour_number) {
  const platform::colour before = platform::fore_colour(picture);
  platform::set_font_size(picture, statement::row_font_size);
  platform::set_position(picture, x, y);
  platform::set_fore_colour(picture, platform::palette_colour(colour_number));
  platform::print_text(picture, text);
  platform::set_fore_colour(picture, before);
}

// Everything drawn below the statement goes: the old proof's rows may be
// longer than the new ones written over them.
void clear_old_proof(platform::canvas& picture) {
  // Everything from the top of the first proof row down is painted in the back colour, and the
  // fill style and fill colour are then restored. Nothing is painted when that top lies below the
  // canvas.
  const int top = statement::row_top(figure::table_counts.statement_rows_count);
  const int width = platform::canvas_width(picture), height = platform::canvas_height(picture);
  if (top >= height) return;
  const platform::fill_style style = platform::current_fill_style(picture);
  const platform::colour fill = platform::fill_colour(picture);
  const platform::colour back = platform::back_colour(picture);
  platform::set_fill_style(picture, platform::fill_style::solid);
  platform::set_fill_colour(picture, back);
  platform::draw_rectangle(picture, 0, top, width - 1, height - 1, back);
  platform::set_fill_style(picture, style);
  platform::set_fill_colour(picture, fill);
}

// Waits for an Enter typed after the prompt; false when the program quits
// or a reset comes first.
bool wait_for_enter(platform::canvas& picture, int row) {
  const std::string& prompt = resources::string_text(press_enter_string);
  const int y = row * statement::row_height + 60;
  print_at(picture, prompt_margin, y, prompt, warning_colour);
  int& key = problem_window.last_key_code;
  key = 0;  // a key typed before the prompt must not show the row
  // Focus goes to the rows picture, whose key handler stores the code the wait polls.
  platform::set_focus(statement::problem_picture_name);
  const bool pressed = platform::wait_until([&key] { return key == enter_key; });
  // Cleared again so the same Enter does not release the next row's wait as well.
  key = 0;
  if (!pressed) return false;
  // The prompt is erased by printing the same text over it in white.
  print_at(picture, prompt_margin, y, prompt, white_colour);
  return true;
}

}  // namespace

void display_proof_result() {
  if (guardian_lock_closed()) return;
  // Returns when a count is already recorded and the current proof is not shorter. With 12 rows
  // shown, 9 rows are drawn, while 12 or 15 rows draw nothing. The recorded count leaves out the
  // end row added below, so calling again on the same proof returns here.
  if (statement::entry.proof_rows_shown_count != 0 && figure::table_counts.problem_rows_count >= statement::entry.proof_rows_shown_count) return;
  statement::entry.proof_rows_shown_count = figure::table_counts.problem_rows_count;
  platform::canvas& picture = statement::problem_picture();
  // A resumed run wrote its shorter proof over the old one.
  if (statement::solving.solve_state > statement::solve_proof_shown) clear_old_proof(picture);
  for (int row = figure::table_counts.statement_rows_count; row < figure::table_counts.problem_rows_count; ++row) {
    // An abandoned wait ends the drawing before the end row, and the count is already stored, so
    // the same proof is not drawn again afterwards.
    if (statement::solving.step_by_step_display == 1 && !wait_for_enter(picture, row)) return;
    platform::beep();
    statement::redraw_sentences(picture, statement::draw_normal, row, row, -1, 0);
  }
  const std::string& proof_end = resources::string_text(proof_end_string);
  const int rows_before_end = figure::table_counts.problem_rows_count;
  const int last = rows_before_end - 1;
  // A proof whose last row is already the end text gets no second one.
  if (last >= 0 && statement::display_row(last).text == proof_end) return;
  // The end row goes into the display slot just past the proof and is counted as a problem row.
  statement::display_row_rec& end = statement::display_row(rows_before_end);
  end.text = proof_end;
  end.row_kind = statement::row_other;
  statement::redraw_sentences(picture, statement::draw_normal, rows_before_end, rows_before_end, -1, 0);
  figure::table_counts.problem_rows_count += 1;
  if (facts::state.diagnosis != facts::diagnosis_redundant_condition) return;
  // The note sits 80 pixels below the end row's top and names the absolute value of the condition
  // number.
  print_at(picture, note_margin, rows_before_end * statement::row_height + 80,
           resources::string_text(not_needed_opening) +
               std::to_string(std::abs(facts::state.redundant_condition_number)) +
               resources::string_text(not_needed_ending),
           warning_colour);
}

void show_step_verdict(int row, int colour_mode) {
  const int verdict = statement::solving.step_verdict;
  // Verdicts 0 to 4 select strings 858 to 862; any other value prints nothing.
  if (verdict < 0 || verdict > last_verdict) return;
  platform::canvas& picture = statement::problem_picture();
  if (colour_mode == verdict_shown) platform::set_fore_colour(picture, platform::palette_colour(warning_colour));
  if (colour_mode == verdict_erased) platform::set_fore_colour(picture, platform::palette_colour(white_colour));
  platform::set_font_size(picture, statement::row_font_size);
  platform::set_position(picture, verdict_margin, row * statement::row_height + 80);
  platform::print_text(picture, resources::string_text(first_verdict + verdict));
  // The text colour is left black whatever it was before.
  platform::set_fore_colour(picture, platform::palette_colour(black_colour));
}

}  // namespace app
