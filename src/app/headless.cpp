#include "app/headless.h"

#include <algorithm>

#include "app/solve_commands.h"
#include "app/solve_run.h"
#include "app/theorems.h"
#include "board/board_input.h"
#include "construct/collinear_corners.h"
#include "construct/draw_sentence.h"
#include "construct/perpendiculars.h"
#include "construct/problem_intake.h"
#include "construct/relations_shown.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/paint.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "statement/compose.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"
#include "statement/solving.h"
#include "statement/value_check.h"

namespace app {

namespace {

constexpr const char* board_window = "Draw_form";

void board_event(platform::input_kind kind, int x, int y) {
  platform::input_event e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = kind == platform::input_kind::mouse_move ? 0 : board::left_button;
  platform::script_input(board_window, e);
}

// Presses at the places of the row's letters that name no point yet, in
// the order the row names them, for the waits of its drawing to take.
void script_clicks(const std::u32string& letters, const std::vector<point_place>& places,
                   std::vector<std::string>& clicked) {
  for (const char32_t letter : letters) {
    if (letter < U'A' || letter > U'Z') continue;
    const std::string name(1, static_cast<char>(letter));
    if (figure::find_point_by_letter(name) != 0) continue;
    if (std::find(clicked.begin(), clicked.end(), name) != clicked.end()) continue;
    for (const point_place& p : places) {
      if (p.name != name) continue;
      // A pupil moves the mouse there first; a shape's rubber band takes
      // its last vertices from where the mouse is.
      board_event(platform::input_kind::mouse_move, p.x, p.y);
      board_event(platform::input_kind::mouse_down, p.x, p.y);
      clicked.push_back(name);
    }
  }
}

// A parallel or a perpendicular row places three of its points where they
// are clicked and its fourth last, on the line it draws through the other
// point of that pair; the first of B, D, A, C still unnamed, and not the
// point its two pairs share, is that point.
std::u32string click_order(const statement::sentence_rec& sentence, const typed_row& typed) {
  constexpr int parallel_row = 2, perpendicular_row = 3;
  if ((typed.code != parallel_row && typed.code != perpendicular_row) || typed.letters.size() < 4)
    return typed.letters;
  int last = -1;
  for (const int field : {1, 3, 0, 2}) {
    const std::string name(1, static_cast<char>(typed.letters[field]));
    if (last < 0 && figure::find_point_by_letter(name) == 0 && !construct::letter_stands_twice(sentence, field))
      last = field;
  }
  if (last < 0) return typed.letters;
  std::u32string ordered;
  for (int field = 0; field < 4; ++field)
    if (field != last) ordered += typed.letters[field];
  ordered += typed.letters[last];
  return ordered;
}

}  // namespace

bool state_problem(const std::vector<typed_row>& rows, const std::vector<point_place>& places, board_size board) {
  build_theorem_tables();
  platform::drop_scripted_input(board_window);
  platform::resize_canvas(figure::board(), board.width, board.height);
  figure::reset_for_new_problem();
  platform::use_responder(true);
  board::install_board_input_receiver();
  std::vector<std::string> clicked;

  auto& st = statement::statement_data;
  auto& entry = statement::entry;
  for (const typed_row& typed : rows) {
    const int row = figure::table_counts.problem_rows_count;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = typed.code;
    if (typed.letters.size() > sentence.letters.size()) return false;
    for (size_t i = 0; i < typed.letters.size(); ++i) sentence.letters[i] = typed.letters[i];
    const bool conclusion = typed.code >= statement::first_conclusion_code;
    // The first conclusion turns every earlier row into figure and facts.
    if (conclusion && entry.entry_mode == 0) {
      entry.entry_mode = statement::entry_rows_applied;
      for (int earlier = 0; earlier < figure::table_counts.problem_rows_count; ++earlier) construct::apply_problem_record(earlier, 0, -1);
    }
    figure::table_counts.problem_rows_count += 1;
    // A letter typing refuses leaves the row unentered, its reason shown
    // under the row as typing shows it.
    const bool refused = statement::first_refused_letter(row) >= 0;
    if (!refused) st.clash_message = construct::sentence_refusal(row);
    if (!refused && !conclusion && st.clash_message.empty()) st.clash_message = statement::typed_value_refusal(row);
    if (refused || !st.clash_message.empty()) {
      statement::show_clash_label();
      sentence = statement::sentence_rec{};
      figure::table_counts.problem_rows_count -= 1;
      return false;
    }
    script_clicks(click_order(sentence, typed), places, clicked);
    if (!conclusion) construct::normalize_problem_record(row);
    // The rows not drawn yet, this one among them, as a completed sentence
    // draws them.
    for (int pending = figure::table_counts.applied_sentences_count; pending < figure::table_counts.problem_rows_count;
         ++pending) {
      entry.input_mode = statement::mode_drawing_pending;
      construct::draw_condition_step(pending, 0);
    }
    // A click the drawing refused (a corner on the line of two others)
    // waits for another that no script gives: the row is not entered.
    if (!st.clash_message.empty()) {
      statement::show_clash_label();
      sentence = statement::sentence_rec{};
      figure::table_counts.problem_rows_count = row;
      figure::table_counts.applied_sentences_count = std::min(figure::table_counts.applied_sentences_count, row);
      return false;
    }
    if (!conclusion) construct::apply_condition_typed_late(row);
    statement::compose_sentence_text(row, statement::compose_stored);
    statement::display_row(row).row_kind =
        conclusion ? statement::row_kind_of_code(typed.code) : statement::row_condition;
    statement::record_undo_mark(figure::table_counts.problem_rows_count);
  }
  figure::table_counts.statement_rows_count = figure::table_counts.problem_rows_count;
  // Shown as typing shows it, which also marks where the conclusions begin.
  statement::redraw_sentences(statement::problem_picture(), statement::draw_normal, 0, figure::table_counts.problem_rows_count - 1, 0, 0);
  return true;
}

solve_outcome solve_stated_problem() {
  solve_outcome out;
  // As the toolbar's run button starts it.
  if (construct::solve_refused_for_flat_shape()) return out;
  mark_area_problem();
  out.result = solve_problem_run();
  out.solve_state = statement::solving.solve_state;
  out.diagnosis = facts::state.diagnosis;
  out.reported_facts_count = figure::table_counts.reported_facts_count;
  out.conclusion_status = facts::goal_registry.conclusion_status[0];
  const auto& st = statement::statement_data;
  for (int row = figure::table_counts.statement_rows_count; row < figure::table_counts.problem_rows_count; ++row) {
    if (row >= static_cast<int>(st.display_rows.size())) break;
    const auto& shown = st.display_rows[row];
    out.proof_rows.push_back({shown.text, shown.rule, shown.fact_kind, shown.fact_index, shown.conclusion});
  }
  return out;
}

}  // namespace app
