// Condition sentences that state a shape: triangles and quadrilaterals by
// their outline, isosceles triangles, regular polygons, trapezoids and the
// special quadrilaterals built on one side.
//
// Slots beyond the letters: -17 10 the side of AB the triangle lies on (1
// or 0); regular polygons 10 the polygon record; -15 4 = 1, 5 D's ratio
// along the parallel in thousandths; rectangles, parallelograms, isosceles
// trapezoids and rhombi 4 the vertex constructed (1 D, 2 C).
#pragma once

namespace construct {

void draw_any_triangle_condition(int row, int budget);                 // "任意△□□□"
void draw_triangle_measure_condition(int row, int budget);             // "△□□□的周长=_", "△□□□的面积=_"
void draw_any_quadrilateral_condition(int row, int budget);            // "任意四边形□□□□"
void draw_quadrilateral_measure_condition(int row, int budget);        // "四边形□□□□的周长=_", ...
void draw_right_triangle_condition(int row, int budget);               // "△□□□是直角三角形"
// "△□□□是等腰三角形", "△□□□是等腰直角三角形": -1 when a wait was cancelled.
int draw_isosceles_triangle_condition(int row, int budget);
void draw_regular_polygon_condition(int row, int budget);              // "□□□□□□是正六边形", ...
// "□□□□是梯形": -1 when a wait was cancelled.
int draw_trapezoid_condition(int row, int budget);
void draw_special_quadrilateral_condition(int row, int budget);        // "□□□□是长方形", ...

}  // namespace construct
