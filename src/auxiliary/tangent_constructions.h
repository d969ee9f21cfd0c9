// Constructions for conclusions about a circle: the diameter through the
// point where a tangent touches, and for a product PX·PY of two segments
// on one line the chord through P at right angles to the radius line or
// the tangent from P that the power of P needs.
#pragma once

namespace auxiliary {

// The circle in which, scanning the circles after `after` in order and the
// points of each in order, the second point equal to a or to b is met; the
// count runs on from one circle to the next. 0 when fewer than two are met.
int find_second_circle_through(int a, int b, int after);

}  // namespace auxiliary
