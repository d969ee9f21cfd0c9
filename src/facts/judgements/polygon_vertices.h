// Where points stand among the vertices of a regular polygon, read round
// it.
#pragma once

#include <array>

#include "facts/data/polygon_fact_tables.h"

namespace facts {

// The place (from 0) of each of the three points in the polygon's vertex
// list; false as soon as one of them is no vertex (the places before it
// are written).
bool vertex_positions_in_polygon(const std::array<int, 3>& points, const regular_polygon_layer_rec& polygon,
                                 std::array<int, 3>& positions);

// The steps from place c forward to place d round n places: d - c when c
// is before d, else d - c + n (n for one place).
int cyclic_difference(int c, int d, int n);

}  // namespace facts
