// Before a run: points that the statement names only as a tangent circle's
// centre or as a vertex of a square are kept out of the prover's triangles.
#pragma once

namespace rules {

// A circle's centre named in no sentence but as the centre of a tangent
// circle, and a stated square's vertex named in no sentence but square
// sentences, are hidden from the prover: drawn state 0, exclusion mark 255.
void scan_conditions_for_circles_and_quadrilaterals();

}  // namespace rules
