// What lies under the mouse on the board: points, lines, circles and
// measuring marks within the board's pixel tolerances, the place on a line or
// circle nearest to the mouse, and the small projections the tools share.
#pragma once

#include "figure/geometry.h"

namespace figure {

// The first point within 8 pixels of (x, y) in x and in y; its description
// (or "任意点" when it has none) becomes the board's hint. 0 when none.
int point_under_mouse(int x, int y);

// The foot (fx, fy) of (x, y) on the whole line through a and b, and its
// parameter t; true when the foot lies closer than `tolerance` in x and in y.
// (fx, fy) stays (x, y) when a and b coincide or lie 10001 pixels apart.
bool foot_on_segment(place a, place b, int x, int y, int& fx, int& fy, float& t, int tolerance);

// The first shown line numbered `from` or higher that passes within 5 pixels
// of the mouse, with the foot of the mouse on it; 0 and the mouse position
// when there is none.
int line_under_mouse(int from, int x, int y, int& fx, int& fy);

// The first circle numbered `from` or higher whose outline lies within 4
// pixels of the mouse, with the nearest place of it; 0 when none.
int circle_under_mouse(int from, int x, int y, int& gx, int& gy);

// The nearest place of the circle when the mouse lies within 4 pixels of it.
bool point_on_circle_near_mouse(int centre_x, int centre_y, int radius, int x, int y, int& gx,
                                int& gy);

// P moved perpendicular to ab by the mouse's offset from line ab; true when
// that place lies more than 5 pixels from the mouse in x and in y.
bool normal_offset_point(place p, place a, place b, int x, int y, place& q, float& s);

// Where p2 lies from p1 towards p3, in thousandths; 500 and false when p1
// and p3 lie within 5 pixels of each other.
bool ratio_on_segment(place p1, place p2, place p3, int& thousandths);

// The measuring mark 2 to 10 whose line passes within 5 pixels of the
// mouse, whatever its state; 0 when none.
int mark_under_mouse(int x, int y);

// Case codes of a click on the board.
constexpr int click_none = -1;          // no point made: no meeting point under the click
constexpr int click_new_point = 0;      // nothing there: a new free point
constexpr int click_point = 1;          // an existing point
constexpr int click_line = 2;           // one line
constexpr int click_circle = 4;         // one circle
constexpr int click_two_lines = 6;      // two lines that meet near the click
constexpr int click_line_circle = 10;   // snap_to_figure: a line and a circle
constexpr int click_two_circles = 22;   // snap_to_figure: two circles
constexpr int snap_nothing = 0;         // snap_to_figure: nothing under the mouse

// What lies under the mouse, without changing the figure: a point (1), two
// lines (6, `place` their meeting point), one line (2) or one line and a
// circle (10) with `place` the foot on the line, one circle (4) or two (22).
int snap_to_figure(int x, int y, int& first, int& second, place& place);

// Puts a point where the user clicked, on whatever lies there, and paints
// it: the case code (see above; 10 to 21 and 22 to 33 for the meeting
// points of a line or a circle with a circle) and the point.
int place_point_at_click(int x, int y, int& first, int& second, int& point);

}  // namespace figure
