// A new equal-segments fact U = V with the older ones: equalities that
// share a segment chain (U = V and V = W give U = W; three segments from one
// end put their far ends on a circle about it), and equalities whose
// segments lie on the lines of U and V give equal sums or differences.
#pragma once

namespace combine {

int combine_equal_segments_chain(int equality, int budget);

// The older equalities whose segment `column` is the new fact's segment
// `index`: their other segment equals the new fact's other one (stored
// with budget 1, so that the chain goes on at once).
int equal_segments_transitivity(int equality, int index, int column);

// The older equalities X = W with X on U's line: with W on V's line, the
// sums or differences U ± X = V ± W; otherwise, when a triangle's
// perimeter is asked, U ± X - V ∓ W = 0 as a three-segment relation.
int combine_equal_segments_on_lines(int equality, int budget);

}  // namespace combine
