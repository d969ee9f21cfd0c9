// Circles the board and the prover add: the circle through three points,
// the circle on a segment as diameter, a circle the user drew with the
// mouse, and the circle of a centre point.
#pragma once

#include <cstdint>

#include "figure/data/tables.h"
#include "figure/geometry.h"

namespace rules {

// The colour kind of a circle drawn in palette colour `colour`: 1, 2 or 3
// for the condition, conclusion and auxiliary colours, else 0.
std::uint8_t circle_colour_kind(int colour);

// With p3 0: a new circle through p1 and p2, with the given centre and
// radius, or, for a radius below 1, the circle on p1p2 as diameter. With
// three points and radius 0: the first circle listing all three, else a
// new circle through them. `colour` is a palette number; the condition,
// conclusion and auxiliary colours give the colour kind. 0 when nothing
// was made (missing points, collinear points, a radius given with three
// points, or a full list).
int add_circle_through_three_points(figure::place centre, int p1, int p2, int p3, int radius, std::uint8_t drawn,
                                    int colour);

// A circle drawn on the board (one of the tool's rubber circles): found or
// added with its centre point, centre, first three points and radius.
int add_drawn_circle(const figure::circle_layer_rec& drawn_circle, std::uint8_t drawn, int colour);

// The circle of centre point `centre_point`: the first one holding p1, or,
// with p1 0, the first whose radius lies within 10 pixels of `radius`; a
// circle found is raised to `drawn` and takes the colour kind of palette
// colour `colour`. Else a new circle at the centre point's place through p1,
// of `radius` or, when that is 0, of the distance to p1. Without a centre
// point the circle through the points is found or added instead
// (add_circle_through_three_points with `centre`). 0 when nothing could
// be made.
int find_or_add_circle(int centre_point, figure::place centre, int p1, int p2, int p3, int radius, std::uint8_t drawn,
                       int colour);

}  // namespace rules
