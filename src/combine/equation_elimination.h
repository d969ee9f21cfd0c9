// Equations combined with the older ones they share a term with.
#pragma once

namespace combine {

// A new equation with every older stored one that shares a term: the
// shared term eliminated between the two and what is left stored. An
// expression asked for takes part: what is left of it is a new expression
// tied to the same conclusion. A result byte.
int combine_equation(int equation, int budget);

}  // namespace combine
