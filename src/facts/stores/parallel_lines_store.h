// The store of parallel lines (fact kind 5): two lines of the figure run
// side by side. A new pair marks each line in the other's list of
// parallels, takes a known distance between them, and then draws what two
// parallels give: perpendiculars carried over, transitivity and the
// proportions cut on transversals, similar triangles, the angles at a
// transversal, and parallels from equal angles.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

// The store's consequence steps, in the order they run.
store_rec& parallel_lines_store();

// Lines `first` and `second` of the figure run side by side.
struct parallel_lines_operands {
  int first = 0, second = 0;
};

// Stores the two lines as parallel with `reason`. Refused (0): budget 255,
// a line outside the figure, one line, depth above 30, lines with a common
// point. A known pair gives 0 and its record (at budget 0 too); a new one 1
// (or the last consequence's result) and the new record.
store_result add_parallel_lines(const parallel_lines_operands& lines, const reason_rec& reason, int budget);

// AB ∥ CD, each line taken (or added) through its two points; 0 when the
// two are one line or either cannot be formed.
int add_parallel_lines_checked(int a, int b, int c, int d, const reason_rec& reason, int budget);

// "AB∥CD.": the pair as its lines' defining points name them.
std::string parallel_text(int record);

}  // namespace facts
