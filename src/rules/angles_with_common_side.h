// Two pairs of equal angles taken together: the angles they share, the
// angles they compose, and the angles their members make with each other.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// c = d and f = g, each pair with the code of how its two angles lie to
// each other (code1 for c, d; code2 for f, g) and the angle it composes (e
// for c, d; h for f, g). Stores what the two equalities give together with
// `budget`; gives the last store's result, or the first above 1.
int relate_angles_with_common_side(int code1, int code2, int c, int d, int e, int f, int g, int h,
                                   const facts::reason_rec& reason, int budget);

// Whether angles x and y stand at two vertices with no line in common: they
// lie in no way to each other, so relating them adds no angle and
// composes none.
bool angles_apart(int x, int y);

// Two pairs of angles, each with its code and the four angles of how they
// lie (the two angles in the pair's order, their sum angle and their
// straight third angle), whose members are equal one to one: the angles
// the pairs compose are equal, or make 180 together.
int equate_composed_angles(int code1, int code2, const int (&pair1)[4], const int (&pair2)[4],
                           const facts::reason_rec& reason, int budget);

}  // namespace rules
