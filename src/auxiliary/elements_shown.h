// The auxiliary elements a shown proof uses, made visible on the board: the
// searches add their points and lines without drawing them, so a proof row
// that rests on one shows its point, its lines and the hidden segments and
// angle arms of the fact it was made for.
#pragma once

namespace auxiliary {

// Shows the element of text n and the parts of the fact it was made for.
void show_aux_point_used(int n);

// Line l through the element's point p, dashed in the condition colour:
// whole when hidden (it is shown from then on) or when it holds two points
// only, else the piece from p to its neighbour when p is an end.
void show_aux_line_used(int p, int l);

// The arms of angle a whose lines are hidden, dashed.
void show_angle_arms_used(int a);

// The segments and angles term t is made of, where hidden, dashed.
void show_term_parts_used(int t);

}  // namespace auxiliary
