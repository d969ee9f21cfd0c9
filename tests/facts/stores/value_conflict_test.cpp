/*
 * Checks how check_value_conflict compares a stored value text with a fresh one. Each case resets
 * the global facts::state.diagnosis, calls the check and reads whether the call raised it. When
 * one side holds the unknown x, the call instead solves for x and files it in the quadratic
 * equations table. The reason's premises come first there, followed by the stored fact. Selecting
 * the approximate computation rule stops the diagnosis, and that test clears the rule again so
 * later tests see it unselected.
 */
#include "facts/stores/value_conflict.h"

#include <gtest/gtest.h>

#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/terms/quadratic_equations.h"
#include "figure/data/table_counts.h"
#include "resources/theorem_selection.h"

namespace {

// The expected diagnosis is what facts::state.diagnosis must hold after checking `fresh` against
// `stored`.
struct conflict_case {
  const char* stored;
  const char* fresh;
  int diagnosis;
};

TEST(ValueConflict, OnlyTwoDifferentExactValuesContradict) {
  // Only "3" against "4" and "'2" against "'3" raise the diagnosis. An empty value, a zero, "F", a
  // decimal and the equal pair "6/2" against "3" leave it at 0.
  const conflict_case cases[] = {
      {"3", "4", 1},   {"3", "3", 0},    {"6/2", "3", 0}, {"", "4", 0},    {"3", "0", 0},
      {"F", "4", 0},   {"1.5", "2", 0}, {"'2", "'3", 1},  {"0", "4", 0},
  };
  for (const conflict_case& c : cases) {
    // The diagnosis is global state, so it is cleared first and each case sees only its own check.
    facts::state.diagnosis = 0;
    int budget = 0;
    // The call returns 0 in every case here, so a conflict shows only through the diagnosis.
    EXPECT_EQ(facts::check_value_conflict(c.stored, c.fresh, 71, 1, {}, budget), 0);
    EXPECT_EQ(facts::state.diagnosis, c.diagnosis) << c.stored << " against " << c.fresh;
  }
}

TEST(ValueConflict, AnUnknownIsSolvedOnTheStoredFact) {
  facts::reason_head_rec reason;
  reason.premise_count = 1;
  reason.premises[0] = {facts::kind_segment_ratios, 2};
  int budget = 0;
  // Stored "x" against "4" gives x = 4. It is filed as quadratic equation 1 and the call returns
  // 1.
  EXPECT_EQ(facts::check_value_conflict("x", "4", facts::kind_segment_lengths, 3, reason, budget), 1);
  // Stored "3" against "2x" gives 2x = 3, which is filed as x = "3/2" in entry 2.
  EXPECT_EQ(facts::check_value_conflict("3", "2x", facts::kind_segment_lengths, 3, reason, budget), 1);
  EXPECT_EQ(facts::state.diagnosis, 0);
  ASSERT_EQ(figure::table_counts.quadratic_equations_count, 2);
  const auto& first = facts::quadratic_equations_table::live(1);
  EXPECT_EQ(first.root1, "4");
  EXPECT_EQ(first.head.premise_count, 2);
  // The reason's premise comes first, and the stored fact (kind_segment_lengths, record 3) is
  // appended after it.
  EXPECT_EQ(first.head.premises[0], (facts::premise_rec{facts::kind_segment_ratios, 2}));
  EXPECT_EQ(first.head.premises[1], (facts::premise_rec{facts::kind_segment_lengths, 3}));
  EXPECT_EQ(facts::quadratic_equations_table::live(2).root1, "3/2");
}

TEST(ValueConflict, ApproximateComputationTakesNoOffence) {
  resources::rule(resources::rule_approximate_computation).selected = 1;
  facts::state.diagnosis = 0;
  int budget = 0;
  facts::check_value_conflict("3", "4", 71, 1, {}, budget);
  EXPECT_EQ(facts::state.diagnosis, 0);
  // The rule is global, so it is cleared here to keep the other tests unaffected.
  resources::rule(resources::rule_approximate_computation).selected = 0;
}

}  // namespace
