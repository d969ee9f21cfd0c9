// The descriptor of the angle that three points name: its ray points in the
// canonical turning order, the lines of its two rays and the direction of
// each ray along its line. Every angle of the system is built through it.
#pragma once

#include <string>

#include "figure/data/tables.h"

namespace figure {

// Fills `angle` (ray points, vertex b, lines, ray directions) and gives the
// turning sign: 1 when a is the first ray point, -1 when c is. 0 when the
// points make no angle: not three distinct named points in use, a vertex
// that is not an ordinary point, a ray point that is an auxiliary centre,
// or three points on one line, for which `text` becomes "180" (b between
// a and c) or "0". A proper angle sets `text` to "1000". May add lines of
// the prover.
int straight_angle_value(int a, int b, int c, angle_layer_rec& angle, std::string& text);

}  // namespace figure
