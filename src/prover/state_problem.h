// Stating a problem without a user: the named points are put on the board
// where a click would put them, then each sentence row is entered as typed
// and drawn. The example library is built this way, by the program's own
// code.
#pragma once

#include <string>
#include <vector>

namespace prover {

struct placed_point {
  std::string name;
  int x = 0;
  int y = 0;
};

struct stated_row {
  int kind = 0;
  std::u32string letters;  // as typed, one per slot
};

// Places the points, appends the rows to the statement and draws and
// composes each. False, with the statement left part-way, when a row has
// more letters than slots.
bool state_problem(const std::vector<placed_point>& points, const std::vector<stated_row>& rows);

}  // namespace prover
