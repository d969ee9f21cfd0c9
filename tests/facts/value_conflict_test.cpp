/*
 * Checks when a stored value and a freshly found one count as a contradiction, read through the
 * diagnosis the check leaves in the shared prover state. The check itself returns 0 in every case
 * shown.
 */
#include "facts/tables2/value_conflict.h"

#include <gtest/gtest.h>

#include "app/theorems.h"
#include "prover/prover_state.h"

namespace {

struct conflict_case {
  const char* stored;
  const char* fresh;
  int diagnosis;
};

TEST(ValueConflict, OnlyTwoDifferentExactValuesContradict) {
  const conflict_case cases[] = {
      {"3", "4", 1},   {"3", "3", 0},    {"6/2", "3", 0}, {"", "4", 0},    {"3", "0", 0},
      {"F", "4", 0},   {"3", "x", 0},    {"1.5", "2", 0}, {"'2", "'3", 1},
  };
  for (const conflict_case& c : cases) {
    // The check only sets the diagnosis, so it is cleared before each case.
    prover::state.diagnosis = 0;
    int budget = 0;
    EXPECT_EQ(facts::check_value_conflict(c.stored, c.fresh, 71, 1, {}, budget), 0);
    // Only two differing plain values contradict, either unmarked or both marked with a leading
    // quote; empty, zero, fractional, decimal and non-numeric values do not.
    EXPECT_EQ(prover::state.diagnosis, c.diagnosis) << c.stored << " against " << c.fresh;
  }
}

TEST(ValueConflict, ApproximateComputationTakesNoOffence) {
  app::rule(app::approximate_computation_rule).selected = 1;
  prover::state.diagnosis = 0;
  int budget = 0;
  facts::check_value_conflict("3", "4", 71, 1, {}, budget);
  EXPECT_EQ(prover::state.diagnosis, 0);
  // The rule is global state, so it is switched off again for later tests.
  app::rule(app::approximate_computation_rule).selected = 0;
}

}  // namespace
