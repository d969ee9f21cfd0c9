// Points that move or ask for attention on the board: the blinking selection
// mark of a point, and the traces that observed points leave while a
// dynamic figure runs.
#pragma once

namespace figure {

// Blinks the selection mark of `point` with the main timer (300 ms) until
// the board's stop word is -1 or the program stops waiting (quit, reset);
// the mark is off afterwards and the timer disabled.
void blink_point(int point);

// Extends the trace of every observed point to its present place and shows
// the board with the traces on its overlay picture.
void draw_point_traces();

}  // namespace figure
