// A condition naming a triangle (a triangle of any kind, its area or
// perimeter, its centres, a pair of congruent or similar triangles), a
// quadrilateral or the circle through three points needs corners that are
// not on one line: three points of one line make no triangle and lie on no
// circle, and the prover would take the straight angle for a triangle's,
// place the circle's centre far off the board and give facts the figure
// does not bear out. Such a condition is refused, typed over points already
// drawn or when the click placing one of its corners puts it on the line of
// two others.
#pragma once

#include <functional>
#include <string>

#include "figure/geometry.h"

namespace construct {

// The texts that refuse a triangle, a circle through three points and a
// quadrilateral three of whose corners lie on one line.
constexpr const char* collinear_triangle_text = "三点共线，不能构成三角形！";
constexpr const char* collinear_circle_text = "三点共线，不能确定圆！";
constexpr const char* collinear_quadrilateral_text = "有三个顶点共线，不能构成四边形！";

// Whether three places lie on one line: within the direction tolerance of
// the board (the sine of the angle at the middle point at most 0.02, what
// rounding to whole pixels leaves of three points clicked by eye on a line)
// when `clicked`, exactly (but for the rounding of the exact places) when
// not. Places that coincide lie on one line.
bool on_one_line(figure::exact_place a, figure::exact_place b, figure::exact_place c, bool clicked);

// The same for three points of the figure: by the board's tolerance when
// one of them was placed by a click, exactly when all three are
// constructed.
bool points_on_one_line(int a, int b, int c);

// The refusing text when the condition of sentence kind `kind` names a
// triangle, a quadrilateral or a circle three of whose corners, all drawn,
// lie on one line; empty otherwise. `point_of` gives the point of a letter
// field, 0 for one not drawn. With `field` at 0 or above only the corners
// that include that field are judged.
std::string collinear_corners_refusal(int kind, const std::function<int(int field)>& point_of, int field = -1);

// Dragging stays free, and may carry a free corner onto the line of two
// others; Solve on such a figure would start from the same false facts as
// the condition typed over it. True, after the refusing text of the first
// such condition of the statement is shown, when Solve is refused; false,
// nothing shown, when every condition's corners stand off one line.
bool solve_refused_for_flat_shape();

}  // namespace construct
