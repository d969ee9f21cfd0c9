// Two equal angles of one triangle whose third angle is known: each is half
// of what the third leaves of 180. The rule entries run it first after every
// new angle relation.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int equal_angles_of_a_triangle(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
