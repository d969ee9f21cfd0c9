// A square entering the fact base by its four corners: stored, and all a
// square gives derived at once.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// ABCD is a square. `record` above 0 names a stored square, whose
// consequences were derived when it was stored: 0. Otherwise the square is
// stored (`record` receives it) and gives, with `reason`'s rule: the lines
// it shares with earlier squares merged at a common corner (under
// `budget`), perpendicular diagonals, parallel opposite sides, congruent
// corner triangles, right and 45° angles; then, with no length known, equal
// diagonals and sides and the ratio √2 of diagonal to side, or, from a known
// side or diagonal, every side and diagonal, its area and its corner
// triangles' areas. A perpendicularity stated between two of its sides
// counts as used. 0 for a square already stored or corners that make no
// quadrilateral; a store's result above 1 at once.
int square_consequences(int a, int b, int c, int d, int& record, const facts::reason_rec& reason, int budget);

// The expansion of stored square `record`: its consequences were derived
// where it was stored by its four points, so it gives nothing more.
int expand_stored_square(int record, const facts::reason_rec& reason, int budget);

}  // namespace rules
