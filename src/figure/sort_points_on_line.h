// Putting the points of a line head back in their order along the line.
#pragma once

#include "figure/data/tables.h"

namespace figure {

// Sorts the entries of `head` along the line: the ends swap (and the arrow
// turns) when they run against the default direction, the entries are
// ordered with the ends as reference, and the ends become the first and last
// entry. Nothing changes when an end has no place at present.
void sort_points_on_line(line_layer_rec& head);

}  // namespace figure
