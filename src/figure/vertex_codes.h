// Vertex correspondence codes: how three points named in a caller's order
// map onto a triangle's stored vertices (ascending point numbers), and how
// two triangles of a congruence or similarity correspond. Codes 1, 2, 3
// are the rotations, -1, -2, -3 the orders exchanging two vertices; 0 is
// no code.
#pragma once

namespace figure {

// The row of `code`: stored vertex j is the caller's point p_j. A code
// outside the six leaves the outputs as they were.
void vertex_map_order(int code, int& p0, int& p1, int& p2);

// The code of the pair (triangle of code c, triangle of code d) when the
// caller's points of the two correspond one by one: stored vertex i of the
// first corresponds to stored vertex Q[i] of the second, Q the inverse row
// of the result. Equal codes give 1, 1 gives d, -1 gives -d; any other
// combination outside the six codes gives 0.
int relative_vertex_map(int c, int d);

}  // namespace figure
