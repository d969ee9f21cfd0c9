// Perimeters asked of quadrilaterals: the asked sum takes the sides'
// lengths, or a stated perimeter of another quadrilateral on two of its
// sides, and answers with the value.
#include <gtest/gtest.h>

#include <string>

#include "app/headless.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "figure/data/table_counts.h"
#include "platform/ui.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using QuadrilateralPerimeterRun = test_support::HeadlessRunTest;

// The constant of the equation that answered the first conclusion.
std::string answer_of_first_goal() {
  const int e = facts::goal_registry.conclusion_status[0][0];
  if (e <= 0 || e > figure::table_counts.equations_count) return {};
  return facts::equations_table::live(e).constant;
}

TEST_F(QuadrilateralPerimeterRun, TheFourSidesGiveThePerimeter) {
  // Drawn to the lengths typed (40 pixels a unit).
  ASSERT_TRUE(app::state_problem({{-19, U"ABCD"}, {-6, U"AB3\r"}, {-6, U"BC4\r"}, {-6, U"CD5\r"}, {-6, U"DA6\r"},
                                  {66, U"ABCD"}},
                                 {{"A", 200, 100}, {"B", 128, 196}, {"C", 288, 196}, {"D", 437, 63}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(answer_of_first_goal(), "18");
  EXPECT_EQ(facts::goal_registry.conclusion_equations[0], "18");
  EXPECT_EQ(platform::status_text(1), finished(solved.reported_facts_count));
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(solved.proof_rows.back().text, "(证毕)");
  // The answer rests on the four given sides.
  const auto& head = facts::equations_table::live(facts::goal_registry.conclusion_status[0][0]).head;
  ASSERT_EQ(head.premise_count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(head.premises[i].kind, facts::kind_segment_lengths);
}

TEST_F(QuadrilateralPerimeterRun, APerimeterToProveHoldsWhenTheSidesAddUpToIt) {
  for (const char* perimeter : {"18", "20"}) {
    SCOPED_TRACE(perimeter);
    reset();
    std::u32string goal = U"ABCD";
    for (const char* c = perimeter; *c; ++c) goal += static_cast<char32_t>(*c);
    goal += U"\r";
    ASSERT_TRUE(app::state_problem({{-19, U"ABCD"}, {-6, U"AB3\r"}, {-6, U"BC4\r"}, {-6, U"CD5\r"}, {-6, U"DA6\r"},
                                    {64, goal}},
                                   {{"A", 200, 100}, {"B", 128, 196}, {"C", 288, 196}, {"D", 437, 63}}));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_EQ(solved.result == 2, std::string(perimeter) == "18");
  }
}

TEST_F(QuadrilateralPerimeterRun, AStatedPerimeterOnTwoOfTheSidesKeepsItsValueInTheAnswer) {
  // ABCD has perimeter 20 with CD = 5 and DA = 6, so AB + BC = 9; ABCE
  // adds CE = 4 and EA = 3: 16.
  ASSERT_TRUE(app::state_problem({{-19, U"ABCD"}, {-19, U"ABCE"}, {-46, U"ABCD20\r"}, {-6, U"CD5\r"}, {-6, U"DA6\r"},
                                  {-6, U"CE4\r"}, {-6, U"EA3\r"}, {66, U"ABCE"}},
                                 {{"A", 200, 300}, {"B", 290, 432}, {"C", 440, 300}, {"D", 357, 118}, {"E", 297, 229}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(facts::goal_registry.conclusion_equations[0], "16");
  EXPECT_EQ(platform::status_text(1), finished(solved.reported_facts_count));
  // The answer rests on the stated perimeter (the first equation), not on
  // itself.
  const int answer = facts::goal_registry.conclusion_status[0][0];
  ASSERT_GT(answer, 0);
  const auto& head = facts::equations_table::live(answer).head;
  bool stated = false;
  for (int i = 0; i < head.premise_count; ++i) {
    EXPECT_FALSE(head.premises[i].kind == facts::kind_equations && head.premises[i].record == answer);
    stated = stated || (head.premises[i].kind == facts::kind_equations && head.premises[i].record == 1);
  }
  EXPECT_TRUE(stated);
}

}  // namespace
