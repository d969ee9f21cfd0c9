// The question the line tool asks when the user draws a segment across a
// point: does the point lie on the new line? On a Yes the point joins the
// line, one end moves so that the three points are exactly collinear, and a
// condition sentence records why.
#pragma once

namespace figure {

// For the new line through a and b (in line order): asks about the first
// painted point that lies strictly between them within 6 pixels of the
// segment, and handles a Yes. Only while no proof runs, while the board's
// point-and-line tool is in use and when a or b is not a constructed point;
// at most one point per line.
void ask_about_point_on_new_line(int a, int b, int line);

}  // namespace figure
