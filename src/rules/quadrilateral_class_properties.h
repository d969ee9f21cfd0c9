// A rhombus's properties, and the classes that two equal segments give a
// stored trapezoid, parallelogram, rhombus or rectangle.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// Quadrilateral `quadrilateral` takes class `class_code` (a rhombus, 112)
// and gives a rhombus's properties: opposite sides equal and parallel, the
// diagonals halving each other where they cross, the midline rules, the
// congruent halves, four equal sides, opposite angles equal, perpendicular
// diagonals halving the angles at their ends, and, under Pythagoras's
// theorem, a side or diagonal from two known lengths. `reason` holds the
// rhombus fact first. Gives the last store's result, above 1 at once; class
// 0 does nothing.
int apply_special_quadrilateral_properties(int quadrilateral, int class_code, const facts::reason_rec& reason);

// Segments AB and CD have proved equal. As the diagonals of a stored
// parallelogram they make it a rectangle, of a stored rhombus a square; as
// two adjacent sides of a stored parallelogram they make it a rhombus, of a
// stored rectangle a square. Gives the last result, above 1 at once.
int equal_segments_in_parallelograms(int a, int b, int c, int d, const facts::reason_rec& reason);

// After a new equality of segments: stored trapezoids with equal legs or
// diagonals become isosceles, stored parallelograms with equal adjacent
// sides become rhombi. The raised record's status gets the consumed flag.
int recheck_quadrilaterals_for_equal_sides(int budget);

// The store step of rhombi: the rhombus takes its class and gives its
// properties.
int rhombus_properties(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
