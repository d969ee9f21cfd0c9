// Problems whose conclusion is that a triangle is isosceles (right-angled
// too) or that a quadrilateral is an isosceles trapezoid, stated as a pupil
// types them and solved as Solve solves them: the goal is reached by the
// facts that show it and the proof ends with the goal's own sentence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "platform/platform.h"
#include "statement/solving.h"
#include "statement/templates.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class ClassGoalsRun : public test_support::HeadlessRunTest {};

// A at the apex of a right angle, AB = AC.
const std::vector<app::point_place> right_isosceles{{"A", 200, 100}, {"B", 100, 200}, {"C", 300, 200}};

TEST_F(ClassGoalsRun, AnIsoscelesTriangleIsProvedByItsBaseAnglesAndNamedFromItsApex) {
  // The base angles the legs give are the new fact that closes the goal.
  struct case_rec {
    std::vector<app::typed_row> rows;
    std::vector<app::point_place> places;  // the apex above the middle of its base
    const char* sentence;  // the goal's fact, named from its apex
  };
  const std::vector<case_rec> cases{
      {{{-1, U"ABAC"}, {41, U"ABC"}}, {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}, "△ABC是等腰三角形."},
      // B typed first is the first point: the apex leads.
      {{{-1, U"BABC"}, {41, U"ABC"}}, {{"A", 100, 300}, {"B", 200, 100}, {"C", 300, 300}}, "△BAC是等腰三角形."},
  };
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(app::state_problem(c.rows, c.places));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold()) << c.sentence;
    EXPECT_EQ(solved.result, 2) << c.sentence;
    EXPECT_EQ(solved.diagnosis, 0) << c.sentence;
    ASSERT_EQ(figure::table_counts.isosceles_triangles_count, 1) << c.sentence;
    EXPECT_EQ(solved.conclusion_status[0], 1) << c.sentence;
    const app::proof_row* row = goal_row(solved);
    ASSERT_NE(row, nullptr) << c.sentence;
    EXPECT_EQ(row->fact_kind, facts::kind_isosceles_triangles);
    EXPECT_EQ(row->text.rfind(c.sentence, 0), 0u) << row->text;
    // It rests on the base angles that showed it.
    facts::reason_rec reason;
    facts::fact_reason(facts::kind_isosceles_triangles, 1, reason, false, facts::reason_access::read);
    ASSERT_EQ(reason.head.premise_count, 1) << c.sentence;
    EXPECT_EQ(reason.head.premises[0].kind, facts::kind_angle_relations);
  }
}

TEST_F(ClassGoalsRun, AnIsoscelesRightTriangleNeedsItsLegsAndTheRightAngleAtTheApex) {
  struct case_rec {
    std::vector<app::typed_row> rows;
    bool reached;
  };
  const std::vector<case_rec> cases{
      {{{-1, U"ABAC"}, {-5, U"BAC90\r"}, {42, U"ABC"}}, true},
      {{{-1, U"ABAC"}, {42, U"ABC"}}, false},
  };
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(app::state_problem(c.rows, right_isosceles));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold()) << c.rows.size();
    EXPECT_EQ(solved.result == 2, c.reached) << c.rows.size();
    EXPECT_EQ(figure::table_counts.isosceles_right_triangles_count, c.reached ? 1 : 0);
    if (!c.reached) {
      EXPECT_EQ(solved.conclusion_status[0], 0);
      continue;
    }
    const app::proof_row* row = goal_row(solved);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->fact_kind, facts::kind_isosceles_right_triangles);
    EXPECT_EQ(row->text.rfind("△ABC是等腰直角三角形.", 0), 0u) << row->text;
    // The legs and the given right angle are both cited.
    facts::reason_rec reason;
    facts::fact_reason(facts::kind_isosceles_right_triangles, 1, reason, false, facts::reason_access::read);
    ASSERT_EQ(reason.head.premise_count, 2);
    EXPECT_EQ(reason.head.premises[0].kind, facts::kind_equal_segments);
    EXPECT_EQ(reason.head.premises[1].kind, facts::kind_angle_relations);
  }
}

TEST_F(ClassGoalsRun, ATrapezoidWithEqualLegsIsProvedIsosceles) {
  struct case_rec {
    std::vector<app::typed_row> rows;
    bool reached;
  };
  const std::vector<case_rec> cases{
      {{{-15, U"ABCD"}, {-1, U"ADBC"}, {49, U"ABCD"}}, true},
      {{{-15, U"ABCD"}, {49, U"ABCD"}}, false},
  };
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(app::state_problem(c.rows, {{"A", 100, 100}, {"B", 300, 100}, {"C", 250, 200}, {"D", 150, 200}}));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold()) << c.rows.size();
    EXPECT_EQ(solved.result == 2, c.reached) << c.rows.size();
    EXPECT_EQ(solved.conclusion_status[0] != 0, c.reached) << c.rows.size();
    if (!c.reached) continue;
    const app::proof_row* row = goal_row(solved);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->fact_kind, facts::kind_trapezoids);
    EXPECT_NE(row->text.find("等腰梯形"), std::string::npos) << row->text;
    EXPECT_EQ(facts::quadrilateral_at(1).class_code, facts::class_isosceles_trapezoid);
    // The equal legs joined the trapezoid's reason.
    facts::reason_rec reason;
    facts::fact_reason(facts::kind_trapezoids, row->fact_index, reason, false, facts::reason_access::read);
    bool legs = false;
    for (int i = 0; i < reason.head.premise_count; ++i)
      legs = legs || reason.head.premises[i].kind == facts::kind_equal_segments;
    EXPECT_TRUE(legs);
  }
}

TEST_F(ClassGoalsRun, ATrapezoidWithEqualBaseAnglesIsProvedIsoscelesWhicheverWayItsLettersRun) {
  // The letters run against the turning order the quadrilateral keeps: the
  // bases are still AB and CD. The legs' row comes before the goal's, which
  // cites it.
  struct case_rec {
    std::vector<app::typed_row> rows;
    std::vector<app::point_place> places;
  };
  const std::vector<case_rec> cases{
      {{{-15, U"ABCD"}, {-4, U"DABCBA"}, {49, U"ABCD"}},
       {{"A", 90, 470}, {"B", 710, 420}, {"C", 530, 130}, {"D", 221, 155}}},
      {{{-15, U"ABCD"}, {-1, U"ADBC"}, {49, U"ABCD"}},
       {{"A", 100, 200}, {"B", 300, 200}, {"C", 250, 100}, {"D", 150, 100}}},
  };
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(app::state_problem(c.rows, c.places, {800, 600}));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_EQ(solved.result, 2);
    const app::proof_row* row = goal_row(solved);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->fact_kind, facts::kind_trapezoids);
    EXPECT_NE(row->text.find("等腰梯形"), std::string::npos) << row->text;
    EXPECT_EQ(row->text.find("辅助"), std::string::npos) << row->text;
    facts::reason_rec reason;
    facts::fact_reason(facts::kind_trapezoids, row->fact_index, reason, false, facts::reason_access::read);
    ASSERT_GE(reason.head.premise_count, 1);
    const facts::premise_rec legs = reason.head.premises[0];
    EXPECT_EQ(legs.kind, facts::kind_equal_segments);
    bool written = false;
    for (const auto& r : solved.proof_rows) written = written || (r.fact_kind == legs.kind && r.fact_index == legs.record);
    // A given pair of legs is cited from the statement.
    facts::reason_rec given;
    facts::fact_reason(legs.kind, legs.record, given, false, facts::reason_access::read);
    EXPECT_EQ(written, given.tail.step_number >= 0);
  }
}

}  // namespace
