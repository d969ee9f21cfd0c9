/*
 * Holds the prover state and registers it so that a reset replaces it with a default record.
 */
#include "facts/data/prover_state.h"

#include "figure/data/registry.h"

namespace facts {

prover_state_rec state;

namespace {
const bool registered =
    figure::register_table({"prover_state", nullptr, nullptr, [] { state = prover_state_rec{}; }, figure::holds_no_elements});
}  // namespace

}  // namespace facts
