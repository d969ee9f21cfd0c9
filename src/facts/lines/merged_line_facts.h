// Rewriting the stored facts when two lines of the figure proved to be one
// line: every fact and open conclusion that names an old line names the
// merged line afterwards, in its normal form and filed under it in every
// sort order; of two facts that become one, the shallower stays.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// `first` and `second` are the old lines; one equal to `merged` is cleared
// to 0 (the first tested first) and 0 matches nothing. `point` is the
// point through which the lines joined, handed to the angle step. Facts
// that must be stored anew are stored with `reason` plus the old record as
// premise. A result byte; above 1 at once.
int rewrite_facts_for_merged_line(int& merged, int& first, int& second, int point,
                                  const reason_head_rec& reason);

}  // namespace facts
