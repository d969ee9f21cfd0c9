// A triangle's area asked or stated when its three sides are given, or two
// sides and its perimeter: the first problem of a session is solved by the
// three-sides formula as any later one is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "platform/platform_state.h"
#include "resources/theorem_list.h"
#include "statement/templates.h"
#include "support/fact_audit.h"

namespace {

class TriangleAreaRun : public ::testing::Test {
 protected:
  void TearDown() override { platform::reset_platform(); }
  static void reset() {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
};

// AB = 5, BC = 4 and CA = 6 at 20 pixels each.
const std::vector<app::point_place> sides_5_4_6{{"A", 53, 35}, {"B", 40, 134}, {"C", 120, 134}};

TEST_F(TriangleAreaRun, ThreeKnownSidesGiveTheAreaInTheFirstProblemOfASession) {
  struct case_rec {
    const char* name;
    std::vector<app::typed_row> rows;
  };
  const app::typed_row triangle{-20, U"ABC"};
  const app::typed_row ab{-6, U"AB5\r"};
  const app::typed_row bc{-6, U"BC4\r"};
  const std::vector<case_rec> cases{
      {"three sides, area asked", {triangle, ab, bc, {-6, U"CA6\r"}, {56, U"ABC"}}},
      {"third side from the perimeter, area asked", {triangle, ab, bc, {-48, U"ABC15\r"}, {56, U"ABC"}}},
      {"three sides, area stated", {triangle, ab, bc, {-6, U"CA6\r"}, {63, U"ABC15'7/4\r"}}},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // The statement starts from the default choice, without the area rules:
    // the problem selects them.
    ASSERT_TRUE(app::state_problem(c.rows, sides_5_4_6));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2);
    EXPECT_NE(solved.conclusion_status[0], 0);
    const app::proof_row* goal = nullptr;
    for (const auto& row : solved.proof_rows)
      if (row.conclusion == 1) goal = &row;
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->fact_kind, facts::kind_areas);
    EXPECT_EQ(goal->rule, resources::rule_heron);
    EXPECT_EQ(goal->text.rfind("△ABC的面积=!15√7/4~", 0), 0u) << goal->text;
  }
}

TEST_F(TriangleAreaRun, ASideFoundDuringTheRunEntersItsTriangleAndGivesTheArea) {
  reset();
  // M and N halve AB and BC: the midline MN = 3 makes CA = 6.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {5, U"ABM"}, {5, U"BCN"}, {-6, U"AB5\r"}, {-6, U"BC4\r"},
                                  {-6, U"MN3\r"}, {56, U"ABC"}},
                                 sides_5_4_6));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  std::vector<std::string> texts;
  for (const auto& row : solved.proof_rows) texts.push_back(row.text.substr(0, row.text.find('(')));
  EXPECT_EQ(texts, (std::vector<std::string>{"CA=6!~", "△ABC的面积=!15√7/4~{", ""}));
  ASSERT_EQ(solved.proof_rows.size(), 3u);
  EXPECT_EQ(solved.proof_rows[1].rule, resources::rule_heron);
}

}  // namespace
