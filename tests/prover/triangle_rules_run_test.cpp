// Two angles of a triangle stated as sizes: the prover finds what follows in
// the triangle by the triangle's own theorems and cites them in the proof.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "platform/platform_state.h"
#include "resources/theorem_list.h"
#include "statement/templates.h"
#include "support/fact_audit.h"

namespace {

class TriangleRulesRun : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }
};

TEST_F(TriangleRulesRun, TwoKnownAnglesGiveTheTriangleItsTheorem) {
  struct case_rec {
    const char* name;
    std::vector<app::typed_row> rows;
    std::vector<app::point_place> places;  // with the stated sizes
    int fact_kind;
    int rule;
    std::string text;  // how the goal's row begins
  };
  const std::vector<case_rec> cases{
      {"third angle",
       {{-5, U"BAC50\r"}, {-5, U"ABC60\r"}, {36, U"ACB"}},
       {{"A", 114, 107}, {"B", 40, 234}, {"C", 160, 234}},
       facts::kind_angle_relations,
       resources::rule_angle_sum,
       "∠ACB="},
      {"equilateral",
       {{-5, U"BAC60\r"}, {-5, U"ABC60\r"}, {40, U"ABC"}},
       {{"A", 100, 30}, {"B", 40, 134}, {"C", 160, 134}},
       facts::kind_regular_polygons,
       resources::rule_isosceles_base_angles,
       "△BAC是正三角形."},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(app::state_problem(c.rows, c.places));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2);
    ASSERT_EQ(solved.proof_rows.size(), 2u);
    const app::proof_row& goal = solved.proof_rows[0];
    EXPECT_EQ(goal.fact_kind, c.fact_kind);
    EXPECT_EQ(goal.rule, c.rule);
    EXPECT_EQ(goal.text.rfind(c.text, 0), 0u) << goal.text;
    // Both stated sizes are what it rests on.
    EXPECT_NE(goal.text.find("(已知条件2 、1)"), std::string::npos) << goal.text;
    if (c.fact_kind == facts::kind_angle_relations) {
      EXPECT_EQ(facts::angle_relation_at(goal.fact_index).value, "70");
    }
    EXPECT_EQ(solved.proof_rows[1].text, "(证毕)");
  }
}

}  // namespace
