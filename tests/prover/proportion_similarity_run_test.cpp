// Two sides of one triangle in proportion to two sides of another about an
// angle they share: the triangles are similar, though no angle was stated.
#include <gtest/gtest.h>

#include <vector>

#include "app/headless.h"
#include "figure/data/registry.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using ProportionSimilarityRun = test_support::HeadlessRunTest;

// D on AB and E on AC with AD : AE = AC : AB, so DE is no parallel of BC.
const std::vector<app::point_place> crossed{
    {"A", 35, 134}, {"B", 507, 565}, {"C", 755, 257}, {"D", 224, 306}, {"E", 256, 172}};

TEST_F(ProportionSimilarityRun, TwoSidesInProportionAboutACommonAngleGiveSimilarTriangles) {
  for (const bool selected : {true, false}) {
    SCOPED_TRACE(selected ? "rule selected" : "rule not selected");
    reset();
    platform::resize_canvas(figure::board(), 800, 600);
    ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {1, U"ABD"}, {1, U"ACE"}, {-40, U"ADAEACAB"}, {30, U"ADEACB"}},
                                   crossed));
    resources::rule(resources::rule_similar_by_sides_and_angle).selected = selected ? 1 : 0;
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    if (!selected) {
      EXPECT_NE(solved.result, 2);
      continue;
    }
    EXPECT_EQ(solved.result, 2);
    // The equal angles follow from the triangles, and they from the
    // proportion and the shared angle.
    ASSERT_EQ(solved.proof_rows.size(), 3u);
    EXPECT_EQ(solved.proof_rows[0].rule, resources::rule_similar_by_sides_and_angle);
    EXPECT_EQ(solved.proof_rows[0].text.rfind("△ABC∽△AED", 0), 0u) << solved.proof_rows[0].text;
    const app::proof_row* goal = goal_row(solved);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->text.rfind("∠EDA=∠ACB", 0), 0u) << goal->text;
  }
}

}  // namespace
