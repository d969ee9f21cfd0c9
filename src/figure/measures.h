// Measures of the figure: lengths, distances, polygon areas and angles as
// the board's measuring tools collected them, their texts in the measure
// panel, and the ruler that shows the unit of length.
#pragma once

#include <string>

#include "figure/data/measure_tables.h"
#include "figure/geometry.h"

namespace figure {

// Sets the record's length to the distance of its two points.
void measure_segment_length(measured_segment_rec& segment);

// Area of a polygon in square pixels (fan of triangles from the first
// vertex, each rounded on its own); 0 for fewer than 3 vertices.
int polygon_area(const measured_polygon_rec& polygon);

// The angle's text, " D° M'" in whole degrees and minutes (cut, not
// rounded). -1 when a text was made, 0 when it was copied from an earlier
// angle of the same size or the angle has a side of length 0.
int angle_measure_text(measured_angle_rec& angle);

// " D° M'" for a number of degrees, rounded to the minute.
std::string degrees_minutes_text(double degrees);

// Rebuilds every row of the measure panel from the present figure (the
// standard first, which may change the scale) and prints them.
void list_measures();

// Recomputes and reprints only the measured segments, into their own rows.
void list_segment_measures();

// Prints (show -1) or erases (show 0) one row of the measure panel.
void print_measure_line(int row, int show);

// The ruler for `scale` pixels per unit.
void draw_ruler(int scale, int flag);

// Sets measuring mark k (0 or 1) to run from line `line`'s end to the mouse
// when the mouse lies beyond that end; the caller paints it.
void place_measure_mark_on_line(int k, int line, int x, int y);

// Moves the two measuring marks with the mouse, from the case and elements
// that snap_to_figure found there.
void track_measure_marks(int snap_case, int first, int second, place at);

}  // namespace figure
