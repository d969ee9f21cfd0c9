// Arrangements of a triangle's three vertex positions 0, 1, 2.
#pragma once

namespace rules {

// 1 for (0,1,2), 2 for (1,2,0), 3 for (2,0,1); -1 for (0,2,1), -2 for
// (1,0,2), -3 for (2,1,0); 0 for anything else. A negative code marks an
// odd arrangement.
int permutation_code(int i, int j, int k);

// The third position beside p and q: 2 for {0, 1}, 1 for {0, 2}; 0 for any
// other pair, {1, 2} among them.
int side_code_of_vertex_pair(int p, int q);

}  // namespace rules
