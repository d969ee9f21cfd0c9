// Creating a circle of the figure the way constructions do.
#pragma once

namespace figure {

// A circle record appended for a construction, with the toolbar's undo
// button enabled as for a new point.
int create_figure_circle();

}  // namespace figure
