// Two angles known equal: every pair of triangles with one of the angles at
// a vertex of each is tested with the congruence criteria and, when none
// holds, with the similarity criteria; what holds is stored. Triangles cut
// from two regular polygons of as many vertices in the same way are
// congruent once a pair of their sides is known equal.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// `first` = `second` with `reason` (the equality's); with `point` not 0
// only pairs with the point on a ray of one triangle are tested. `extra`
// goes to the similar-triangles store. Gives the last store's result, or
// the first above 1 at once.
int triangles_from_equal_angles(int first, int second, const reason_rec& reason, int point, int budget,
                                int extra);

}  // namespace facts
