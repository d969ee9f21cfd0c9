/*
 * Handles the re_name operation's three sub-modes: renaming every point, renaming one point, and
 * removing a point after a yes or no from a popup. Renaming all blanks every point's letter and
 * every capital letter in the sentences, and the next board_timer_tick starts the naming. The
 * first unnamed drawn point blinks, each typed capital names it and the blinking moves on, and
 * complete_naming finally gives free letters to what is left. Sentence text is erased before
 * letters change, then recomposed and drawn after. naming_point is the point awaiting a letter,
 * set to -1 once naming is complete.
 */
#include "board/renaming.h"

#include <string>

#include "board/board_state.h"
#include "board/dynamic_figure.h"
#include "figure/data/dynamic_figure_state.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/hit_test.h"
#include "figure/paint.h"
#include "figure/point_motion.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/dialogs.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/compose.h"
#include "statement/entry_state.h"
#include "statement/point_names.h"
#include "statement/problem_rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"

namespace board {

namespace {

enum submode { rename_all = 1, rename_one = 2, remove_point = 3 };
constexpr int popup_offset = 5;

std::string text(int number) { return resources::string_text(number); }
bool renaming() { return figure::tool_state.current_operation == "re_name"; }
int& naming_point() { return board_state.naming_point; }
// Keeps blink_while_naming from starting a second loop, since rename_one presses call it while it
// may still be looping.
bool blinking = false;

void erase_sentences() {
  const int rows = figure::table_counts.problem_rows_count;
  if (rows > 0)
    statement::redraw_sentences(statement::problem_picture(), statement::draw_erase, 0, rows - 1, 0, 0);
}

void recompose_and_draw_sentences() {
  const int rows = figure::table_counts.problem_rows_count;
  for (int row = 0; row < rows; ++row) statement::compose_sentence_text(row, statement::compose_stored);
  if (rows > 0)
    statement::redraw_sentences(statement::problem_picture(), statement::draw_normal, 0, rows - 1, 0, 0);
}

// The letters of points in the sentences become the renaming mark; the
// slots keep the points, so the new letters find their way back.
void blank_point_letters() {
  auto& st = statement::statement_data;
  for (int row = 0; row < figure::table_counts.problem_rows_count; ++row) {
    auto& sentence = st.sentences[row];
    // Slots 0 to 10 are checked, and only capitals A to Z are replaced, so other characters in the
    // slots stay.
    for (int slot = 0; slot <= 10; ++slot) {
      const char32_t letter = sentence.letters[slot];
      if (letter >= U'A' && letter <= U'Z') sentence.letters[slot] = statement::renamed_letter_mark;
    }
  }
}

void repaint_without_letter(int point) {
  auto& layer = figure::point_at(point);
  figure::paint_point(figure::board(), layer);
  layer.name.clear();
  figure::paint_point(figure::board(), layer);
}

// The first point, in number order, still without a letter and drawn.
int next_unnamed_drawn_point() {
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    const auto& point = figure::point_at(p);
    if (point.name.empty() && point.drawn != 0) return p;
  }
  return 0;
}

void start_naming(int point) {
  naming_point() = point;
  figure::select_point(figure::board(), point, 0);
}

void stop_blinking() {
  figure::dynamic_figure.animation_stop = -1;
  if (naming_point() > 0) figure::unselect_point(naming_point());
}

// Blinks the point being named until letters have named them all; a press
// or a letter moves the blinking to another point meanwhile.
void blink_while_naming() {
  if (blinking) return;
  blinking = true;
  while (naming_point() > 0) {
    const int point = naming_point();
    // animation_stop is reset to 0 before each blink; stop_blinking and complete_naming set it to
    // -1.
    figure::dynamic_figure.animation_stop = 0;
    figure::blink_point(point);
    if (naming_point() == point) break;  // the wait ended without a letter
  }
  blinking = false;
}

// The points left without a letter get free letters, in the figure and in
// the sentences; `drawn_too` names drawn points as well.
void complete_naming(bool drawn_too) {
  erase_sentences();
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    const auto& point = figure::point_at(p);
    // Skipped: points already named, and drawn points unless drawn_too; a point that
    // give_point_name fails on stays unnamed.
    if (!point.name.empty() || (point.drawn != 0 && !drawn_too)) continue;
    if (!statement::give_point_name(p)) continue;
    if (point.drawn != 0) figure::paint_point_letter(p);
    statement::rename_point_in_sentences(point.name, p);
  }
  recompose_and_draw_sentences();
  board_state.renaming_all_points = false;
  // -1 makes renaming_key and rename_all presses ignore input, and makes end_renaming return early
  // unless a rename-all is pending.
  naming_point() = -1;
  figure::dynamic_figure.animation_stop = -1;
  if (renaming()) figure::tool_state.operation_submode = 0;
}

