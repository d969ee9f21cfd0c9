// Two stated areas on a common side make up a third figure: Solve answers
// its area from theirs, and under the co-height rule the ratio of their
// bases too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/headless.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "figure/data/tables.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class AreaPairsRun : public test_support::HeadlessRunTest {
 protected:
  void SetUp() override {
    HeadlessRunTest::SetUp();
    platform::resize_canvas(figure::board(), 800, 600);
  }
  // The area record of triangle XYZ, 0 when none is stored.
  static int area_record(const char* xyz) {
    std::array<int, 3> v{point_named(std::string(1, xyz[0])), point_named(std::string(1, xyz[1])),
                         point_named(std::string(1, xyz[2]))};
    std::sort(v.begin(), v.end());
    facts::triangle_layer_rec key;
    key.vertices = v;
    const int triangle = facts::find_triangle(key);
    int position = 0;
    return triangle > 0 ? facts::find_triangle_area_record(triangle, position) : 0;
  }
  static bool ratio_on_ac_stored() {
    for (int n = 1; n <= figure::table_counts.segment_ratios_count; ++n)
      if (facts::segment_ratios_table::live(n).head.rule == resources::rule_common_side) return true;
    return false;
  }
};

// AD is a third of AC, so △ABD is a third of △ABC: 4 of 12.
TEST_F(AreaPairsRun, TwoAreasOnACommonSideGiveTheAreaOfTheRest) {
  for (const bool co_height : {false, true}) {
    SCOPED_TRACE(co_height ? "area rule chosen" : "area rule left out");
    reset();
    platform::resize_canvas(figure::board(), 800, 600);
    ASSERT_TRUE(app::state_problem({{1, U"ACD"}, {-20, U"ABC"}, {-47, U"ABC12\r"}, {-47, U"ABD4\r"}, {56, U"DBC"}},
                                   {{"A", 100, 500}, {"C", 400, 500}, {"B", 250, 150}, {"D", 200, 500}}));
    resources::rule(resources::rule_common_side).selected = co_height ? 1 : 0;
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2);
    EXPECT_EQ(platform::status_text(1), finished(solved.reported_facts_count));
    const int dbc = area_record("DBC");
    ASSERT_GT(dbc, 0);
    EXPECT_EQ(facts::areas_table::live(dbc).value, "8");
    const auto reason = reason_of(facts::kind_areas, dbc);
    ASSERT_EQ(reason.premise_count, 2);
    EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_areas, area_record("ABD")}));
    EXPECT_EQ(reason.premises[1], (facts::premise_rec{facts::kind_areas, area_record("ABC")}));
    // The area rule, when chosen, is cited by the stores of the same step.
    EXPECT_EQ(reason.rule, co_height ? resources::rule_common_side : resources::rule_substitution);
    EXPECT_EQ(ratio_on_ac_stored(), co_height);
  }
}

}  // namespace
