// Facts keep the positions of their segments' ends in the point lists of
// their lines. A point put into a line shifts the positions behind it, so
// the facts on that line take their positions afresh.
#pragma once

namespace facts {

// Recomputes the end positions of every segment on `line` (and on `other`
// when above 0) in the terms and in the segment facts.
void refresh_line_refs(int line, int other);

// Files the key (smaller of a and b, larger, c, d, e) among the trial
// constructions already made: -1 when it was added; for a key already
// there -1 only while a midpoint candidate is recorded, else 0.
int insert_sorted_pair(int a, int b, int c, int d, int e);

}  // namespace facts
