#include "facts/stores/new_fact_report.h"

#include "facts/data/prover_state.h"
#include "facts/stores/new_fact_report_steps.h"
#include "figure/data/table_counts.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/solving.h"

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
  int result = result_nothing;
  const int solve_state = statement::solving.solve_state;
  if (solve_state == statement::solve_none || solve_state == statement::solve_solving)
    result = new_fact_report_steps.check_conclusions(kind, record);
  if (result == result_nothing) result = result_stored;
  // Reached conclusions end the run before the user gets a say.
  if (result == result_conclusions_reached) return result;

  platform::pump_messages();
  if (state.pause_request == pause_requested) {
    // A pause that can no longer be released (the program closing, a new
    // problem) stops the run instead of leaving it waiting.
    if (!platform::wait_until([] { return state.pause_request != pause_requested; }))
      return result_stopped;
  }
  if (state.pause_request == stop_requested) return result_stopped;
  return result;
}

}  // namespace facts
