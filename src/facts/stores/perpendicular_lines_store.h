// The store of perpendicular lines (fact kind 6): two lines of the figure
// stand at right angles. A new pair is kept with the point both lines hold,
// and each line is entered in the other's list of perpendiculars.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

store_rec& perpendicular_lines_store();

// Lines `first` and `second` of the figure stand at right angles.
struct perpendicular_lines_operands {
  int first = 0, second = 0;
};

// Stores the two lines as perpendicular with `reason`. Refused (0): budget
// 255, a line 0, one line (also after merges), depth above 30, or lines
// drawn parallel. A known pair gives 0, with its record unless the budget
// is 0; a new one 1 (or the report's result above 1) and the new record.
store_result add_perpendicular_lines(const perpendicular_lines_operands& lines, const reason_rec& reason,
                                     int budget);

// The foot of a known perpendicular from `point` to `line`: true with the
// foot, its position on the line and the perpendicular-lines record, from
// the first stored pair, in sort order, of which `line` is one line and the
// other passes through `point`; false with `fact` 0 when none.
bool find_foot_of_perpendicular(int point, int line, int& foot, int& position, int& fact);

// "AB⊥CD.": the pair as its lines' defining points name them.
std::string perpendicular_text(int record);

}  // namespace facts
