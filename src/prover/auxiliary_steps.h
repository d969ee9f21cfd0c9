// The prover's writer of fact texts and its seeding of the vector method
// use auxiliary elements, which the auxiliary search above the prover
// makes. They reach it through this table, which the auxiliary search
// fills when the program starts.
#pragma once

#include <string>

namespace prover {

struct auxiliary_steps_rec {
  // Auxiliary element n, left undrawn by the search, shown on the board:
  // auxiliary::show_aux_point_used.
  void (*show_aux_point_used)(int n) = nullptr;
  // The base vector `name` from a to b as an unknown; the vector value
  // store's result byte: auxiliary::add_vector_variable.
  int (*add_vector_variable)(int a, int b, const std::string& name) = nullptr;
};

inline constinit auxiliary_steps_rec auxiliary_steps{};

}  // namespace prover
