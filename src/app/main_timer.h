// The main window's timer, which paces the blinking of a point and the
// steps of a dynamic figure.
#pragma once

namespace app {

inline constexpr const char* main_timer = "MDIForm1.Timer1";

// One tick of the main timer; the main window installs it as the timer's
// handler at start-up. Every tick ends by raising the tick flag that the
// animation and blinking loops wait for.
void main_timer_tick();

}  // namespace app
