// Segments the prover asks the board to show dashed, registered once each.
#pragma once

namespace prover {

// Registers segment ab in palette colour `colour`: -1 with `pair` its
// number. 0 when it is registered already (either way round) or all places
// are taken; with `force` 0 also when a painted line of the figure or a
// relation line shows the segment already.
int add_point_pair(int a, int b, int colour, int& pair, int force);

}  // namespace prover
