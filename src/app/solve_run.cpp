#include "app/solve_run.h"

#include <algorithm>

#include "app/data/shell_state.h"
#include "app/prover_run_ui.h"
#include "app/reset.h"
#include "app/solve_driver.h"
#include "auxiliary/search_driver.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/store_protocol.h"
#include "figure/data/table_counts.h"
#include "platform/ui.h"
#include "prover/goal_check.h"
#include "prover/main_loop.h"
#include "resources/theorem_selection.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

namespace {

// The area theorems take part only where areas do; the trigonometric
// solution of right triangles only where trigonometric values are known.
void select_measure_rules() {
  bool areas = figure::table_counts.areas_count > 0;
  const int goals = std::min(figure::table_counts.conclusions_count, facts::goal_capacity);
  for (int i = 0; i < goals; ++i)
    if (facts::goal_registry.conclusion_kinds[i] == facts::kind_areas) areas = true;
  for (const int r : {resources::rule_triangle_area, resources::rule_area_by_sine, resources::rule_heron})
    resources::rule(r).selected = areas ? 1 : 0;
  if (figure::table_counts.trig_values_count > 0) resources::rule(resources::rule_right_triangle_trig).selected = 1;
}

constexpr int diagnosis_none_floor = 100;

bool run_diagnosed() {
  const int diagnosis = facts::state.diagnosis;
  return diagnosis >= 1 && diagnosis < diagnosis_none_floor;
}

// The points, lines and circles a run makes (the prover's, the search's
// trials) are no step of the pupil's: Undo is offered after the run as it
// was before it. Solve from the toolbar refuses it from the start, so a
// press meant for Stop that lands on Undo, where the toolbar closes up as
// the run ends, takes nothing from the problem.
class undo_offer_kept {
 public:
  undo_offer_kept() : image(platform::image_of("un_do")) {}
  ~undo_offer_kept() { platform::set_image("un_do", image); }
  undo_offer_kept(const undo_offer_kept&) = delete;
  undo_offer_kept& operator=(const undo_offer_kept&) = delete;

 private:
  int image;
};

void hide_run_buttons() {
  platform::set_visible("postpone", false);
  platform::set_visible("stop", false);
  platform::set_visible("run", false);
}

}  // namespace

int continue_solve_run() {
  const undo_offer_kept undo_offer;
  auto& solving = statement::solving;
  if (solving.solve_state == statement::solve_proof_shown) clear_fact_marks();
  // Running, so that no command starts another run or edits the problem
  // under this one.
  facts::state.prover_phase = facts::first_running_phase;
  int result = 0;
  for (;;) {
    int resume = 1, prepared = 1;
    result = prover::run_prover(resume, 1, prepared);
    if (result == facts::result_stopped) {
      hide_run_buttons();
      return result;
    }
    if (trace_and_show_proof() != 0) {
      show_solved_proof();
      return result;
    }
    // A pass found facts but no shorter proof: the next pass. A run that
    // ended inside a pass (a store's own verdict) would only end there
    // again.
    if (solving.solve_state != statement::solve_resumed_found || facts::state.round_kind_cursor != 0) break;
  }
  facts::state.prover_phase = facts::phase_finished;
  prover_end_report();
  return result;
}

int solve_problem_run(int mode) {
  auto& solving = statement::solving;
  if (solving.solve_state == statement::solve_solving) return 0;
  auto& st = statement::statement_data;
  // A resumed run's shorter proof, or a proof shown already, is shown again.
  if (solving.solve_state >= statement::solve_resumed_found || st.proof_display_mode == statement::proof_display_solved) {
    show_solved_proof();
    return 2;
  }
  if (solving.solve_state == statement::solve_none) solving.solve_state = statement::solve_solving;
  const undo_offer_kept undo_offer;
  prover_start_ui();
  print_solution_header();
  figure::table_counts.statement_rows_count = figure::table_counts.problem_rows_count;
  int result = prover::check_conclusions(0, 0);
  if (result <= facts::result_stored) {
    select_measure_rules();
    result = prover::run_prover(0, shell.depth_per_step, 0);
  }
  // A run that found the problem at fault ends with that finding, however
  // it unwound, even when the goals were checked off before it started.
  if (run_diagnosed()) {
    show_diagnosis();
    return result;
  }
  const bool stuck = result != facts::result_stopped && result != facts::result_conclusions_reached;
  if (stuck && mode == solve_forward_only) {
    // The pupil asked to watch the forward proof: no construction is
    // tried and no verdict printed over it.
    prover_end_report();
    facts::state.prover_phase = facts::phase_finished;
    return result;
  }
  // A run that did not reach the goals hands over to the auxiliary search,
  // unless it found the problem at fault.
  if (stuck) {
    facts::state.prover_phase = facts::construction_phase;
    int unused = 0;
    facts::reason_head_rec used_premises;
    result = auxiliary::add_auxiliary_construction(unused, used_premises);
  }
  if (result == facts::result_stopped) {
    hide_run_buttons();
    return result;
  }
  if (result == facts::result_conclusions_reached && !run_diagnosed()) {
    show_solved_proof();
    return result;
  }
  show_diagnosis();
  return result;
}

}  // namespace app
