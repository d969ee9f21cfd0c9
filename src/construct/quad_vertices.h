// The two vertices C and D that a rectangle, parallelogram, isosceles
// trapezoid or rhombus on side AB takes from a third position P, and the
// rubber band that shows such a shape while the board waits for that
// position.
#pragma once

#include "figure/geometry.h"

namespace construct {

// Computed from the exact places of A and B.
// D and C: P moved along AB onto the perpendiculars at A and at B.
void rectangle_vertices(int a, int b, figure::exact_place p, figure::exact_place& d, figure::exact_place& c);
// C := P, D := P + A - B.
void parallelogram_vertices(int a, int b, figure::exact_place p, figure::exact_place& c, figure::exact_place& d);
// C := P, D the mirror image of P in the perpendicular bisector of AB.
void isosceles_trapezoid_vertices(int a, int b, figure::exact_place p, figure::exact_place& c,
                                  figure::exact_place& d);
// C at the distance |AB| from B towards P, D := A + C - B.
void rhombus_vertices(int a, int b, figure::exact_place p, figure::exact_place& c, figure::exact_place& d);

// Class letters of the previews.
constexpr char preview_rectangle_class = 'q';
constexpr char preview_parallelogram_class = 'n';
constexpr char preview_isosceles_trapezoid_class = 'l';
constexpr char preview_rhombus_class = 'p';

// C and D of the class letter `shape_class`; nothing for another letter.
void quadrilateral_vertices(char shape_class, int a, int b, figure::exact_place p, figure::exact_place& c,
                            figure::exact_place& d);
// Computes C and D of the class at P, rounded to pixels, and draws the band
// B-C, A-D, C-D in the auxiliary colour with the board's draw mode: drawing
// it again at the same P takes it off the board. Nothing for another letter.
void preview_quadrilateral(char shape_class, int a, int b, figure::place p, figure::place& c, figure::place& d);

}  // namespace construct
