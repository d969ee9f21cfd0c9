// The main window's timer, which paces the blinking of a point, the steps
// of a dynamic figure and the caret of a sentence being typed.
#pragma once

namespace app {

inline constexpr const char* main_timer = "MDIForm1.Timer1";

// One tick of the main timer; the main window installs it as the timer's
// handler at start-up. Every tick ends by raising the tick flag that the
// animation and blinking loops wait for.
void main_timer_tick();

}  // namespace app
