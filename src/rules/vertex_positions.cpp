/*
 * Maps an ordered triple of triangle positions to a signed arrangement code by table lookup. It
 * also maps a vertex pair to the position left over by direct comparison.
 */
#include "rules/vertex_positions.h"

namespace rules {

int permutation_code(int i, int j, int k) {
  struct arrangement {
    int i, j, k, code;
  };
  constexpr arrangement arrangements[] = {{0, 1, 2, 1},  {1, 2, 0, 2},  {2, 0, 1, 3},
                                          {0, 2, 1, -1}, {1, 0, 2, -2}, {2, 1, 0, -3}};
  for (const arrangement& a : arrangements)
    if (a.i == i && a.j == j && a.k == k) return a.code;
  return 0;
}

int side_code_of_vertex_pair(int p, int q) {
  if ((p == 0 && q == 1) || (p == 1 && q == 0)) return 2;
  if ((p == 0 && q == 2) || (p == 2 && q == 0)) return 1;
  return 0;
}

}  // namespace rules
