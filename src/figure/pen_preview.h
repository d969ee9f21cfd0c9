// Previews of the board attributes window: what the board would look like
// with the pen width and role colours being edited.
#pragma once

namespace figure {

// The sample lines of the width, condition, conclusion and auxiliary rows.
void preview_pen_black();
void preview_pen_colour1();
void preview_pen_colour2();
void preview_pen_colour3();

// The sample figure: a circle, a triangle in it, segments to a fourth point
// and the lettered point marks.
void preview_point_letters();

// The width indicator beside the palette.
void preview_width_indicator();

// Every preview, the sample figure first.
void refresh_pen_previews();

}  // namespace figure
