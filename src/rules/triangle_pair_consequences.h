// What congruent and similar triangles bring: equal corresponding sides and
// angles, areas and perimeters carried through the ratio of a similar pair,
// sides from a ratio of areas, an equilateral triangle's pair partner
// equilateral too. The rule entries run these after every new pair.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int measures_through_ratio(int record, const facts::reason_rec& reason, int& budget);
int sides_from_area_ratio(int record, const facts::reason_rec& reason, int& budget);
int similarity_consequences(int record, const facts::reason_rec& reason, int& budget);
int equilateral_transfer(int record, const facts::reason_rec& reason, int& budget);
int congruence_consequences(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
