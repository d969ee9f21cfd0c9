/*
 * Holds the one prover state record and registers a reset restoring its defaults.
 */
#include "prover/data/prover_state.h"

#include "figure/data/registry.h"

namespace prover {

prover_state_rec state;

namespace {
const bool registered =
    figure::register_table({"prover_state", nullptr, nullptr, [] { state = prover_state_rec{}; }});
}  // namespace

}  // namespace prover
