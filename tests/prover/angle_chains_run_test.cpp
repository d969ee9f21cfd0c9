// Stated problems whose angles follow from a chain of angle equations: the
// relations given are combined two at a time, each combination eliminating
// an angle they share, until the asked angle stands alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "support/solve_run.h"

namespace {

using test_support::HeadlessRunTest;

// ∠ABC = 30, ∠DEF = 70 and ∠GHI = 50 as drawn, no three points on a line.
const std::vector<app::point_place> three_angles{{"A", 129, 268}, {"B", 150, 150}, {"C", 66, 250},
                                                 {"D", 456, 210}, {"E", 560, 150}, {"F", 460, 66},
                                                 {"G", 360, 550}, {"H", 360, 430}, {"I", 260, 514}};

int angle_of(const char* name) {
  std::string text;
  const auto point = [](char letter) { return figure::find_point_by_letter(std::string(1, letter)); };
  return std::abs(figure::angle_number(point(name[0]), point(name[1]), point(name[2]), text, 0));
}

// The given relations a relation rests on, through relations derived by
// substitution alone.
std::set<int> given_relations_under(int relation) {
  std::set<int> given;
  std::vector<int> open{relation};
  std::set<int> seen;
  while (!open.empty()) {
    const int r = open.back();
    open.pop_back();
    if (!seen.insert(r).second) continue;
    const auto& head = facts::angle_relation_at(r).head;
    if (head.premise_count == 0) {
      given.insert(r);
      continue;
    }
    EXPECT_EQ(head.rule, resources::rule_substitution) << "relation " << r;
    for (int i = 0; i < head.premise_count; ++i) {
      EXPECT_EQ(head.premises[i].kind, facts::kind_angle_relations) << "relation " << r;
      if (head.premises[i].kind == facts::kind_angle_relations) open.push_back(head.premises[i].record);
    }
  }
  return given;
}

TEST_F(HeadlessRunTest, ThreeSumsOfTwoAnglesGiveEachAngleThroughTheirCombinations) {
  ASSERT_TRUE(app::state_problem(
      {{-38, U"ABCDEF100\r"}, {-38, U"DEFGHI120\r"}, {-38, U"ABCGHI80\r"}, {36, U"GHI"}}, three_angles));
  const app::solve_outcome solved = app::solve_stated_problem();
  ASSERT_EQ(solved.result, 2);
  EXPECT_EQ(platform::status_text(1), "推理完成，共推出" + std::to_string(solved.reported_facts_count) + "条信息。");
  const int ghi = angle_of("GHI");
  ASSERT_GT(ghi, 0);
  EXPECT_EQ(figure::angle_at(ghi).value, "50");
  const int sized_by = figure::angle_at(ghi).value_relation;
  ASSERT_GT(sized_by, 0);
  EXPECT_EQ(facts::angle_relation_at(sized_by).head.rule, resources::rule_substitution);
  const std::set<int> given = given_relations_under(sized_by);
  EXPECT_EQ(given.size(), 3u) << "the three given sums, each needed";
}

TEST_F(HeadlessRunTest, AGivenSizeAndTwoSumsGiveTheThirdAngle) {
  ASSERT_TRUE(app::state_problem({{-38, U"ABCDEF100\r"}, {-38, U"DEFGHI120\r"}, {-5, U"ABC30\r"}, {36, U"GHI"}},
                                 three_angles));
  const app::solve_outcome solved = app::solve_stated_problem();
  ASSERT_EQ(solved.result, 2);
  EXPECT_EQ(figure::angle_at(angle_of("GHI")).value, "50");
}

}  // namespace
