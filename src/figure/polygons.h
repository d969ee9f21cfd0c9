// Regular polygons built on one side: vertex 0 and vertex 1 are given, every
// further vertex turns the previous side through the interior angle.
#pragma once

#include "figure/geometry.h"
#include "figure/polygon_tables.h"

namespace figure {

struct transform_shape_rec;

// Appends a blank polygon record, grown by 10 like the figure's figure_data.
int append_polygon_record();

// Vertex i (2 to n - 1) of the regular n-gon on the side from v0 to v1.
place regular_polygon_vertex(place v0, place v1, int n, int orientation, int i);

// Recomputes vertices 2 to n - 1 from the present places of vertices 0 and
// 1 and writes them into the points; nothing is painted.
void regular_polygon_vertices(int n, polygon_rec& polygon);

// The steps of drawing a regular polygon: whether a and b can carry an
// n-gon; the start on side ab, giving the side's line (0 when it cannot be
// drawn); vertex i as a new constructed point placed by the next-vertex
// rule (0 when the point table is full); and point entered on a drawn line.
bool regular_polygon_fits(int a, int b, int n);
int start_regular_polygon(int a, int b, int n, polygon_rec& polygon, int orientation);
int add_regular_polygon_vertex(polygon_rec& polygon, int i);
void insert_on_shown_line(int point, int line);

// The highlighted letters of a picked polygon's vertices at their places in
// the shape, and its outline in colour number `colour`.
void paint_polygon_letters(const transform_shape_rec& shape, int colour);

}  // namespace figure
