// The line through two points as the point-pair index last gave it, kept
// while the prover runs: the theorems ask for the same pairs many thousand
// times, and reading the index record and the line record for each was a
// large part of a hard problem's cost.
//
// An answer notes the stamps of both points and the figure's; it is given
// again only while all three are what they were. Every change that could
// alter it moves one of them on (a line gaining or losing a point, the index
// naming another line, a merge, a deletion), and a restored level takes the
// stamps back with the figure.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "figure/change_stamps.h"
#include "figure/data/tables.h"

namespace figure {

struct kept_pair_line_rec {
  change_stamp smaller_stamp = 0;
  change_stamp larger_stamp = 0;
  change_stamp figure = 0;
  std::int16_t line = 0;  // 0: nothing kept
  std::uint8_t smaller_position = 0;
  std::uint8_t larger_position = 0;
};

// Only pairs the point-pair index holds are kept, by pair, smaller point
// first. Empty outside a line index scope.
constexpr int kept_pair_side = indexed_point_limit + 1;
extern std::vector<kept_pair_line_rec> kept_pair_lines;

// The line kept for points a and b (both below kept_pair_side, apart) with
// their positions on it; 0 when none stands.
inline int kept_pair_line(int a, int b, int& pos_a, int& pos_b) {
  const bool swapped = a > b;
  if (swapped) std::swap(a, b);
  const kept_pair_line_rec& e = kept_pair_lines[static_cast<std::size_t>(a) * kept_pair_side + b];
  if (e.line == 0 || e.smaller_stamp != point_stamp(a) || e.larger_stamp != point_stamp(b) ||
      e.figure != figure_stamp())
    return 0;
  pos_a = swapped ? e.larger_position : e.smaller_position;
  pos_b = swapped ? e.smaller_position : e.larger_position;
  return e.line;
}

// Keeps the line the index gave for a and b, with their positions, while a
// line index scope is alive.
void keep_pair_line(int a, int b, int line, int pos_a, int pos_b);

// Forgets every answer kept: between runs the figure changes in ways no
// stamp follows (points dragged, a document loaded).
void forget_kept_pair_lines();

}  // namespace figure
