#include "figure/vertex_codes.h"

#include <array>

namespace figure {

namespace {

// Index of a code in the rows below: 1, 2, 3, -1, -2, -3; -1 for no code.
int code_index(int code) {
  if (code >= 1 && code <= 3) return code - 1;
  if (code >= -3 && code <= -1) return 2 - code;
  return -1;
}

constexpr std::array<std::array<int, 3>, 6> positions{{
    {0, 1, 2}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {1, 0, 2}, {2, 1, 0},
}};

// Row c, column d: the composition R[i] = Qc[Pd[i]].
constexpr std::array<std::array<int, 6>, 6> composition{{
    {1, 2, 3, -1, -2, -3},
    {3, 1, 2, -2, -3, -1},
    {2, 3, 1, -3, -1, -2},
    {-1, -2, -3, 1, 2, 3},
    {-2, -3, -1, 3, 1, 2},
    {-3, -1, -2, 2, 3, 1},
}};

}  // namespace

void vertex_map_order(int code, int& p0, int& p1, int& p2) {
  const int i = code_index(code);
  if (i < 0) return;
  p0 = positions[i][0];
  p1 = positions[i][1];
  p2 = positions[i][2];
}

int relative_vertex_map(int c, int d) {
  if (c == d) return 1;
  if (c == 1) return d;
  if (c == -1) return -d;
  const int row = code_index(c), column = code_index(d);
  if (row < 0 || column < 0) return 0;
  return composition[row][column];
}

}  // namespace figure
