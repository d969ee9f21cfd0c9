// The textbook theorems about one triangle that give its missing lengths,
// angles and areas: the angle sum, the laws of sines and cosines with the
// converse of Pythagoras, and Heron's formula. Each reads the caller's copy
// `t` of the live layer of triangle `tri`, tests its own theorem's
// selection where it applies it, and stores what follows with its
// premises. Vertex k's side is the side opposite it; k1 and k2 are the next
// two vertices in rotation. Each gives the result byte of the last store it
// called (0 none); a byte above 1 is handed back at once.
#pragma once

#include "facts/data/triangle_tables.h"

namespace rules {

// Angle c is 180 less angles a and b.
int angle_sum_180_in_triangle(int tri, const facts::triangle_layer_rec& t, int a, int b, int c, int budget);

// Angles c and d known: equal, the sides at f opposite them are equal;
// else their sines give the side opposite one from the other, or the
// ratio of the two.
int apply_sine_law(int tri, const facts::triangle_layer_rec& t, int c, int d, int f, int budget);

// The law of cosines at vertex k: a side from two sides and the angle
// between them, the third side's ratio from a known ratio at k, and with
// all three sides the right angle and the special angles. `approximate`
// follows the arithmetic.
int apply_cosine_law(int tri, const facts::triangle_layer_rec& t, int k, int budget, int& approximate);

// The altitude from vertex a onto the base between b and c, the base and
// the area: any two give the third.
int apply_triangle_area_formula(int tri, const facts::triangle_layer_rec& t, int a, int b, int c, int budget);

// Three known sides: the right angle their squares show, and the area by
// Heron's formula. `tri` 0 looks the triangle up from t's vertices; t is
// then the live layer.
int apply_heron_formula(facts::triangle_layer_rec& t, int tri, int budget);

// Sides b and c meeting at vertex d, the angle between them and the area:
// the area from the two sides, or a side from the area and the other.
int apply_area_formula_sine(int tri, const facts::triangle_layer_rec& t, int b, int c, int d, int budget);

}  // namespace rules
