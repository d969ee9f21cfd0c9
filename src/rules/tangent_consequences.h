// What a tangent brings: the radius to its point of contact perpendicular to
// it, the radii of a common tangent parallel, equal tangent lengths from one
// point with the centre line halving their angle, the equal touch segments
// and parallel chords of two common tangents, the tangent-chord angle and the
// tangent-secant proportion. The rule entries run it after every new tangent.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int tangent_consequences(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
