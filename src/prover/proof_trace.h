// The proof as a list of steps: traced back from each goal's proving fact
// through the premises of the stored reasons, put in order, folded where a
// derivation repeats an earlier one, and written as rows from the first
// line of the proof to the conclusion.
#pragma once

#include <vector>

#include "facts/data/reason_records.h"

namespace prover {

struct proof_step_rec {
  int kind = 0;
  int fact_number = 0;
  int conclusion_number = 0;  // 1 to 4 for the step that proves that goal
  facts::reason_head_rec premises;  // the fact's reason as it was traced
  int depth = 0;
  int same_as_step = 0;  // the step (from 1) whose derivation this one repeats
  bool operator==(const proof_step_rec&) const = default;
};

// Steps 1 to count live at positions 0 to count - 1; emptied for a new problem.
extern std::vector<proof_step_rec> proof_steps;

// Appends fact (kind, number) and, recursively, its premises. `conclusion`
// carries the step's goal number in and out. A fact already on the path
// being traced is not entered again, so the trace ends whatever the stored
// reasons hold.
void trace_proof_steps(int kind, int number, int& conclusion);

// Auxiliary constructions (kind 126, and the facts worded as the
// construction they alone rest on) behind every other step: the proof is
// written from the last step, so they come before any row naming their
// points.
void order_proof_steps();

constexpr int show_now = 0;
constexpr int show_if_shorter = 1;

// Writes the steps as rows, last step first; with `show_if_shorter` only
// when the new proof is shorter than the one on display, written over it.
// -1 when written, 0 when the mode refused.
int show_proof(bool to_problem_window, bool plain, int mode);

// The step number of fact (kind, number) written at window row `row`.
void set_step_number(int kind, int number, int row);

// The position (from 1) of the first step of `kind` whose fact number,
// without sign, is `number`; 0 when none.
int find_proof_step(int kind, int number);

}  // namespace prover
