// Equal angles share their sine, cosine, tangent and cotangent: a new
// record of trigonometric values goes on to every angle a stored relation
// makes equal to its angle.
#pragma once

namespace rules {

// Hands the values of trigonometric-values record `record` to the other
// angle of every stored equality of two angles that holds its angle, with
// the record and the equality as premises. An angle of known size hands
// nothing on: every angle it could reach has its size, which the store
// refuses. The last store's result (0 when none); the first above 1 ends
// the walk.
int combine_trig_values_with_angle_relations(int record);

}  // namespace rules
