#include "app/main_timer.h"

#include "board/dynamic_figure.h"

namespace app {

void main_timer_tick() { board::dynamic_figure.timer_tick = -1; }

}  // namespace app
