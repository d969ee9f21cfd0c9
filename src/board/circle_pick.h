// What the two tangent tools of the circle tool share: picking the given
// circle (by its centre or by three of its points), the lines an act makes,
// and ending an act with nothing left highlighted.
#pragma once

#include "figure/geometry.h"

namespace board {

// The circle pick that both tools start with (steps 0 to 2): a click on the
// centre of exactly one circle takes it; a click on a point that is no
// centre starts a pick by three points of the circle. Clicks that hit no
// point make nothing.
void pick_circle(int x, int y);

// The act is over: nothing it highlighted stays marked on the board.
void finish_act();

// The line through a and b; one the act creates is an auxiliary line until a
// sentence takes it.
int act_line(int a, int b);

// A point the act made gets the first free letter, painted.
void name_point(int p);

figure::place centre_place(int circle);
bool on_circle(int point, int circle);
// Whether a and b lie less than `pixels` apart in x and in y.
bool near_place(figure::place a, figure::place b, int pixels);

}  // namespace board
