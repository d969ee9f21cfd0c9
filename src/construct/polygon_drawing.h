// Regular polygons drawn on one side: for a condition sentence, which gives
// the new vertices their letters, or for the board tool, which names them
// with free letters.
#pragma once

#include "figure/polygon_tables.h"
#include "statement/data/sentence_rec.h"

namespace construct {

// Builds the regular n-gon of a condition sentence on side ab: the new
// vertices take their letters from the sentence and their numbers go into
// its slots. A square also puts its vertices on lines already drawn
// perpendicular to its first side through one of its ends.
int draw_regular_polygon(int a, int b, int n, figure::polygon_rec& polygon, int orientation,
                         statement::sentence_rec& sentence);

// The same for the board tool: new vertices take the first free letters.
void draw_regular_polygon_interactive(int a, int b, int n, figure::polygon_rec& polygon, int orientation,
                                      int origin, int given_row);

}  // namespace construct
