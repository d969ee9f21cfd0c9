// A trapezoid's area once a fact gives the sum of its bases or its height.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// A plain sum of a trapezoid's two bases: the rule step of the sum store.
int sum_of_trapezoid_bases(int record, const facts::reason_rec& reason, int& budget);

// A perpendicular pair that gave a parallel pair its distance: the
// trapezoids on that pair take it as their height.
int heights_of_trapezoids(int record, int budget);

}  // namespace rules
