// Putting the points that a sentence row constructs back in their place
// after an input of the row moved: one row, once per move step.
#pragma once

namespace construct {

// Row `row` of the statement (0-based): when an input of its construction
// carries the change mark, its constructed points, circles and stored
// parameters are computed again from the present places, and each point
// written is marked and its circles follow it at once. Dragging a
// constructed point that keeps a stored parameter stores the new one.
void update_construction_step(int row);

// The exact places of the constructed points, computed again from the rows
// for a figure read from a file, which keeps pixel places only. Every place,
// circle and row stays as it was read; a point keeps the exact place found
// for it where that rounds to its pixel place.
void recompute_exact_places();

// A figure read from a file or an example keeps no freedom for its points.
// A point that a statement row names and that no row moves when another
// point is dragged was placed by a click: it becomes free, as it was when
// the problem was typed, and can be dragged again. The others stay fixed.
void free_unconstructed_points();

}  // namespace construct
