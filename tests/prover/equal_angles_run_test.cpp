// Stated problems whose proofs rest on what two equal or two supplementary
// angles bring: the isosceles triangle, right angles of a linear pair, the
// halves of a bisected angle and parallel lines on a transversal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/headless.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "platform/platform_state.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "statement/templates.h"
#include "support/fact_audit.h"

namespace {

class EqualAnglesRun : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }

  static std::string size_of(const char* name) {
    std::string text;
    const int angle = std::abs(figure::angle_number(figure::find_point_by_letter(std::string(1, name[0])),
                                                    figure::find_point_by_letter(std::string(1, name[1])),
                                                    figure::find_point_by_letter(std::string(1, name[2])), text, 0));
    return angle > 0 ? figure::angle_at(angle).value : "no angle";
  }
  static int goal_rule(const app::solve_outcome& solved) {
    for (const auto& row : solved.proof_rows)
      if (row.conclusion != 0) return row.rule;
    return -1;
  }
};

TEST_F(EqualAnglesRun, EqualBaseAnglesMakeTheSidesFromTheApexEqual) {
  const std::vector<app::typed_row> rows{{-4, U"ABCACB"}, {25, U"ABAC"}};
  const std::vector<app::point_place> places{{"A", 300, 100}, {"B", 200, 400}, {"C", 400, 400}};
  ASSERT_TRUE(app::state_problem(rows, places));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(platform::status_text(1).rfind("推理完成，共推出", 0), 0u) << platform::status_text(1);
  EXPECT_EQ(goal_rule(solved), resources::rule_isosceles_from_angles);

  ASSERT_TRUE(app::state_problem(rows, places));
  resources::rule(resources::rule_isosceles_from_angles).selected = 0;
  // Without the theorem only an auxiliary point leads to the proof.
  EXPECT_EQ(app::solve_stated_problem().result, 2);
  EXPECT_GE(figure::table_counts.auxiliary_elements_count, 1);
}

TEST_F(EqualAnglesRun, EqualAnglesOfALinearPairMakeTheLinesPerpendicular) {
  ASSERT_TRUE(app::state_problem({{1, U"BCD"}, {-4, U"ADBADC"}, {28, U"ADBC"}},
                                 {{"B", 150, 300}, {"C", 450, 300}, {"D", 250, 300}, {"A", 250, 100}}));
  EXPECT_EQ(app::solve_stated_problem().result, 2);
}

TEST_F(EqualAnglesRun, TheHalvesOfABisectedAngleTakeHalfItsSizeOrEachOthers) {
  const std::vector<app::point_place> places{{"A", 250, 100}, {"B", 150, 300}, {"C", 450, 300}, {"D", 282, 300}};
  ASSERT_TRUE(app::state_problem({{1, U"BCD"}, {-4, U"BADDAC"}, {-5, U"BAC70\r"}, {36, U"BAD"}}, places));
  EXPECT_EQ(app::solve_stated_problem().result, 2);
  EXPECT_EQ(size_of("BAD"), "35");

  // A figure whose halves measure 20 degrees.
  ASSERT_TRUE(app::state_problem({{1, U"BCD"}, {-4, U"BADDAC"}, {-5, U"BAD20\r"}, {36, U"BAC"}},
                                 {{"A", 250, 100}, {"B", 177, 300}, {"C", 323, 300}, {"D", 250, 300}}));
  EXPECT_EQ(app::solve_stated_problem().result, 2);
  EXPECT_EQ(size_of("DAC"), "20");
  EXPECT_EQ(size_of("BAC"), "40");
}

