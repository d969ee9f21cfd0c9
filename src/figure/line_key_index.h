// Keeping the point-pair index up to date when a line gains points.
#pragma once

#include "facts/data/reason_records.h"

namespace figure {

// Enters the pair (a, b) with its positions pa, pb on `line` in the
// point-pair index. Pairs with a point above 90 are not indexed. A pair
// already indexed keeps its line unless the new line holds more points and
// every point of the old one; then the two are one line and are merged,
// for `reason` (none when the figure found it).
void update_line_key_index(int a, int b, int pa, int pb, int line, const facts::reason_rec& reason = {});

}  // namespace figure
