#include "app/main_timer.h"

#include "board/dynamic_figure.h"
#include "statement/sentence_entry.h"

namespace app {

void main_timer_tick() {
  board::dynamic_figure.timer_tick = -1;
  statement::blink_caret();
}

}  // namespace app
