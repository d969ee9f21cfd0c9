// What the prover learns about the unknown x: equations in x recorded with
// their roots, reported with their text, and the root written into a length
// or an area the problem asks for.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/terms/quadratic_equations.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_stores.h"
#include "facts/terms/solving_in_x.h"
#include "figure/data/tables.h"
#include "platform/ui.h"
#include "support/index_checker.h"
#include "support/nested_roots.h"
#include "support/placed_points.h"

namespace rules {
namespace {

int solve(const std::string& text, const facts::reason_rec& reason = {}) {
  int number = 0;
  return facts::solve_for_x(text, number, reason);
}

TEST(SolvingInX, AnEquationInXIsRecordedWithItsFirstRootAndReported) {
  struct test_case {
    const char* text;
    int result;
    int recorded;  // records afterwards
    const char* root;
    const char* report;
  };
  const test_case cases[] = {
      {"xx-3x+2", 1, 1, "2", "!x^2-3x+2~= 0 ; x = !2~"},
      {"2x-6", 1, 1, "3", "!2x-6~= 0 ; x = !3~"},
      {"xx+1", 0, 0, "", ""},                        // no real root
      {"x+3", 0, 0, "", ""},                         // a negative root
      {"(x-4)/3", 1, 1, "4", "!x-4~= 0 ; x = !4~"},  // a fraction is 0 with its numerator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    figure::reset_for_new_problem();
    platform::set_status(1, "");
    EXPECT_EQ(solve(c.text), c.result);
    ASSERT_EQ(figure::table_counts.quadratic_equations_count, c.recorded);
    EXPECT_EQ(facts::state.diagnosis, 0);
    if (c.recorded == 0) continue;
    EXPECT_EQ(facts::quadratic_equations_table::live(1).root1, c.root);
    EXPECT_NE(platform::status_text(1).find(c.report), std::string::npos) << platform::status_text(1);
  }
}

// A first root below zero is no length, however the arithmetic writes it
// ("-3", "-'2@1", "(-'2@1)/2", "'3@2"): nothing is recorded.
TEST(SolvingInX, ANegativeFirstRootRecordsNothing) {
  for (const char* text : {"x+3", "x+'2", "2x+1+'2", "xx+2'2x+1", "xx+4x+1"}) {
    SCOPED_TRACE(text);
    figure::reset_for_new_problem();
    EXPECT_EQ(solve(text), 0);
    EXPECT_EQ(figure::table_counts.quadratic_equations_count, 0);
  }
}

TEST(SolvingInX, AKnownEquationIsNotRecordedTwice) {
  facts::reason_rec reason;
  reason.head.premise_count = 1;
  reason.head.premises[0] = {facts::kind_segment_lengths, 1};
  ASSERT_EQ(solve("2x-6", reason), 1);
  EXPECT_EQ(facts::quadratic_equations_table::live(1).head.premises[0],
            (facts::premise_rec{facts::kind_segment_lengths, 1}));
  EXPECT_EQ(solve("2x-6"), 1);
  EXPECT_EQ(figure::table_counts.quadratic_equations_count, 1);
  int number = 3;  // a record given: nothing to do
  EXPECT_EQ(facts::solve_for_x("x-7", number, {}), 0);
  EXPECT_EQ(figure::table_counts.quadratic_equations_count, 1);

  // Others in any order are each found again.
  for (const char* text : {"x-9", "3x-1", "xx-4", "x-9", "5x-2", "3x-1"}) solve(text);
  EXPECT_EQ(figure::table_counts.quadratic_equations_count, 5);
  EXPECT_TRUE(test_support::index_is_sound(facts::quadratic_equations_table::kind.index));
}

TEST(SolvingInX, ANumberOtherThanZeroContradictsTheProblem) {
  EXPECT_EQ(solve("0"), 0);
  EXPECT_EQ(facts::state.diagnosis, 0);
  EXPECT_EQ(solve("5"), 2);
  EXPECT_EQ(facts::state.diagnosis, 1);
  EXPECT_EQ(figure::table_counts.quadratic_equations_count, 0);
}

// Without x the equation is a number, and only one surely other than 0
// contradicts the conditions: a 0 the arithmetic leaves written with roots
// in roots, or an approximation, says nothing and records nothing, while a
// root other than 0 still contradicts.
TEST(SolvingInX, OnlyANumberSurelyOtherThanZeroContradictsTheProblem) {
  const struct {
    std::string text;
    int result;
    int diagnosis;
  } cases[] = {
      {test_support::zero_with_nested_roots(), 0, 0},
      {"0.5", 0, 0},
      {"'3", 2, 1},
      {"1@'2", 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    figure::reset_for_new_problem();
    facts::state = {};
    EXPECT_EQ(solve(c.text), c.result);
    EXPECT_EQ(facts::state.diagnosis, c.diagnosis);
    EXPECT_EQ(figure::table_counts.quadratic_equations_count, 0);
  }
}

// An undefined value ("F") is what the elimination leaves where it could
// not carry an equation through: no equation in x, and nothing against the
// given conditions.
TEST(SolvingInX, AnEquationTheEliminationCouldNotCarryThroughSaysNothing) {
  for (const char* text : {"F", "x-F", "2x+F"}) {
    SCOPED_TRACE(text);
    figure::reset_for_new_problem();
    facts::state = {};
    EXPECT_EQ(solve(text), 0);
    EXPECT_EQ(facts::state.diagnosis, 0);
    EXPECT_EQ(figure::table_counts.quadratic_equations_count, 0);
  }
}

TEST(SolvingInX, EachFactorOfAProductBeyondTheFirstIsSolved) {
  // x(x-2) = 0: the second factor is solved here; the first is left to the
  // caller, which the answer of the second ends. A sum stays whole.
  EXPECT_EQ(solve("x(x-2)"), 1);
  ASSERT_EQ(figure::table_counts.quadratic_equations_count, 1);
  EXPECT_EQ(facts::quadratic_equations_table::live(1).root1, "2");
}

TEST(SolvingInX, TheEquationIsWrittenWithItsCoefficientsInShortForm) {
  struct test_case {
    const char* a;
    const char* b;
    const char* c;
    const char* text;
  };
  const test_case cases[] = {
      {"1", "-3", "2", "!x^2-3x+2~= 0 ; x = !r~"},
      {"-1", "1", "1", "!-x^2+x+1~= 0 ; x = !r~"},
      {"1+'2", "-'2", "0", "!(1+'2)x^2-'2x~= 0 ; x = !r~"},
      {"2", "'2", "-1", "!2x^2+'2x-1~= 0 ; x = !r~"},
      {"1", "1+'3", "@1", "!x^2+(1+'3)x-1~= 0 ; x = !r~"},
      {"0", "-1", "5", "!-x+5~= 0 ; x = !r~"},
      {"0", "2", "0", "!2x~= 0 ; x = !r~"},
      {"", "", "3", "!+3~= 0 ; x = !r~"},
  };
  for (const auto& c : cases) {
    facts::quadratic_equation_layer_rec layer;
    layer.a = c.a;
    layer.b = c.b;
    layer.c = c.c;
    layer.root1 = "r";
    EXPECT_EQ(facts::quadratic_equation_text(layer), c.text);
  }
}

TEST(SolvingInX, TheRootIsWrittenIntoALengthTheProblemAsksForWhenItIsTheOnlyRoot) {
  const int a = figure::append_point();
  const int b = figure::append_point();
  figure::point_at(a).name = "A";
  figure::point_at(b).name = "B";
  const int length = facts::add_segment_length({a, b, "x+1"}, {}, facts::budget_store_only).record;
  ASSERT_GT(length, 0);
  auto& goals = facts::goal_registry;
  goals.conclusion_kinds[0] = facts::kind_segment_lengths;
  goals.conclusion_status[1][0] = length;
  figure::table_counts.conclusions_count = 1;

  // Roots 1 and 2: either could be the one, so the length keeps x.
  EXPECT_EQ(solve("xx-3x+2"), 1);
  EXPECT_EQ(facts::segment_lengths_table::live(length).current_value, "x+1");

  EXPECT_EQ(solve("x-2"), 1);
  const auto& fact = facts::segment_lengths_table::live(length);
  EXPECT_EQ(fact.value, "x+1");
  EXPECT_EQ(fact.current_value, "3");
  EXPECT_EQ(fact.head.extra_premise, (facts::premise_rec{facts::kind_quadratic_equations, 2}));
  EXPECT_NE(platform::status_text(1).find("AB=3"), std::string::npos) << platform::status_text(1);
}

TEST(SolvingInX, TheRootIsWrittenIntoAnAreaTheProblemAsksForWhenItIsTheOnlyRoot) {
  const int a = test_support::placed("A", 100, 100), b = test_support::placed("B", 300, 100),
            c = test_support::placed("C", 200, 250);
  int code = 0;
  const int triangle = facts::find_or_add_triangle(a, b, c, code);
  ASSERT_GT(triangle, 0);
  facts::state.derive_areas = -1;
  const int area = facts::add_triangle_area({triangle, "x"}, {}, facts::budget_store_only).record;
  ASSERT_GT(area, 0);
  auto& goals = facts::goal_registry;
  goals.conclusion_kinds[0] = facts::kind_areas;
  goals.conclusion_areas[0][facts::goal_normal_layer].component_kind = facts::kind_triangle;
  goals.conclusion_areas[0][facts::goal_normal_layer].component = triangle;
  figure::table_counts.conclusions_count = 1;

  // Roots 1 and 2: either could be the area, so neither is written.
  EXPECT_EQ(solve("xx-3x+2"), 1);
  EXPECT_EQ(facts::areas_table::live(area).value, "x");

  EXPECT_EQ(solve("2x-6"), 1);
  const auto& fact = facts::areas_table::live(area);
  EXPECT_EQ(fact.initial_value, "x");
  EXPECT_EQ(fact.value, "3");
  EXPECT_EQ(fact.head.extra_premise, (facts::premise_rec{facts::kind_quadratic_equations, 2}));
  EXPECT_NE(platform::status_text(1).find("△ABC=3"), std::string::npos) << platform::status_text(1);
}

}  // namespace
}  // namespace rules
