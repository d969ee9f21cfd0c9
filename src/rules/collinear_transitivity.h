// Two collinear facts that share two neighbouring points put both third
// points on one line. The rule entries run it after every new collinear fact.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int collinear_transitivity(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
