// Creating a point of the figure the way every construction does.
#pragma once

namespace figure {

// Appends a blank point record and switches the toolbar's undo button to
// its enabled picture, since the figure now has something to undo. 0 when
// the point table is full.
int create_figure_point();

// A circle record appended for a construction, with the undo button enabled
// as for a point.
int create_figure_circle();

}  // namespace figure
