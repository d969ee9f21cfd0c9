// The prover's state words that other subsystems read.
#pragma once

namespace prover {

struct prover_state_rec {
  // 0 while no proof runs; 1 to 9 the phases of a proof, 10 the
  // construction phase of the auxiliary search, 11 a proof being stopped.
  int prover_phase = 0;
  // 4006 the user paused the run, 4007 stopped it; 0 otherwise.
  int pause_request = 0;
  int reported_facts_count = 0;  // facts derived and reported in this run

  bool operator==(const prover_state_rec&) const = default;
};

extern prover_state_rec state;

constexpr int pause_requested = 4006;
constexpr int stop_requested = 4007;
constexpr int first_running_phase = 1;
constexpr int last_running_phase = 10;
constexpr int phase_finished = 11;

// A run is in progress: commands that start work or replace the problem wait.
inline bool prover_running() {
  return state.prover_phase >= first_running_phase && state.prover_phase <= last_running_phase;
}

}  // namespace prover
