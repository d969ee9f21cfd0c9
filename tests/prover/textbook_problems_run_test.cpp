// Textbook problems stated and solved as a pupil would, on a board of
// 800 by 600 under the default choice of theorems: what is given is proved
// in a step or two, a conclusion about a point the figure lacks is refused
// and never reached, and a size asked for is answered by a size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "app/theorems.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "support/loaded_rows.h"

namespace {

class TextbookProblems : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
    platform::resize_canvas(figure::board(), 800, 600);
    app::build_theorem_tables();
  }
  void TearDown() override {
    resources::theorems = saved_;
    platform::reset_platform();
  }

  static app::solve_outcome solve(const std::vector<app::typed_row>& rows,
                                  const std::vector<app::point_place>& places) {
    EXPECT_TRUE(app::state_problem(rows, places));
    return app::solve_stated_problem();
  }

  // The rows of the proof before "(证毕)".
  static std::vector<app::proof_row> steps(const app::solve_outcome& solved) {
    std::vector<app::proof_row> rows = solved.proof_rows;
    EXPECT_FALSE(rows.empty());
    if (!rows.empty()) {
      EXPECT_EQ(rows.back().text, "(证毕)");
      rows.pop_back();
    }
    return rows;
  }

  static facts::reason_rec reason_of(const app::proof_row& row) {
    facts::reason_rec reason;
    facts::fact_reason(row.fact_kind, row.fact_index, reason, false, facts::reason_access::read);
    return reason;
  }

  static int points_at(int x, int y) {
    int count = 0;
    for (int p = 1; p <= figure::table_counts.points_count; ++p)
      count += figure::point_at(p).x == x && figure::point_at(p).y == y;
    return count;
  }

 private:
  resources::theorem_tables saved_ = resources::theorems;
};

TEST_F(TextbookProblems, ARightAngleMakesItsSidesPerpendicular) {
  const app::solve_outcome solved = solve({{-20, U"ABC"}, {-5, U"ABC90\r"}, {28, U"ABBC"}},
                                          {{"A", 200, 200}, {"B", 200, 400}, {"C", 450, 400}});
  EXPECT_EQ(solved.result, 2);
  const std::vector<app::proof_row> rows = steps(solved);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].fact_kind, facts::kind_perpendicular_lines);
  EXPECT_EQ(rows[0].conclusion, 1);
  // The perpendicular rests on the given size alone.
  const facts::reason_rec reason = reason_of(rows[0]);
  ASSERT_EQ(reason.head.premise_count, 1);
  EXPECT_EQ(reason.head.premises[0].kind, facts::kind_angle_relations);
  EXPECT_EQ(facts::angle_relation_at(reason.head.premises[0].record).value, "90");
  EXPECT_NE(rows[0].text.find("⊥"), std::string::npos) << rows[0].text;
}

TEST_F(TextbookProblems, APointOnThePerpendicularBisectorIsEquidistantFromTheEnds) {
  const app::solve_outcome solved =
      solve({{0, U"AB"}, {4, U"ABC"}, {25, U"CACB"}}, {{"A", 200, 400}, {"B", 500, 420}, {"C", 363, 210}});
  EXPECT_EQ(solved.result, 2);
  const std::vector<app::proof_row> rows = steps(solved);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text.rfind("CA=CB", 0), 0u) << rows[0].text;
  EXPECT_EQ(rows[0].rule, resources::rule_perpendicular_bisector_points);
  const facts::reason_rec reason = reason_of(rows[0]);
  ASSERT_EQ(reason.head.premise_count, 1);
  EXPECT_EQ(reason.head.premises[0].kind, facts::kind_perpendicular_bisectors);
  // The row states the bisector with its midpoint, as the bisector tool does.
  const auto& bisector = facts::perpendicular_bisectors_table::live(reason.head.premises[0].record);
  EXPECT_EQ(figure::point_at(bisector.foot).x, 350);
  EXPECT_EQ(figure::point_at(bisector.foot).y, 410);
  EXPECT_EQ(figure::table_counts.midpoints_count, 1);
}

