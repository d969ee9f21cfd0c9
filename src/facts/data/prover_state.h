// The prover's state words that other subsystems read.
#pragma once

#include <array>

namespace facts {

// `pause_request` values the toolbar writes.
constexpr int pause_none = 0;
constexpr int pause_requested = 4006;
constexpr int stop_requested = 4007;

// `diagnosis` values: the conditions may contradict each other, the
// conclusion may be wrong, the conditions do not suffice.
constexpr int diagnosis_contradiction = 1;
constexpr int diagnosis_wrong_conclusion = 2;
constexpr int diagnosis_insufficient = 3;
// `diagnosis` once a condition of the problem was not needed by the proof.
constexpr int diagnosis_redundant_condition = 4;

// Conditions are numbered by their sentence rows, 1 to 500.
constexpr int condition_capacity = 500;

struct prover_state_rec {
  // 0 while no proof runs; 1 to 9 the phases of a proof, 10 the
  // construction phase of the auxiliary search, 11 a proof being stopped.
  int prover_phase = 0;
  int pause_request = pause_none;
  // 1 the conditions may contradict each other, 4 a condition was not
  // needed (`redundant_condition_number`).
  int diagnosis = 0;
  int redundant_condition_number = 0;
  // Entry v is 1 once the shown proof used the condition of row v - 1.
  std::array<int, condition_capacity + 1> used_conditions{};
  // Where the main loop stands: the fact kind and the record being
  // expanded, both 0 between passes. A resumed run starts there again.
  int round_kind_cursor = 0;
  int round_record_cursor = 0;
  // 1 once the figure's own facts were seeded in this problem.
  int seeding_done = 0;
  // The conclusion check's result when the last run ran out of facts.
  int last_prove_result = 0;
  // 1 when the statement holds an area condition or conclusion.
  int areas_in_problem = 0;
  // -1 when a quadrilateral's area is given: the area facts keep being
  // derived while a proof is shown.
  int derive_areas = 0;
  // The budget the main loop gives each new equation: 3 once an equation
  // goal is stated, so that its chain of equations is followed at once.
  int equation_add_option = 0;

  bool operator==(const prover_state_rec&) const = default;
};

extern prover_state_rec state;

constexpr int first_running_phase = 1;
constexpr int last_running_phase = 10;
constexpr int construction_phase = 10;  // the auxiliary search trying a construction
constexpr int phase_finished = 11;

// A run is in progress: commands that start work or replace the problem wait.
inline bool prover_running() {
  return state.prover_phase >= first_running_phase && state.prover_phase <= last_running_phase;
}

}  // namespace facts