void delete_picked_point() {
  const int point = figure::tool_picks.picked_points[0];
  if (!figure::valid_point(point)) return;
  const int last = figure::table_counts.points_count;
  const std::string name = figure::point_name(point);
  // Only the highest-numbered point may be removed: with 5 points, choosing point 3 shows a
  // message naming point 5 and deletes nothing.
  if (point != last) {
    platform::message_box(name + text(185) + figure::point_name(last) + text(186));
    figure::unselect_point(point);
    return;
  }
  const bool yes =
      platform::message_box(text(184) + name, platform::box_buttons::yes_no) == platform::box_reply::yes;
  figure::unselect_point(point);
  if (yes) figure::delete_point(point, figure::show_on_board, figure::take_point_off_lines);
}

}  // namespace

void rename_all_clicked() {
  figure::tool_state.current_operation = "re_name";
  figure::tool_state.operation_submode = rename_all;
  platform::set_status(1, text(723));
  // Every point is repainted without its letter, drawn or not.
  for (int p = 1; p <= figure::table_counts.points_count; ++p) repaint_without_letter(p);
  erase_sentences();
  blank_point_letters();
  recompose_and_draw_sentences();
  // The flag makes the next board_timer_tick start the naming.
  board_state.renaming_all_points = true;
}

void rename_one_clicked() {
  figure::tool_state.current_operation = "re_name";
  figure::tool_state.operation_submode = rename_one;
  platform::set_status(1, text(724));
  for (int p = 1; p <= figure::table_counts.points_count; ++p)
    if (figure::point_at(p).drawn == 0) figure::point_at(p).name.clear();
  platform::set_focus("Draw_form");
}

void remove_point_clicked() {
  figure::set_board_mode(figure::tool_state.previous_operation);
  figure::tool_state.current_operation = "re_name";
  figure::tool_state.operation_submode = remove_point;
  platform::set_status(1, text(727));
  platform::set_caption("yes", text(725));
  platform::set_caption("no", text(726));
  figure::tool_state.previous_operation = figure::tool_state.current_operation;
  platform::set_focus("Draw_form");
}

void judge_yes_clicked() {
  choose_motion_track(true);
  if (renaming() && figure::tool_state.operation_submode == remove_point) delete_picked_point();
}

void judge_no_clicked() {
  choose_motion_track(false);
  if (renaming() && figure::tool_state.operation_submode == remove_point)
    figure::unselect_point(figure::tool_picks.picked_points[0]);
}

void renaming_press(int x, int y) {
  const int point = figure::point_under_mouse(x, y);
  if (point == 0) return;
  switch (figure::tool_state.operation_submode) {
    case rename_all:
      // In rename_all only an unnamed point can take the turn, and no point can once naming is
      // complete.
      if (!figure::point_at(point).name.empty() || naming_point() < 0) return;
      stop_blinking();
      start_naming(point);
      break;
    case rename_one:
      // rename_one names exactly the pressed point, whether it has a letter or not.
      if (naming_point() > 0) stop_blinking();
      start_naming(point);
      blink_while_naming();
      break;
    case remove_point:
      figure::tool_picks.picked_points[0] = point;
      figure::select_point(figure::board(), point, 0);
      platform::popup_menu("judge", "Draw_form", x + popup_offset, y + popup_offset);
      break;
    default:
      break;
  }
}

void renaming_key(int key) {
  // Only capitals A to Z count, and only while naming_point is not negative.
  if (key < 'A' || key > 'Z' || naming_point() < 0) return;
  const std::string letter(1, char(key));
  // A letter already in use is refused with a status message, and the point keeps waiting.
  if (statement::point_name_exists(letter)) {
    platform::set_status(1, text(110));
    return;
  }
  const int point = naming_point();
  auto& layer = figure::point_at(point);
  // rename_one ends the operation with this letter, and the repaint takes the old letter off the
  // board first.
  if (figure::tool_state.operation_submode == rename_one) {
    repaint_without_letter(point);
    figure::tool_state.current_operation.clear();
    figure::tool_state.operation_submode = 0;
  }
  layer.name = letter;
  stop_blinking();
  erase_sentences();
  figure::paint_point_letter(point);
  statement::rename_point_in_sentences(letter, point);
  recompose_and_draw_sentences();
  // Unnamed drawn points are then named in number order; when none is left, undrawn unnamed points
  // get free letters.
  if (const int next = next_unnamed_drawn_point()) {
    start_naming(next);
    return;
  }
  complete_naming(false);
}

void board_timer_tick() {
  // Runs once per rename-all: the flag is cleared at once, so later ticks return.
  if (!board_state.renaming_all_points) return;
  board_state.renaming_all_points = false;
  platform::set_focus("Draw_form");
  const int first = next_unnamed_drawn_point();
  if (first == 0) {
    complete_naming(false);
    return;
  }
  start_naming(first);
  blink_while_naming();
}

// Ending early names every remaining point, drawn ones included.
void end_renaming() {
  if (naming_point() < 0 && !board_state.renaming_all_points) return;
  stop_blinking();
  complete_naming(true);
}

}  // namespace board
