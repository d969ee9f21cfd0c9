// The two roots of a quadratic equation a·x² + b·x + c = 0: as a condition
// (kind 22) they give two segments their lengths; as a conclusion (kind 67)
// the equation with two given roots is asked.
#pragma once

namespace construct {

// The roots typed in `row` are segments: with real roots, the segment
// drawn longer takes the larger one; with coefficients holding unknowns and
// no roots, their sum is stored. Real roots that are no lengths (not
// positive), or no real roots at all, are a condition that cannot hold:
// nothing is stored and the run is told so.
void enter_quadratic_roots_condition(int row);

// Files the goal of kind 130 whose answer is x² − (r1 + r2)·x + r1·r2 = 0
// for the two roots typed in `row`, each a number or a segment.
void enter_equation_from_roots_conclusion(int row);

}  // namespace construct
