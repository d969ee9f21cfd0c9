// The steps the prover takes from the auxiliary search, filled in when the
// program starts.
#include "auxiliary/elements_shown.h"
#include "auxiliary/unknowns.h"
#include "prover/auxiliary_steps.h"

namespace auxiliary {

namespace {

bool fill_prover_steps() {
  prover::auxiliary_steps = {show_aux_point_used, add_vector_variable};
  return true;
}

const bool filled = fill_prover_steps();

}  // namespace

}  // namespace auxiliary
