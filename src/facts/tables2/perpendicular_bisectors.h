// The store of perpendicular bisectors (kind 120): a line that meets a
// segment at right angles in its midpoint. Its consequences: the
// perpendicular, the midpoint, and every point of the line as far from one
// end as from the other.
#pragma once

#include "prover/data/reason_records.h"

namespace facts {

// Line `bisector` is the perpendicular bisector of AB, meeting it at M (0
// when not known). `q` 0 finds or adds (on return the record), 1 or more
// runs that record's consequences. A new fact is not announced; its
// consequences run at once only with a budget. Gives a result byte.
int add_point_on_perpendicular_bisector(int a, int m, int b, int bisector, const prover::reason_rec& reason, int& q,
                                        int budget);

}  // namespace facts
