// The vector method's steps from a vector's value to the values of other
// vectors: along a path of two vectors to the third side of their triangle
// (AB + BC = AC), across a parallelogram to the opposite side (AB = DC),
// and along a midpoint's halves (AM = MB = AB/2); and a vector's value put
// into the equations that name the vector.
#pragma once

namespace rules {

// The values that stored vector value `record` gives, each to a vector on a
// line the figure already holds. A result byte.
int vector_value_consequences(int record);

// The same for every stored vector value, so that a parallelogram or
// midpoint found after the values were stored passes them on too. A result
// byte; nothing to do without vector values.
int hand_over_vector_values();

// Every term that is the vector of `record` alone takes its value, which
// the equations over that term then take in. A result byte.
int give_vector_terms_their_value(int record);

}  // namespace rules
