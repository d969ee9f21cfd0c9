/*
 * Changes the main window's controls around a prover run. Before a run the main timer stops and
 * four problem menus are disabled. After a run with a proof, pause and stop are hidden and only
 * "examp" is enabled again. After a run without a new proof, all four menus come back and the
 * number of facts found appears in the status bar. trace_and_show_proof rebuilds the proof from
 * the goal registry, for a resumed run.
 */
#include "app/prover_run_ui.h"

#include <string>

#include "app/guardian_password.h"
#include "app/main_timer.h"
#include "facts/data/goal_registry.h"
#include "figure/data/table_counts.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "prover/proof_trace.h"
#include "resources/string_table.h"

namespace app {

namespace {

constexpr int facts_found_opening = 1232;  // "推理过程结束；共推出"
constexpr int facts_found_ending = 753;    // "条信息."
constexpr const char* problem_menus[] = {"edit", "Draw", "examp", "mea_and_cal"};

}  // namespace

void prover_start_ui() {
  platform::set_timer_enabled(figure::main_timer, false);
  for (const char* menu : problem_menus) platform::set_enabled(menu, false);
}

void prover_end_ui() {
  platform::set_visible("postpone", false);
  platform::set_visible("stop", false);
  // Of the four menus disabled at the start, only "examp" is enabled here.
  platform::set_enabled("examp", true);
}

void prover_end_report() {
  platform::set_visible("postpone", false);
  platform::set_visible("stop", false);
  platform::set_visible("run", false);
  for (const char* menu : problem_menus) platform::set_enabled(menu, true);
  // The menus are already enabled by this point; the lock hides only the count.
  if (guardian_lock_closed()) return;
  // A count is written with a leading blank.
  platform::set_status(1, resources::string_text(facts_found_opening) + " " +
                              std::to_string(figure::table_counts.reported_facts_count) +
                              resources::string_text(facts_found_ending));
}

int trace_and_show_proof() {
  // The new proof is compared with the one on display, so it starts empty.
  prover::proof_steps.clear();
  // Bounded by both the number of conclusions and the registry's capacity.
  for (int i = 0; i < figure::table_counts.conclusions_count && i < facts::goal_capacity; ++i) {
    // Conclusions are numbered from 1 for the trace, while the registry indexes them from 0.
    int conclusion = i + 1;
    prover::trace_proof_steps(facts::goal_registry.conclusion_kinds[i], facts::goal_registry.conclusion_status[0][i],
                              conclusion);
  }
  prover::order_proof_steps();
  // The proof is written only when it is shorter than the one on display; this call's result is
  // returned as it is.
  return prover::show_proof(true, false, prover::show_if_shorter);
}

}  // namespace app
