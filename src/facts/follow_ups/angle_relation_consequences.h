// What a point that joins the figure while facts are derived brings to the
// angle, parallel and perpendicular facts stored before it: equal angles
// and supplementary pairs whose arms now meet at it, parallels it joins to
// the points of the other line, and perpendiculars that cross at it.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// `point` new on `line1` and `line2` (0 for none); every fact derived rests
// on the premises of `reason` and those it names. Gives the result byte of
// the last store called, 0 when none; above 1 at once.
int angle_relation_consequences(int point, const reason_rec& reason, int line1, int line2, int budget);

// The twelve angles the line through c (on a) and d (on b) makes with the
// two parallel lines a and b: corresponding and alternate angles equal,
// same-side angles supplementary, each on the head of `reason`.
int angle_sum_consequences(int a, int b, int c, int d, const reason_rec& reason, int budget);

}  // namespace facts
