// Where the points of the figure stand, and new points placed on the board.
#pragma once

#include <cstdint>
#include <string>

#include "figure/geometry.h"

namespace figure {

// The place of a point in `layer`; the origin for a number outside the
// point table, so that a stray number never reads past it.
place place_of(int point, int layer = 0);

// The exact place of a point in `layer`: the place its construction
// computed while that still rounds to the point's pixel place, else the
// pixel place itself (a free point, a place read from a file, a place
// written in pixels alone).
exact_place exact_place_of(int point, int layer = 0);

// Two points drawn within a pixel and a half of each other: the figure
// shows them as one point.
bool drawn_together(int p, int q);

// Puts the point at an exact place and at that place rounded to pixels;
// false, the point unchanged, when a coordinate is not finite or does not
// fit a board coordinate.
bool put_exact_place(point_layer_rec& point, exact_place at);
bool put_exact_place(int point, exact_place at);
// Keeps `at` beside a pixel place that the point's own rule chose (a
// midpoint cut to whole pixels) where it lies within half a pixel of it;
// elsewhere the point moves to `at` rounded.
void keep_exact_place(int point, exact_place at);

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
// The same at an exact place; 0 also when it is no board coordinate.
int new_point_at_exact(exact_place at, std::uint8_t freedom);

}  // namespace figure
