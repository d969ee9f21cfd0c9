// What a stored parallelogram (its record) gives: equal areas of the four
// triangles its diagonals cut off, a rhombus when its diagonals are
// perpendicular, its opposite sides parallel and equal, its diagonals
// halving each other (where they cross, or at the known midpoint of one)
// with its opposite angles equal, and the midline rules. The rule entries
// run it after every new parallelogram.
#pragma once

namespace rules {

int parallelogram_consequences(int record, int budget);

}  // namespace rules
