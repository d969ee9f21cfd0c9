// What the main window's two timers do on each tick (their names are in
// figure/data/timers.h).
#pragma once

#include "figure/data/timers.h"

namespace app {

// One tick of the main timer. Every tick ends by raising the tick flag that
// the animation and blinking loops wait for.
void main_timer_tick();
// One tick of the second timer.
void conclusion_timer_tick();

}  // namespace app
