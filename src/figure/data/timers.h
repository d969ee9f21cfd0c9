// The names of the main window's two timers and the board's timer. The
// first blinks the caret of a sentence being typed, shows that the prover
// works and paces the board's animations; the second runs the conclusion
// check once after solving was asked for with the prover idle.
#pragma once

namespace figure {

inline constexpr const char* main_timer = "MDIForm1.Timer1";
inline constexpr const char* conclusion_timer = "MDIForm1.Timer2";
inline constexpr const char* board_timer = "Draw_form.Timer1";

}  // namespace figure
