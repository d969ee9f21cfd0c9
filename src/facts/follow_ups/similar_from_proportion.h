// Two triangles similar because a proportion pairs two of their sides and
// the angles between those sides agree.
#pragma once

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"

namespace facts {

// S1 : S2 = S3 : S4 read as (S1, S2) against (S3, S4) and as (S1, S3)
// against (S2, S4): where both pairs of a reading meet in a point, the two
// triangles are similar (rule 106, nothing while it is not selected) when
// the included angles are equal, or when both have their right angle at
// the first ends or both at the second ends, or (rule 107) when a third
// side of each is in the same proportion. The pair found is noted in
// `record`'s similar-pair mark when `record` is above 0, and in that of a
// stored proportion of the third sides.
// The result is that of the last store.
int similar_triangles_from_proportion(const proportion_layer_rec& proportion, int record,
                                      const reason_rec& reason, int budget);

}  // namespace facts
