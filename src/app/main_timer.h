// The main window's two timers and the board's timer. The first blinks the
// caret of a sentence being typed, shows that the prover works and paces
// the board's animations; the second runs the conclusion check once after
// solving was asked for with the prover idle.
#pragma once

namespace app {

inline constexpr const char* main_timer = "MDIForm1.Timer1";
inline constexpr const char* conclusion_timer = "MDIForm1.Timer2";
inline constexpr const char* board_timer = "Draw_form.Timer1";

// One tick of the main timer. Every tick ends by raising the tick flag that
// the animation and blinking loops wait for.
void main_timer_tick();
// One tick of the second timer.
void conclusion_timer_tick();

}  // namespace app
