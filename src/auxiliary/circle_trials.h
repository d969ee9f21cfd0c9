// The trials a drawn circle offers when the prover is stuck: second points
// where drawn lines through its points cut it again, chords parallel to a
// line, the feet of perpendiculars from its centre to its chords, and the
// far ends of diameters.
#pragma once

namespace auxiliary {

// Every trial of circle k in turn; nothing (0) for a circle that is not
// drawn. A result above 1 ends the trials and is handed up.
int aux_circle_constructions(int k, int unused);

// Through each point Pi of circle k the parallel to line l, cut by the
// circle again in a new point X, with the fact l ∥ PiX. No trial for a
// point on l, where the parallel would only touch, or where the chord is
// there already.
int aux_parallel_chord(int k, int l);

// The far end N = 2·O − p of the diameter of circle k through its point p,
// put on the line pO and on the circle; its sentence is not announced.
// Nothing when the far end is a point of the circle already or the circle
// has no centre point.
int aux_diameter_end(int k, int p);

// The search's walk over the circles: each circle's trials in circle order
// and, after them, for each later circle sharing a point with it, the line
// of their centres met with each circle from the other circle's centre.
// Every trial's result is written into `result`, which is given back; a
// result above 1 ends the walk.
int aid_circles_and_centre_lines(int& result);

}  // namespace auxiliary
