/*
 * Writes what a finished solve run leaves under the statement in the problem window: the solution
 * header, a diagnosis when the run stopped short of the goals, or the traced proof with its count
 * of facts in the status bar. All text goes through print_at, which puts the picture's fore colour
 * back after printing so later drawing keeps its own colour. show_solved_proof traces and switches
 * the display mode only on a proof's first display, disabling the statement's entry menus. Both
 * screens set the prover's phase to finished.
 */
#include "app/solve_driver.h"

#include <string>

#include "app/guardian_password.h"
#include "app/proof_display.h"
#include "app/prover_run_ui.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/reasons/reason_comparison.h"
#include "figure/data/table_counts.h"
#include "figure/data/tool_state.h"
#include "figure/paint.h"
#include "platform/ui.h"
#include "prover/proof_trace.h"
#include "resources/string_table.h"
#include "statement/data/stored_settings.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/rows.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

namespace {

constexpr int facts_found_opening = 957;  // "推理完成，共推出"
constexpr int facts_found_ending = 95;    // "条信息。"
constexpr int locked_proof_note = 958;
constexpr int diagnosis_texts[] = {956, 1528, 1529, 1530};
constexpr int warning_colour = 12;
constexpr int black_colour = 0;
constexpr int solve_goals_reached = 2;
constexpr int solve_report_at_end = 5;
constexpr int diagnosis_none_floor = 100;

// Prints at the given window position in the row font size. Only the fore colour is put back
// afterwards; the font size and position stay as this call left them.
void print_at(int x, int y, const std::string& text, int colour_number) {
  platform::canvas& picture = statement::problem_picture();
  const platform::colour before = platform::fore_colour(picture);
  platform::set_font_size(picture, statement::row_font_size);
  platform::set_position(picture, x, y);
  platform::set_fore_colour(picture, platform::palette_colour(colour_number));
  platform::print_text(picture, text);
  platform::set_fore_colour(picture, before);
}

// Rebuilds the proof from scratch. Each conclusion, up to the goal registry's capacity, is traced
// from its kind and its first status slot, numbered from 1: with 3 conclusions, indexes 0 to 2 are
// traced as conclusions 1 to 3. The steps are then ordered and shown at once, and
// facts::find_redundant_condition runs over the result.
void trace_goals() {
  prover::proof_steps.clear();
  for (int i = 0; i < figure::table_counts.conclusions_count && i < facts::goal_capacity; ++i) {
    int conclusion = i + 1;
    prover::trace_proof_steps(facts::goal_registry.conclusion_kinds[i], facts::goal_registry.conclusion_status[0][i],
                              conclusion);
  }
  prover::order_proof_steps();
  prover::show_proof(true, false, prover::show_now);
  facts::find_redundant_condition();
}

}  // namespace

void print_solution_header() {
  const auto& st = statement::statement_data;
  // The header sits two rows below the last conclusion row. With first_conclusion_row 4 and 2
  // conclusions it lands at row 8, that is 8 * row_height.
  int y = (st.first_conclusion_row + figure::table_counts.conclusions_count + 2) * statement::row_height;
  // A statement that scrolls with the window moves the header up by the scroll offset; a fixed
  // statement leaves it in place.
  if (statement::stored_settings.keep_statement_fixed == 0) y -= statement::entry.problem_scroll_y;
  print_at(-statement::entry.problem_scroll_x, y, statement::solution_header_text(), black_colour);
}

void show_diagnosis() {
  const int diagnosis = facts::state.diagnosis;
  // Only diagnoses 0 to 3 have a text. Any other value prints nothing, but the end report and the
  // finished phase still follow.
  if (diagnosis >= 0 && diagnosis < int(std::size(diagnosis_texts)))
    print_at(20 - statement::entry.problem_scroll_x,
             figure::table_counts.problem_rows_count * statement::row_height - statement::entry.problem_scroll_y + 60,
             resources::string_text(diagnosis_texts[diagnosis]), warning_colour);
  prover_end_report();
  facts::state.prover_phase = facts::phase_finished;
}

void show_solved_proof() {
  auto& solve_state = statement::solving.solve_state;
  auto& st = statement::statement_data;
  // Only a proof's first display gets this part. Later calls go straight to displaying the proof
  // already written.
  if (st.proof_display_mode != statement::proof_display_solved) {
    // Only goals reached becomes solve_proof_shown; other states, such as a resumed run's, stay as
    // they are.
    if (solve_state == solve_goals_reached) solve_state = statement::solve_proof_shown;
    for (const char* menu : {"Inputcond", "conclusion", "method", "method2"}) platform::set_enabled(menu, false);
    st.proof_display_mode = statement::proof_display_solved;
    statement::entry.input_mode = statement::mode_information_base;
    if (facts::state.prover_phase == 0) facts::state.prover_phase = 1;
    // A resumed run has written its shorter proof already.
    if (solve_state < statement::solve_resumed_found) trace_goals();
  }
  display_proof_result();
  facts::state.prover_phase = facts::phase_finished;
  // The figure as it stands is kept under the highlights that clicks on the
  // proof rows draw; the next use of the board puts it back.
  platform::copy_picture(platform::picture("Draw_form.Picture1"), figure::board(), platform::raster_op::source_copy);
  figure::tool_state.transform_preview_shown = true;
  // While the guardian lock is closed, the locked note takes the place of the count of facts.
  if (guardian_lock_closed())
    platform::set_status(1, resources::string_text(locked_proof_note));
  else
    platform::set_status(1, resources::string_text(facts_found_opening) +
                                std::to_string(figure::table_counts.reported_facts_count) +
                                resources::string_text(facts_found_ending));
  // States above solve_report_at_end get the full end report, for example solve_state 6. Lower
  // states get only the closing of the run interface.
  if (solve_state > solve_report_at_end)
    prover_end_report();
  else
    prover_end_ui();
}

}  // namespace app