TEST_F(TextbookProblems, TwoPointsOnOneSegmentsBisectorShareItsMidpointAndItsLine) {
  const app::solve_outcome solved = solve({{0, U"AB"}, {4, U"ABC"}, {4, U"ABD"}, {25, U"DADB"}},
                                          {{"A", 200, 400}, {"B", 500, 420}, {"C", 363, 210}, {"D", 340, 560}});
  EXPECT_EQ(solved.result, 2);
  // A, B, C, D and one midpoint.
  EXPECT_EQ(figure::table_counts.points_count, 5);
  EXPECT_EQ(points_at(350, 410), 1);
  EXPECT_EQ(figure::table_counts.midpoints_count, 1);
  EXPECT_EQ(figure::table_counts.perpendicular_bisectors_count, 1);
  const auto& first = statement::statement_data.sentences[1];
  const auto& second = statement::statement_data.sentences[2];
  EXPECT_EQ(first.slots[3], second.slots[3]);
  EXPECT_EQ(first.slots[5], second.slots[5]);
  const std::vector<app::proof_row> rows = steps(solved);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text.rfind("DA=DB", 0), 0u) << rows[0].text;
  EXPECT_EQ(rows[0].rule, resources::rule_perpendicular_bisector_points);
}

TEST_F(TextbookProblems, AGivenMidpointIsTheMidpointToProve) {
  const app::solve_outcome solved = solve({{-20, U"ABC"}, {5, U"ABM"}, {26, U"MAB"}},
                                          {{"A", 200, 400}, {"B", 600, 420}, {"C", 380, 150}});
  EXPECT_EQ(solved.result, 2);
  const std::vector<app::proof_row> rows = steps(solved);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].fact_kind, facts::kind_midpoints);
  EXPECT_EQ(rows[0].text.rfind("M是AB的中点", 0), 0u) << rows[0].text;
  EXPECT_EQ(reason_of(rows[0]).head.premise_count, 0);
}

TEST_F(TextbookProblems, AConclusionAboutAPointTheFigureLacksIsRefusedWhenTyped) {
  const std::vector<app::point_place> places{{"A", 200, 400}, {"B", 600, 420}, {"C", 380, 150}, {"D", 500, 200}};
  for (const app::typed_row& conclusion :
       {app::typed_row{25, U"DEDF"}, app::typed_row{25, U"ABAD"}, app::typed_row{26, U"MAB"},
        app::typed_row{36, U"ABD"}}) {
    SetUp();
    EXPECT_FALSE(app::state_problem({{-20, U"ABC"}, conclusion}, places));
    EXPECT_EQ(statement::statement_data.clash_message, "图中没有这个点！");
    EXPECT_TRUE(platform::is_visible(statement::clash_label_name));
    // The row is not entered: the statement is the triangle alone.
    EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
    EXPECT_EQ(figure::table_counts.conclusions_count, 0);
    EXPECT_EQ(figure::table_counts.points_count, 3);
  }
}

TEST_F(TextbookProblems, AGoalOnAPointTheFigureLacksIsNeverReached) {
  // A document or a board tool brings the row without typing it.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-1, U"ABAC"}},
                                 {{"A", 400, 100}, {"B", 250, 450}, {"C", 550, 450}}));
  for (const app::typed_row& conclusion : {app::typed_row{25, U"DEDF"}, app::typed_row{25, U"ABAD"}})
    test_support::apply_rows_as_loaded({conclusion});
  ASSERT_EQ(figure::table_counts.conclusions_count, 2);
  // Nothing was filed or stored for them.
  EXPECT_EQ(facts::goal_registry.conclusion_kinds[0], 0);
  EXPECT_EQ(facts::goal_registry.conclusion_kinds[1], 0);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 1);
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_NE(solved.result, 2);
  EXPECT_EQ(solved.conclusion_status[0], 0);
  EXPECT_EQ(solved.conclusion_status[1], 0);
}

