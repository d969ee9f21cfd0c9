// What four points on one circle bring: chords that cross cut each other into
// parts of equal products, angles standing on one chord from the same side are
// equal, and opposite angles of the inscribed quadrilateral make 180. The rule
// entries run these after every new fact of four concyclic points.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int intersecting_chords(int record, const facts::reason_rec& reason, int& budget);
int equal_angles_on_a_chord(int record, const facts::reason_rec& reason, int& budget);
int opposite_angles_supplementary(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
