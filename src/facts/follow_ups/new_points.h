// A point that joins the figure while facts are derived (a point of the
// auxiliary search or of a rule) enters the fact base here.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// Tells the prover what new point a brings: its lines to every other
// point, its triangles with every two others, the collinear facts on the
// lines l1 and l2 it was put on, the right angles where l1 and l2 are
// stored perpendicular, the facts of lying on the circles c1 and c2 (0 for
// none), the right angles in a semicircle when l1 is a diameter of c1, and
// the proportions of chords of l1 and l2 crossing at a, and on both
// circles the common chord perpendicular to the centres' line (with no
// premises). Every fact keeps
// a copy of `reason`, but for the right angles at the foot, which rest on
// the perpendicular fact alone. `position1`
// and `position2` are the point's positions on l1 and l2. With budget 255
// nothing is done and the result is 0; otherwise a result byte, the run
// stopping above 1.
int register_new_point(int a, const reason_rec& reason, int l1, int l2, int c1, int c2, int position1, int position2,
                       int& budget, int& marked);

}  // namespace facts
