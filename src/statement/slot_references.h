// The numbers of figure records that a sentence row holds: the point under
// each capital letter, and the points, lines and circles its construction
// recorded in slots of their own. A row read from a file may name only
// records the file holds; a row written to a file names nothing beyond
// what the file holds, so that every file the program writes reads back.
#pragma once

#include "statement/data/sentence_rec.h"

namespace statement {

// How many points, lines and circles a file holds (or the figure).
struct figure_counts {
  int points = 0;
  int lines = 0;
  int circles = 0;
};

// True when every reference of the row stays within the counts: a point
// letter's slot 0 to points; a recorded point, line or circle -1 (cleared)
// to its count.
bool slot_references_fit(const sentence_rec& sentence, const figure_counts& counts);

// The row as a file keeps it: a point letter's slot beyond the counts names
// the point of that letter (0 when there is none), any other reference
// beyond them names nothing (0).
sentence_rec with_fitting_references(const sentence_rec& sentence, const figure_counts& counts);

}  // namespace statement
