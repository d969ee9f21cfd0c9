// The prover's state words that other subsystems read.
#pragma once

namespace prover {

struct prover_state_rec {
  // 0 while no proof runs; 1 to 9 the phases of a proof, 10 the
  // construction phase of the auxiliary search, 11 a proof being stopped.
  int prover_phase = 0;

  bool operator==(const prover_state_rec&) const = default;
};

extern prover_state_rec state;

}  // namespace prover
