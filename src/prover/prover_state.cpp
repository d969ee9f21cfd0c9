#include "prover/prover_state.h"

namespace prover {

prover_state_rec state;

}  // namespace prover
