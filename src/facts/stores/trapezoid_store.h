// The store of trapezoids (kind 20): a plain trapezoid (class 20) or an
// isosceles one (class 108) with bases AB and CD. On entry it decides
// whether the figure is in fact a parallelogram, an isosceles trapezoid or
// a rectangle, and stores what it is.
#pragma once

#include <array>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

store_rec& trapezoid_store();
// What only an isosceles trapezoid ABCD (`v`) gives: equal legs and
// diagonals, the legs' meeting point as far from both ends of a base, and
// the equal angles at either base and across the diagonals.
int isosceles_trapezoid_consequences(const std::array<int, 4>& v, const reason_rec& reason, int budget);

// The angles at D (between A and C) and at C (between B and D) are both
// acute or both obtuse: equal legs or diagonals then make ABCD isosceles.
// Angles too near a right angle to tell from the drawing are neither alike
// nor unlike.
bool base_angles_alike(int a, int b, int c, int d);
// One of them acute, the other obtuse: equal legs make ABCD a parallelogram.
bool base_angles_unlike(int a, int b, int c, int d);

// ABCD a trapezoid of class `class_code` (20 or 108) with bases AB and CD.
struct trapezoid_operands {
  int a = 0, b = 0, c = 0, d = 0;
  int class_code = 0;
};

// Gives a result byte with the record found or stored (a parallelogram's
// or rectangle's when the figure is one), or 0; 0 for a repeated vertex
// or points that make no quadrilateral.
store_result add_trapezoid(const trapezoid_operands& trapezoid, const reason_rec& reason, int budget);

}  // namespace facts
