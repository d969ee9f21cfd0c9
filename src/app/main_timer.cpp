#include "app/main_timer.h"

#include "app/data/shell_state.h"
#include "board/dynamic_figure.h"
#include "facts/data/prover_state.h"
#include "figure/data/dynamic_figure_state.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/entry_state.h"
#include "statement/sentence_entry.h"

namespace app {

namespace {
constexpr int reasoning_text = 750;  // "正在推理，请等待！"
constexpr int check_tick = 2;        // the check runs on the second tick, 10 s after solving was asked
}  // namespace

void main_timer_tick() {
  int& mode = statement::entry.input_mode;
  // A construction waiting for a board click while the caret blinks gives
  // way to typing.
  if (mode == statement::mode_waiting_for_board_click) mode = statement::mode_typing;
  if (statement::typing_input(mode) || mode == statement::mode_offered_for_deletion) {
    statement::blink_caret();
  } else if (mode == statement::mode_solving) {
    platform::set_status(1, resources::string_text(reasoning_text));
  } else if (mode == statement::mode_idle && platform::status_text(1) == resources::string_text(reasoning_text)) {
    // The run's message goes once the run is over; a tool's hint or any
    // other message stays.
    platform::set_status(1, "");
  }
  figure::dynamic_figure.timer_tick = -1;
}

void conclusion_timer_tick() {
  auto& phase = facts::state.prover_phase;
  if (phase == 0 && statement::entry.input_mode == statement::mode_solving) ++shell.timer2_ticks;
  if (phase != 0 || shell.timer2_ticks != check_tick) return;
  // The conclusion check of the prover runs here, in phase 1, once it is
  // built. The phase must not stay at 1 after it: every command would then
  // refuse as if a proof ran.
  phase = facts::phase_finished;
}

}  // namespace app