TEST_F(EqualAnglesRun, EqualAlternateAnglesMakeTheLinesParallel) {
  ASSERT_TRUE(app::state_problem({{-4, U"ABCBCD"}, {27, U"ABCD"}},
                                 {{"B", 200, 300}, {"C", 500, 300}, {"A", 100, 150}, {"D", 600, 450}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(goal_rule(solved), resources::rule_parallel_alternate);
}

TEST_F(EqualAnglesRun, SupplementaryInteriorAnglesMakeTheLinesParallel) {
  ASSERT_TRUE(app::state_problem({{-38, U"ABCBCD180\r"}, {27, U"ABCD"}},
                                 {{"B", 200, 300}, {"C", 500, 300}, {"A", 100, 150}, {"D", 400, 150}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(goal_rule(solved), resources::rule_parallel_alternate);
}

TEST_F(EqualAnglesRun, TheHalvesOfATrianglesAnglesAboutItsIncentreMakeNinety) {
  // Two bisected angles of a triangle meet in its incentre: a half of the
  // third angle and one half of each of the others make 90.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-5, U"BAC70\r"}, {21, U"IABC"}, {36, U"BIC"}},
                                 {{"A", 326, 43}, {"B", 90, 500}, {"C", 720, 470}}));
  EXPECT_EQ(app::solve_stated_problem().result, 2);
  int halves = 0;
  for (int n = 1; n <= figure::table_counts.angle_relations_count; ++n) {
    const facts::angle_relation_layer_rec& r = facts::angle_relation_at(n);
    if (r.head.rule == resources::rule_incentre && r.angle_count == 3 && r.value == "90") ++halves;
  }
  EXPECT_GT(halves, 0);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(EqualAnglesRun, ALineMakingTheInscribedAngleWithAChordIsTangentAtItsEnd) {
  // A, X and B on the circle about O; T on the line through A that makes
  // with chord AX the angle ABX: AT stands perpendicular on the radius OA.
  const std::vector<app::typed_row> rows{{7, U"OAX"}, {7, U"OAB"}, {0, U"T"}, {-4, U"TAXABX"}, {28, U"ATOA"}};
  const std::vector<app::point_place> places{
      {"O", 300, 300}, {"A", 300, 400}, {"X", 400, 300}, {"B", 200, 300}, {"T", 400, 400}};
  ASSERT_TRUE(app::state_problem(rows, places));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(goal_rule(solved), resources::rule_tangent_chord_angle_converse);
  EXPECT_TRUE(test_support::stored_facts_hold());

  // Deselected, the theorem is never cited: the angle chains may still
  // reach the right angle at A another way.
  ASSERT_TRUE(app::state_problem(rows, places));
  resources::rule(resources::rule_tangent_chord_angle_converse).selected = 0;
  for (const auto& row : app::solve_stated_problem().proof_rows)
    EXPECT_NE(row.rule, resources::rule_tangent_chord_angle_converse);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(EqualAnglesRun, TheTrisectedAnglesOfATriangleGiveOnePartOfEachMakingSixty) {
  // Each angle of the equilateral triangle ABC divided by two trisectors;
  // those next to each side meet in X, Y and Z.
  ASSERT_TRUE(app::state_problem({{-4, U"BAXXAZ"},
                                  {-4, U"XAZZAC"},
                                  {-4, U"CBYYBX"},
                                  {-4, U"YBXXBA"},
                                  {-4, U"ACZZCY"},
                                  {-4, U"ZCYYCB"},
                                  {25, U"AXAY"}},
                                 {{"A", 100, 500},
                                  {"B", 500, 500},
                                  {"C", 300, 154},
                                  {"X", 300, 427},
                                  {"Y", 337, 363},
                                  {"Z", 263, 363}}));
  // Forward proving gives the sums; the auxiliary search after it, with
  // thousands of trials in this figure, is not looked at.
  platform::bind_status([](int, const std::string&) {
    if (facts::state.prover_phase == facts::construction_phase) facts::state.pause_request = facts::stop_requested;
  });
  app::solve_stated_problem();
  facts::state.pause_request = facts::pause_none;
  EXPECT_EQ(figure::table_counts.angle_list_count, 3);
  int sums = 0;
  for (int n = 1; n <= figure::table_counts.angle_relations_count; ++n) {
    const facts::angle_relation_layer_rec& r = facts::angle_relation_at(n);
    if (r.angle_count == 3 && r.value == "60" && r.head.rule == resources::rule_none) ++sums;
  }
  EXPECT_GT(sums, 0);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(EqualAnglesRun, EqualAnglesAtTwoVerticesThatMakeAnExteriorAngleHalveNothing) {
  // O the circumcentre of ABC, AD the bisector of angle BAC meeting the
  // circle again in E, BG a diameter. The equal base angles OGC and OCG
  // make the exterior angle BOC together; they are no halves of it, and no
  // incentre of triangle GOC follows from them and the bisector GE.
  ASSERT_TRUE(app::state_problem({{19, U"OABC"}, {-51, U"BACBCD"}, {11, U"EADOA"}, {11, U"GBOOA"}, {25, U"ABCD"}},
                                 {{"A", 300, 120}, {"B", 200, 350}, {"C", 420, 380}, {"E", 304, 415}, {"G", 446, 184}}));
  // The auxiliary search is not looked at: its first new fact stops the run.
  platform::bind_status([](int, const std::string&) {
    if (facts::state.prover_phase == facts::construction_phase) facts::state.pause_request = facts::stop_requested;
  });
  app::solve_stated_problem();
  facts::state.pause_request = facts::pause_none;
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
