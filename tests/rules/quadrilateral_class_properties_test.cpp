// Equal segments raise a stored parallelogram to a rhombus or rectangle and
// a rhombus or rectangle to a square; a right angle makes a rhombus a
// square; a rhombus gives its diagonals' midpoint or, by Pythagoras, its
// missing lengths.
#include "rules/quadrilateral_class_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgement_fixture.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "figure/angles.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "rules/angle_value_rules.h"
#include "rules/quadrilateral_facts.h"
#include "support/theorem_choice.h"

namespace {

using test_support::stored_facts;
using test_support::stored_texts;

// ABCD a square on the board, so that every class stored for it holds.
class SpecialQuadrilateralClasses : public facts::testing::JudgementTest {
 protected:
  // Each test may call SetUp again to start a fresh problem: the platform is reset before the
  // fixture's own setup, then A, B, C, D are placed as the corners of a square of side 200 pixels.
  void SetUp() override {
    platform::reset_platform();
    JudgementTest::SetUp();
    a = point("A", 200, 200);
    b = point("B", 400, 200);
    c = point("C", 400, 400);
    d = point("D", 200, 400);
  }
  void TearDown() override { platform::reset_platform(); }
  // Looks up ABCD, adding it if it is not yet known, and reads the class code that the class
  // stores leave on it.
  int class_of_abcd() const { return facts::quadrilateral_at(facts::find_or_add_quadrilateral(a, b, c, d)).class_code; }
  // The one stored fact of `kind`, which must rest on the class record
  // (class_kind, 1) under `rule`.
  static void expect_one_resting_on(int kind, int class_kind, int rule) {
    // Exactly one fact of the kind must be stored; premise (class_kind, 1) is the first record of
    // that class's table, which is the only one each test stores.
    const auto facts = stored_facts(kind);
    ASSERT_EQ(facts.size(), 1u) << kind;
    EXPECT_EQ(facts[0].rule, rule);
    const auto& premises = facts[0].premises;
    EXPECT_NE(std::find(premises.begin(), premises.end(), facts::premise_rec{class_kind, 1}), premises.end());
  }
  facts::reason_rec given;
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SpecialQuadrilateralClasses, EqualAdjacentSidesMakeAParallelogramARhombus) {
  // p, q and r, s index v = {A, B, C, D}, naming the two equal segments; rhombus says whether they
  // should raise the parallelogram.
  struct case_rec {
    const char* what;
    int p, q, r, s;
    bool rhombus;
  };
  // AB = BC and CD = DA are adjacent sides; AB = AC sets a side against a diagonal, so no rhombus
  // may be stored.
  for (const auto& x : {case_rec{"AB = BC", 0, 1, 1, 2, true}, case_rec{"CD = DA", 2, 3, 3, 0, true},
                        case_rec{"AB = AC", 0, 1, 0, 2, false}}) {
    // Rerunning SetUp per case clears the previous case's facts, so the one-fact checks see only
    // this case's rhombus.
    SetUp();
    ASSERT_EQ(facts::add_parallelogram({a, b, c, d}, given, facts::budget_store_only).result, 1);
    const std::array v{a, b, c, d};
    rules::equal_segments_in_parallelograms(v[x.p], v[x.q], v[x.r], v[x.s], given);
    if (!x.rhombus) {
      EXPECT_EQ(figure::table_counts.rhombi_count, 0) << x.what;
      continue;
    }
    expect_one_resting_on(facts::kind_rhombi, facts::kind_parallelograms, resources::rule_rhombus_definition);
    EXPECT_EQ(class_of_abcd(), facts::class_rhombus) << x.what;
  }
}

TEST_F(SpecialQuadrilateralClasses, TheEqualSegmentsStoreRaisesTheParallelogram) {
  ASSERT_EQ(facts::add_parallelogram({a, b, c, d}, given, facts::budget_store_only).result, 1);
  // A budget of 1 lets the equal-segments store run its own consequences, so the rhombus follows
  // without calling the rule directly.
  facts::add_equal_segments({a, b, b, c}, given, 1);
  EXPECT_EQ(figure::table_counts.rhombi_count, 1);
  EXPECT_EQ(class_of_abcd(), facts::class_rhombus);
}

TEST_F(SpecialQuadrilateralClasses, EqualDiagonalsMakeAParallelogramARectangleAndARhombusASquare) {
  ASSERT_EQ(facts::add_parallelogram({a, b, c, d}, given, facts::budget_store_only).result, 1);
  // BD = CA are the two diagonals, which give a rectangle rather than a rhombus.
  rules::equal_segments_in_parallelograms(b, d, c, a, given);
  expect_one_resting_on(facts::kind_rectangles, facts::kind_parallelograms, resources::rule_rectangle_by_diagonals);
  EXPECT_EQ(class_of_abcd(), facts::class_rectangle);

  // The second half starts afresh from a rhombus, whose equal diagonals AC = BD give a square.
  SetUp();
  ASSERT_EQ(facts::add_rhombus({a, b, c, d}, given, facts::budget_store_only).result, 1);
  rules::equal_segments_in_parallelograms(a, c, b, d, given);
  EXPECT_EQ(figure::table_counts.squares_count, 1);
  expect_one_resting_on(facts::kind_squares, facts::kind_rhombi, resources::rule_square_by_rhombus_diagonals);
  EXPECT_EQ(class_of_abcd(), facts::class_square);
  // The quadrilateral's class number points at the first and only square record.
  EXPECT_EQ(facts::quadrilateral_at(facts::find_or_add_quadrilateral(a, b, c, d)).class_number, 1);
}

TEST_F(SpecialQuadrilateralClasses, ARectangleWithEqualAdjacentSidesIsASquare) {
  ASSERT_EQ(facts::add_rectangle({a, b, c, d}, given, facts::budget_store_only).result, 1);
  // BC = AB are adjacent sides of the rectangle, so the square rests on the rectangle record.
  rules::equal_segments_in_parallelograms(b, c, a, b, given);
  expect_one_resting_on(facts::kind_squares, facts::kind_rectangles, resources::rule_square_by_rhombus_angle);
  EXPECT_EQ(class_of_abcd(), facts::class_square);

  // Found by the recheck after a new equality, the square derives what a
  // square gives.
  SetUp();
  ASSERT_EQ(facts::add_rectangle({a, b, c, d}, given, facts::budget_store_only).result, 1);
  // Stored with a store-only budget, the equality triggers nothing until the recheck below finds
  // it.
  ASSERT_EQ(facts::add_equal_segments({b, c, c, d}, given, facts::budget_store_only).result, 1);
  rules::recheck_quadrilaterals_for_equal_sides(1);
  expect_one_resting_on(facts::kind_squares, facts::kind_rectangles, resources::rule_none);
  // The square's own follow-ups must have run, which shows as congruent triangles.
  EXPECT_GT(figure::table_counts.congruent_triangles_count, 0);
}

TEST_F(SpecialQuadrilateralClasses, ARightAngleAtARhombusCornerMakesItASquare) {
  ASSERT_EQ(facts::add_rhombus({a, b, c, d}, given, facts::budget_store_only).result, 1);
  // Expanding with budget 1 runs the rhombus's follow-ups first; the class must still be rhombus
  // before the right angle arrives.
  facts::rhombus_store().expand(1, given, 1);
  ASSERT_EQ(class_of_abcd(), facts::class_rhombus);
  std::string text;
  // angle_number can return a negative number, so only its magnitude is passed on as angle ABC
  // with value 90.
  const int corner = figure::angle_number(a, b, c, text, 0);
  rules::angle_perpendicular_rules(corner < 0 ? -corner : corner, "90", given, 0, 0);
  expect_one_resting_on(facts::kind_squares, facts::kind_rhombi, resources::rule_none);
  EXPECT_EQ(class_of_abcd(), facts::class_square);
}

TEST_F(SpecialQuadrilateralClasses, ARhombusHalvesItsDiagonalsAtANamedCrossing) {
  const test_support::theorem_choice pythagoras{{resources::rule_pythagoras, true}};
  // O at (300, 300) lies on both diagonals, so the two midpoints found must name it.
  const int o = point("O", 300, 300);
  line({a, o, c});
  line({b, o, d});
  for (const auto& [p, q, value] : {std::tuple{a, c, "6"}, std::tuple{b, d, "8"}})
    ASSERT_EQ(facts::add_segment_length({p, q, value}, given, facts::budget_store_only).result, 1);
  ASSERT_EQ(facts::add_rhombus({a, b, c, d}, given, facts::budget_store_only).result, 1);
  facts::rhombus_store().expand(1, given, 1);
  EXPECT_EQ(figure::table_counts.midpoints_count, 2);
  for (const auto& midpoint : stored_facts(facts::kind_midpoints))
    EXPECT_NE(midpoint.text.find("O"), std::string::npos) << midpoint.text;
  // Only the two given diagonal lengths are stored afterwards.
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 2);
}

TEST_F(SpecialQuadrilateralClasses, ARhombusSideLengthsNeedTwoKnownLengths) {
  const test_support::theorem_choice pythagoras{{resources::rule_pythagoras, true}};
  // With one diagonal known and Pythagoras chosen, expanding the rhombus must store no further
  // length.
  ASSERT_EQ(facts::add_segment_length({a, c, "6"}, given, facts::budget_store_only).result, 1);
  ASSERT_EQ(facts::add_rhombus({a, b, c, d}, given, facts::budget_store_only).result, 1);
  facts::rhombus_store().expand(1, given, 1);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 1);
}

}  // namespace
