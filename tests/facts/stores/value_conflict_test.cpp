#include "facts/stores/value_conflict.h"

#include <gtest/gtest.h>

#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"

#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/terms/quadratic_equations.h"
#include "figure/data/table_counts.h"
#include "resources/theorem_selection.h"

namespace {

struct conflict_case {
  const char* stored;
  const char* fresh;
  int diagnosis;
};

TEST(ValueConflict, OnlyTwoDifferentExactValuesContradict) {
  const conflict_case cases[] = {
      {"3", "4", 1},   {"3", "3", 0},    {"6/2", "3", 0}, {"", "4", 0},    {"3", "0", 0},
      {"F", "4", 0},   {"1.5", "2", 0}, {"'2", "'3", 1},  {"0", "4", 0},
  };
  for (const conflict_case& c : cases) {
    facts::state.diagnosis = 0;
    int budget = 0;
    EXPECT_EQ(facts::check_value_conflict(c.stored, c.fresh, 71, 1, {}, budget), 0);
    EXPECT_EQ(facts::state.diagnosis, c.diagnosis) << c.stored << " against " << c.fresh;
  }
}

TEST(ValueConflict, ValuesSurelyDifferOnlyWhenTheirDifferenceIsAnExactNumber) {
  int approximate = 0;
  // 1, with a root in a root that the arithmetic keeps apart.
  const std::string nested_one = arith::divide(
      arith::multiply("'2(11@'5)", arith::square_root_value("25600(11'5#63)", arith::simplified, approximate)),
      "18560");
  const struct {
    std::string a;
    const char* b;
    bool differ;
  } cases[] = {
      {"3", "4", true},    {"'2", "'3", true},  {"2", "1", true},  {"6/2", "3", false}, {nested_one, "1", false},
      {"2x", "1", false}, {"1.5", "2", false}, {"F", "1", false}, {"", "1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(facts::exact_values_differ(c.a, c.b), c.differ) << c.a << " against " << c.b;
  resources::rule(resources::rule_approximate_computation).selected = 1;
  EXPECT_FALSE(facts::exact_values_differ("3", "4"));
  resources::rule(resources::rule_approximate_computation).selected = 0;
}

TEST(ValueConflict, AnUnknownIsSolvedOnTheStoredFact) {
  facts::reason_head_rec reason;
  reason.premise_count = 1;
  reason.premises[0] = {facts::kind_segment_ratios, 2};
  int budget = 0;
  EXPECT_EQ(facts::check_value_conflict("x", "4", facts::kind_segment_lengths, 3, reason, budget), 1);
  EXPECT_EQ(facts::check_value_conflict("3", "2x", facts::kind_segment_lengths, 3, reason, budget), 1);
  EXPECT_EQ(facts::state.diagnosis, 0);
  ASSERT_EQ(figure::table_counts.quadratic_equations_count, 2);
  const auto& first = facts::quadratic_equations_table::live(1);
  EXPECT_EQ(first.root1, "4");
  EXPECT_EQ(first.head.premise_count, 2);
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
  resources::rule(resources::rule_approximate_computation).selected = 0;
}

}  // namespace
