#include "app/main_timer.h"

#include "app/shell_state.h"
#include "board/dynamic_figure.h"
#include "construct/counts.h"
#include "figure/paint.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "prover/prover_state.h"
#include "resources/string_table.h"

namespace app {

namespace {
constexpr int reasoning_text = 750;  // "正在推理，请等待！"
constexpr int check_tick = 2;
constexpr int caret_colour = 12;        // the check runs on the second tick, 10 s after solving was asked
}  // namespace

void main_timer_tick() {
  int& mode = construct::tables.input_mode;
  if (mode == construct::input_board_click) mode = construct::input_typing;
  if (construct::typing_input(mode)) {
    // The caret blinks light red and black; the problem window draws it in
    // the picture's text colour.
    platform::set_fore_colour(platform::picture("Wenti_form.Picture1"),
                              figure::palette(shell.caret_phase == 0 ? caret_colour : 0));
    shell.caret_phase ^= 1;
  } else if (mode == construct::input_answer_awaited) {
    // The problem window redraws the sentence awaiting yes or no in this phase.
    shell.caret_phase ^= 1;
  } else if (mode == construct::input_solving) {
    platform::set_status(1, resources::string_text(reasoning_text));
    shell.caret_phase ^= 1;
  } else if (mode == construct::input_idle) {
    platform::set_status(1, "");
  }
  board::dynamic_figure.timer_tick = -1;
}

void conclusion_timer_tick() {
  auto& phase = prover::state.prover_phase;
  if (phase == 0 && construct::tables.input_mode == construct::input_solving) ++shell.timer2_ticks;
  if (phase != 0 || shell.timer2_ticks != check_tick) return;
  // The conclusion check of the prover runs here, in phase 1, once it is
  // built. The phase must not stay at 1 after it: every command would then
  // refuse as if a proof ran.
  phase = prover::phase_finished;
}

}  // namespace app
