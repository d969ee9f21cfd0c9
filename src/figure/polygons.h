// Regular polygons built on one side: vertex 0 and vertex 1 are given, every
// further vertex turns the previous side through the interior angle.
#pragma once

#include "figure/geometry.h"
#include "figure/polygon_tables.h"
#include "statement/data/sentence_rec.h"

namespace figure {

struct transform_shape_rec;

// Appends a blank polygon record, grown by 10 like the figure's figure_data.
int append_polygon_record();

// Vertex i (2 to n - 1) of the regular n-gon on the side from v0 to v1.
place regular_polygon_vertex(place v0, place v1, int n, int orientation, int i);

// Recomputes vertices 2 to n - 1 from the present places of vertices 0 and
// 1 and writes them into the points; nothing is painted.
void regular_polygon_vertices(int n, polygon_rec& polygon);

// Builds the regular n-gon of a condition sentence on side ab: the new
// vertices take their letters from the sentence and their numbers go into
// its slots. A square also puts its vertices on lines already drawn
// perpendicular to its first side through one of its ends.
int draw_regular_polygon(int a, int b, int n, polygon_rec& polygon, int orientation,
                         statement::sentence_rec& sentence);

// The same for the board tool: new vertices take the first free letters.
void draw_regular_polygon_interactive(int a, int b, int n, polygon_rec& polygon, int orientation,
                                      int origin, int given_row);

// The highlighted letters of a picked polygon's vertices at their places in
// the shape, and its outline in colour number `colour`.
void paint_polygon_letters(const transform_shape_rec& shape, int colour);

}  // namespace figure
