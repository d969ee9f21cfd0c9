// A point put on a circle while facts are derived: the facts its place on
// the circle brings to the prover.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// Puts point a on circle b and derives what that brings. Nothing when the
// circle is not on the board or either list is full; a point already on the
// circle only gains the circle in its own list. The result byte of the
// consequences, 0 when nothing was derived.
int put_point_on_circle(int a, int b, const reason_rec& reason, int budget);

// What point a on circle b brings: every three points of the circle
// numbered below a are concyclic with it (stored and reported, their own
// consequences left to the prover's passes), and, on a circle with a centre
// point O, every other radius OP equals Oa (with `budget`). Every fact
// keeps a copy of `reason`. A result byte; above 1 the run stops.
int new_point_on_circle_consequences(int a, int b, const reason_rec& reason, int& budget);

}  // namespace facts
