// What a given length brings to the figures on its segment, stated as a
// pupil types it and solved as Solve solves it: a square's area from its
// side and a trapezoid's area from its bases and height, whichever order
// the rows come in; a rhombus's diagonal from a side; the right angle at
// the end of a half-length segment from a midpoint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/reasons/reasons.h"
#include "figure/figure.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using app::typed_row;

class LengthConsequencesRun : public test_support::HeadlessRunTest {
 protected:
  static bool cites(const facts::reason_head_rec& head, int kind, int record) {
    for (int i = 0; i < head.premise_count; ++i)
      if (head.premises[i] == facts::premise_rec{kind, record}) return true;
    return false;
  }
  static bool cites_kind(const facts::reason_head_rec& head, int kind) {
    for (int i = 0; i < head.premise_count; ++i)
      if (head.premises[i].kind == kind) return true;
    return false;
  }
};

// The square ABCD of side 3 at 50 pixels.
const std::vector<app::point_place> square{{"A", 100, 100}, {"B", 250, 100}, {"C", 250, 250}, {"D", 100, 250}};

TEST_F(LengthConsequencesRun, ASquaresAreaFollowsItsSideWhicheverRowComesFirst) {
  const typed_row square_row{-12, U"ABCD"}, side{-6, U"AB3\r"}, asked{57, U"ABCD"};
  for (const auto& rows : {std::vector{square_row, side, asked}, std::vector{side, square_row, asked}}) {
    SCOPED_TRACE(rows[0].code == -12 ? "the square first" : "the side first");
    reset();
    ASSERT_TRUE(app::state_problem(rows, square));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2) << rows_of(solved);
    const app::proof_row* goal = goal_row(solved);
    ASSERT_NE(goal, nullptr) << rows_of(solved);
    EXPECT_EQ(goal->text.rfind("四边形ABCD的面积=!9~", 0), 0u) << goal->text;
    EXPECT_EQ(goal->fact_kind, facts::kind_areas);
    // The area rests on the square and its side, and every row has a text.
    const facts::reason_head_rec reason = reason_of(facts::kind_areas, goal->fact_index);
    EXPECT_TRUE(cites(reason, facts::kind_squares, 1)) << rows_of(solved);
    for (int i = 0; i < reason.premise_count; ++i) EXPECT_NE(reason.premises[i].kind, facts::kind_rhombi);
    for (const auto& row : solved.proof_rows) EXPECT_FALSE(row.text.empty()) << rows_of(solved);
  }
}

// The trapezoid ABCD with AB ∥ CD, AB 8, CD 6 and the height DE 3 at 50
// pixels: its area is 21.
const std::vector<app::point_place> trapezoid{
    {"A", 50, 350}, {"B", 450, 350}, {"C", 400, 200}, {"D", 100, 200}, {"E", 100, 350}};

TEST_F(LengthConsequencesRun, ATrapezoidsAreaFollowsItsBasesAndHeightWhicheverRowComesFirst) {
  // E, the foot of the height from D, is made by its row before DE is given.
  const typed_row shape{-15, U"ABCD"}, height_line{14, U"DABE"}, asked{57, U"ABCD"};
  const std::vector<typed_row> lengths{{-6, U"AB8\r"}, {-6, U"CD6\r"}, {-6, U"DE3\r"}};
  std::vector<typed_row> shape_first{shape, height_line}, lengths_first{height_line};
  shape_first.insert(shape_first.end(), lengths.begin(), lengths.end());
  lengths_first.insert(lengths_first.end(), lengths.begin(), lengths.end());
  lengths_first.push_back(shape);
  for (auto rows : {shape_first, lengths_first}) {
    SCOPED_TRACE(rows[0].code == -15 ? "the trapezoid first" : "the lengths first");
    rows.push_back(asked);
    reset();
    ASSERT_TRUE(app::state_problem(rows, trapezoid));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2) << rows_of(solved);
    const app::proof_row* goal = goal_row(solved);
    ASSERT_NE(goal, nullptr) << rows_of(solved);
    EXPECT_EQ(goal->text.rfind("四边形", 0), 0u) << goal->text;
    EXPECT_NE(goal->text.find("的面积=!21~"), std::string::npos) << goal->text;
    // The area of bases and a height holds for the trapezoid whose height
    // stands perpendicular on its bases: its reason names both, and so no
    // condition is left unused.
    const facts::reason_head_rec reason = reason_of(goal->fact_kind, goal->fact_index);
    EXPECT_TRUE(cites(reason, facts::kind_trapezoids, 1)) << rows_of(solved);
    EXPECT_TRUE(cites_kind(reason, facts::kind_perpendicular_lines)) << rows_of(solved);
    EXPECT_NE(solved.diagnosis, facts::diagnosis_redundant_condition) << rows_of(solved);
  }
}

// The rhombus ABCD with AC 6 and AB 5 at 25 pixels, its diagonals
// crossing at O: BD is 8 in one row from the side and the one diagonal,
// not by way of the halves in the right triangle AOB.
TEST_F(LengthConsequencesRun, ARhombusSideAndADiagonalGiveTheOtherDiagonalInOneRow) {
  ASSERT_TRUE(app::state_problem({{-10, U"ABCD"}, {9, U"ACBDO"}, {-6, U"AC6\r"}, {-6, U"AB5\r"}, {35, U"BD"}},
                                 {{"A", 100, 200}, {"B", 175, 100}, {"C", 250, 200}, {"D", 175, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2) << rows_of(solved);
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr) << rows_of(solved);
  EXPECT_TRUE(goal->text.rfind("BD=8", 0) == 0 || goal->text.rfind("DB=8", 0) == 0) << goal->text;
  EXPECT_EQ(goal, &solved.proof_rows.front()) << rows_of(solved);
  // The length rests on the rhombus, by Pythagoras in the right angle its
  // diagonals make.
  int record = 0;
  ASSERT_EQ(stored_length("B", "D", record), "8");
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, record);
  EXPECT_EQ(reason.rule, resources::rule_pythagoras);
  EXPECT_TRUE(cites(reason, facts::kind_rhombi, 1)) << rows_of(solved);
}

// A halves CD and CD = 2·AB: B sees CD at a right angle. The converse of
// the median to the hypotenuse says the same of triangle CBD; without it
// the ratio's own rule answers.
TEST_F(LengthConsequencesRun, ASegmentFromAMidpointHalfAsLongAsTheSideGivesARightAngle) {
  ASSERT_TRUE(app::state_problem({{-20, U"BCD"}, {5, U"CDA"}, {-49, U"CD=2AB\r"}, {36, U"CBD"}},
                                 {{"C", 100, 300}, {"D", 300, 300}, {"B", 260, 220}}));
  resources::rule(resources::rule_median_to_hypotenuse).selected = 0;
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2) << rows_of(solved);
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr) << rows_of(solved);
  EXPECT_NE(goal->text.find("90"), std::string::npos) << goal->text;
  EXPECT_EQ(goal->rule, resources::rule_median_half_side) << rows_of(solved);
}

}  // namespace
