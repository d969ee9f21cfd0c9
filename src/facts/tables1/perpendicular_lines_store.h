// The store of perpendicular lines (fact kind 6): two lines of the figure
// stand at right angles. A new pair is kept with the point both lines hold,
// and each line is entered in the other's list of perpendiculars.
#pragma once

#include <string>

#include "prover/data/reason_records.h"

namespace facts {

// Stores lines a and b as perpendicular with `reason` (fact_number 0 or -1:
// find or add; 1 or more: run that record's consequences). Refused (0):
// budget 255, a line 0, one line (also after merges), depth above 30, or
// lines drawn parallel. A known pair gives 0, with fact_number 0 for budget
// 0; a new one 1 (or the report's result above 1), fact_number the record.
int add_perpendicular_lines(int a, int b, prover::reason_rec& reason, int& fact_number, int budget);

// The foot of a known perpendicular from `point` to `line`: true with the
// foot, its position on the line and the perpendicular-lines record, from
// the first stored pair, in sort order, of which `line` is one line and the
// other passes through `point`; false with `fact` 0 when none.
bool find_foot_of_perpendicular(int point, int line, int& foot, int& position, int& fact);

// "AB⊥CD.": the pair as its lines' defining points name them.
std::string perpendicular_text(int record);

}  // namespace facts