TEST_F(TextbookProblems, ASizeAskedForIsAnsweredByItsValue) {
  // An isosceles triangle drawn with its apex angle near 40°.
  const app::solve_outcome solved = solve({{-20, U"ABC"}, {-1, U"ABAC"}, {-5, U"BAC40\r"}, {36, U"ABC"}},
                                          {{"A", 400, 100}, {"B", 273, 450}, {"C", 527, 450}});
  EXPECT_EQ(solved.result, 2);
  const std::vector<app::proof_row> rows = steps(solved);
  ASSERT_FALSE(rows.empty());
  const app::proof_row& answer = rows.back();
  EXPECT_EQ(answer.conclusion, 1);
  EXPECT_EQ(answer.fact_kind, facts::kind_angle_relations);
  EXPECT_EQ(facts::angle_relation_at(answer.fact_index).value, "70");
  const std::string& text = answer.text;
  EXPECT_TRUE(text.rfind("∠ABC=70°", 0) == 0 || text.rfind("∠CBA=70°", 0) == 0) << text;
  for (const app::proof_row& row : rows) EXPECT_EQ(row.text.find('y'), std::string::npos) << row.text;
}

TEST_F(TextbookProblems, AnglesTheCrossingLinesMakeEqualAreProvedByTheTheoremThatSaysSo) {
  // The figure alone makes the goal true; its row cites the theorem and the
  // collinearities that make the lines cross.
  struct case_rec {
    std::vector<app::typed_row> rows;
    std::vector<app::point_place> places;
    int rule;
    int collinearities;
  };
  const std::vector<case_rec> cases{
      // AB and CD meet at O: vertical angles.
      {{{9, U"ABCDO"}, {30, U"AOCBOD"}},
       {{"A", 90, 150}, {"B", 700, 460}, {"C", 150, 480}, {"D", 680, 110}},
       resources::rule_vertical_angles,
       2},
      // D on BC beyond C: the exterior angle at C.
      {{{-20, U"ABC"}, {1, U"BCD"}, {51, U"ACDBACABC"}},
       {{"A", 330, 90}, {"B", 90, 480}, {"C", 520, 500}, {"D", 714, 509}},
       resources::rule_exterior_angle,
       1},
      // The sum asked of a linear pair: no theorem names it.
      {{{9, U"ABCDO"}, {52, U"AOCAOD\r"}},
       {{"A", 90, 150}, {"B", 700, 460}, {"C", 150, 480}, {"D", 680, 110}},
       resources::rule_none,
       1},
  };
  for (const case_rec& c : cases) {
    SetUp();
    const app::solve_outcome solved = solve(c.rows, c.places);
    EXPECT_EQ(solved.result, 2);
    const std::vector<app::proof_row> rows = steps(solved);
    ASSERT_FALSE(rows.empty());
    const app::proof_row& goal = rows.back();
    EXPECT_EQ(goal.conclusion, 1);
    EXPECT_EQ(goal.fact_kind, facts::kind_angle_relations);
    EXPECT_EQ(goal.rule, c.rule);
    const facts::reason_rec reason = reason_of(goal);
    ASSERT_EQ(reason.head.premise_count, c.collinearities);
    for (int i = 0; i < c.collinearities; ++i) EXPECT_EQ(reason.head.premises[i].kind, facts::kind_collinear_points);
    // Cited by their rows, never as given.
    EXPECT_EQ(goal.text.find("已知"), std::string::npos) << goal.text;
    if (c.rows.back().code == 52) EXPECT_EQ(facts::angle_relation_at(goal.fact_index).value, "180");
  }
  // Two angles of a linear pair are not proved equal.
  SetUp();
  const app::solve_outcome adjacent = solve({{9, U"ABCDO"}, {30, U"AOCAOD"}},
                                            {{"A", 90, 150}, {"B", 700, 460}, {"C", 150, 480}, {"D", 680, 110}});
  EXPECT_NE(adjacent.result, 2);
  EXPECT_EQ(adjacent.conclusion_status[0], 0);
}

}  // namespace
