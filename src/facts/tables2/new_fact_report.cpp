/*
 * Announces each newly stored fact on the status panel with a running count of reported facts. It
 * then lets the interface handle its messages and honours pause and stop requests before the
 * prover goes on.
 */
#include "facts/tables2/new_fact_report.h"

#include "figure/table_counts.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "prover/prover_state.h"
#include "resources/string_table.h"

namespace facts {

namespace {

constexpr int status_panel = 1;
constexpr int text_derived = 1228;   // "共推出"
constexpr int text_facts = 753;      // "条信息."
constexpr int text_new_fact = 1229;  // "新增信息:"

}  // namespace

int report_new_fact(const std::string& text, int kind, int record) {
  const int count = ++figure::table_counts.reported_facts_count;
  using resources::string_text;
  platform::set_status(status_panel, string_text(text_derived) + " " + std::to_string(count) + string_text(text_facts) +
                                         string_text(text_new_fact) + text);
  platform::pump_messages();
  // A quit request still reports the fact as stored.
  if (platform::quit_requested()) return result_stored;
  auto& state = prover::state;
  // While paused it waits here; a stop chosen during the pause is caught by the check that
  // follows.
  if (state.pause_request == prover::pause_requested)
    platform::wait_until([&state] { return state.pause_request != prover::pause_requested; });
  if (state.pause_request == prover::stop_requested) return result_stopped;
  return result_stored;
}

}  // namespace facts
