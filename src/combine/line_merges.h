// Two lines found to be one line become one: the merge is logged in
// facts::line_merges and every fact on the two is rewritten onto it.
#pragma once

#include "facts/data/reason_records.h"

namespace combine {

// Lines a and b have proved to be one line. The merge is logged, the line
// through their outer points becomes the merged line M holding every point
// of both, the old lines are marked as merged into M, every pair of M's
// points is indexed with M, the collinearity of every triple of M's points
// is stored with `budget`, and the facts and angles on the old lines are
// rewritten onto M. When one of the two lies within a line merged before,
// the other is merged with what that line has become, or only marked as
// merged there when all its points stand on it already. When the line
// through the outer points exists already with three or more points,
// nothing is merged: the two points are recorded as coinciding. `point` and `unused` are not read. Gives the result byte:
// 0 when nothing could be merged (a = b, a line that does not exist, more
// than nine points in all, a point that can take no further line), above 1
// at once from a store that reached the conclusions or was stopped.
int merge_lines(int a, int b, int point, const facts::reason_rec& reason, int unused, int budget);

}  // namespace combine
