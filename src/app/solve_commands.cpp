#include "app/solve_commands.h"

#include <algorithm>

#include "app/reset.h"
#include "app/solve_run.h"
#include "app/take_back_row.h"
#include "app/toolbar.h"
#include "board/renaming.h"
#include "construct/collinear_corners.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/paint.h"
#include "figure/selection.h"
#include "platform/dialogs.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/entry_state.h"
#include "statement/packed_problem.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

namespace {

constexpr int proof_display_whole = 1;
constexpr int proof_display_steps = 2;
constexpr int no_conclusion_text = 712;  // "未输入问题的结论！"

bool conclusion_entered() { return figure::table_counts.conclusions_count > 0; }

// What every way of solving does before the solve driver takes over, with
// the proof shown whole (0) or a line per Enter key (1).
void prepare_display(int step_by_step) {
  statement::entry.input_mode = statement::mode_solving;
  // The segments the prover asked to show may have been drawn over.
  figure::paint_registered_point_pairs(figure::board());
  statement::entry.entry_mode = 0;
  statement::solving.step_by_step_display = step_by_step;
}

// False when there is nothing to solve.
bool prepare_solving() {
  // A multiple-choice problem is answered choice by choice by the prover.
  if (statement::solving.choice_problem == 1) return false;
  if (!conclusion_entered()) return false;
  prepare_display(0);
  return true;
}

void choose_display(const char* checked, const char* unchecked, int mode) {
  platform::set_checked(checked, true);
  platform::set_checked(unchecked, false);
  platform::set_enabled("re_name", false);
  statement::statement_data.proof_display_mode = mode;
}

}  // namespace

void run_() {
  auto& st = statement::statement_data;
  // A shown proof is continued by the prover where it stopped, on the facts
  // and constructions it has: putting the stated problem back would take
  // them away.
  const bool continued = statement::solving.solve_state == statement::solve_proof_shown ||
                         statement::solving.solve_state == statement::solve_resumed_found;
  if (!continued) {
    // After a run the problem is put back as it was stated, and the run
    // below starts on it afresh.
    if (facts::state.prover_phase > 1) replay_problem(st.problem_snapshots[0]);
    st.problem_snapshots[0] = statement::pack_example_record();
  }
  platform::set_visible("run", false);
  platform::set_visible("postpone", true);
  platform::set_visible("stop", true);

  if (continued) {
    continue_solve_run();
    return;
  }
  if (statement::solving.solve_state != statement::solve_none) return;
  platform::set_enabled("re_name", false);
  if (st.proof_display_mode != statement::proof_display_solved) {
    st.proof_display_mode = proof_display_whole;
    if (!prepare_solving()) return;
  }
  solve_problem_run();
}

void mark_area_problem() {
  const auto& kinds = facts::goal_registry.conclusion_kinds;
  const bool asked = std::any_of(kinds.begin(), kinds.end(), [](int kind) {
    return kind == facts::kind_areas || kind == facts::kind_area_relations;
  });
  if (asked || figure::unindexed_counts.areas_count > 0 || figure::unindexed_counts.area_relations_count > 0)
    facts::state.derive_areas = -1;
}

void solve_clicked() {
  if (facts::prover_running()) return;
  if (construct::solve_refused_for_flat_shape()) return;
  board::end_renaming();
  run_();
}

void whole_proof_clicked() {
  if (facts::prover_running()) return;
  if (construct::solve_refused_for_flat_shape()) return;
  choose_display("method0", "method1", proof_display_whole);
  if (!prepare_solving()) return;
  solve_problem_run();
}

void step_proof_clicked() {
  if (facts::prover_running()) return;
  if (construct::solve_refused_for_flat_shape()) return;
  choose_display("method1", "method0", proof_display_steps);
  if (!conclusion_entered()) {
    platform::message_box(resources::string_text(no_conclusion_text));
    return;
  }
  prepare_display(1);
  solve_problem_run(solve_forward_only);
}

void un_do() {
  // Points and rows must not go from under a running prover.
  if (facts::prover_running()) return;
  figure::set_board_mode(figure::tool_state.previous_operation);
  if (platform::image_of("un_do") == undo_none_image) return;
  const int n = figure::table_counts.problem_rows_count;
  if (n == 0) {
    platform::set_visible("inform", false);
    initial_all();
    return;
  }
  // Marks are kept for the rows a problem can hold, no more.
  if (n >= statement::undo_mark_capacity) return;

  take_back_last_row(n);
  // The status line told what the statement as it stood produced, and with
  // the last conclusion gone there is nothing left to solve.
  platform::set_status(1, "");
  if (!conclusion_entered()) platform::set_visible("run", false);
}

}  // namespace app
