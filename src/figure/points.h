// Where the points of the figure stand, and new points placed on the board.
#pragma once

#include <cstdint>
#include <string>

#include "figure/geometry.h"

namespace figure {

// The place of a point in `layer`; the origin for a number outside the
// point table, so that a stray number never reads past it.
place place_of(int point, int layer = 0);

// The point's name; empty for no point.
std::string point_name(int point);

// True when the point stands at the no-solution place (10000, 10000), where
// a construction that has no solution at present leaves it; the sign of a
// line's entry is ignored.
bool at_far_marker(int point);

// A helper point of a construction step or a board tool: it stands in a
// record beyond the points in use, so deleting a point moves it not, and it
// gives way when a point is put on a line that lists it. Told by where it
// stands, not by its number: a figure of more than 95 points numbers
// ordinary points that high too.
bool is_helper_point(int point);

// Appends a point at `at` with the given freedom, counted as painted once
// (`drawn` 1) though nothing is painted here; 0 when the point table is full.
int new_point_at(place at, std::uint8_t freedom);

}  // namespace figure
