// What two equal arcs bring: the radius to an end they share perpendicular to
// the chord of their other ends, equal chords, central and inscribed angles,
// the arcs equal to either, and for arcs of two circles central angles in the
// inverse ratio of the radii. The rule entries run it after every new pair.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int equal_arcs_consequences(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
