// A right triangle whose sides the pupil typed in the unknown x: AB = 2x,
// AC = x²+1, the right angle at B. Pythagoras gives BC as the root of
// x⁴-2x²+1, which is x²-1 or 1-x² as x is above 1 or below. With a given
// length that fixes the scale, the given lengths fix x as drawn and BC is
// the root positive there; without one, the drawing cannot tell x from 1/x
// and BC is left unknown. Either way x stays the pupil's: the search sets
// no x of its own for the length asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/prover_state.h"
#include "facts/terms/drawn_term_value.h"
#include "figure/data/table_counts.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class TypedUnknownRootsRun : public test_support::HeadlessRunTest {
 protected:
  // A (100,100), B (100,340), C (420,340): AB 240, BC 320, AC 400 pixels;
  // D on BC beyond C, BD 360 pixels.
  static bool stated(bool with_scale) {
    std::vector<app::typed_row> rows{{-21, U"BCA"}, {-6, U"AB2x\r"}, {-6, U"ACx^2+1\r"}};
    if (with_scale) rows.insert(rows.end(), {{1, U"BCD"}, {-6, U"BD9\r"}});
    rows.push_back({35, U"BC"});
    return app::state_problem(rows, {{"A", 100, 100}, {"B", 100, 340}, {"C", 420, 340}, {"D", 460, 340}});
  }
  static int unknowns_set_by_search() {
    const auto& texts = facts::auxiliary_element_data.auxiliary_element_texts;
    int count = 0;
    for (int e = 1; e <= figure::table_counts.auxiliary_elements_count; ++e)
      count += texts[e].text.find("= x") != std::string::npos;
    return count;
  }
};

// BD = 9 makes 40 pixels a unit: AB = 6 and AC = 10 as drawn, x = 3, BC = 8.
TEST_F(TypedUnknownRootsRun, WithTheScaleTheRootIsThePositiveOneAtTheDrawnX) {
  ASSERT_TRUE(stated(true));
  EXPECT_EQ(facts::sign_in_drawing("1-xx"), -1);
  EXPECT_EQ(facts::sign_in_drawing("x-2"), 1);
  const app::solve_outcome solved = app::solve_stated_problem();
  int record = 0;
  const std::string bc = stored_length("B", "C", record);
  EXPECT_TRUE(bc == "-1+xx" || bc == "8") << bc << "\n" << rows_of(solved);
  EXPECT_EQ(unknowns_set_by_search(), 0);
  const test_support::audit_result audit = test_support::audit_stored_facts();
  EXPECT_TRUE(audit.passed()) << audit.report();
  EXPECT_EQ(audit.unchecked.count("segment_lengths (value not a number)"), 0u) << audit.report();
}

// Without a plain number among the given lengths, x = 3 and x = 1/3 draw
// the same triangle: no root in x is taken, and BC stays unknown.
TEST_F(TypedUnknownRootsRun, WithoutTheScaleNoRootInXIsTaken) {
  ASSERT_TRUE(stated(false));
  EXPECT_EQ(facts::sign_in_drawing("1-xx"), 0);
  const app::solve_outcome solved = app::solve_stated_problem();
  int record = 0;
  EXPECT_EQ(stored_length("B", "C", record), "") << rows_of(solved);
  EXPECT_EQ(unknowns_set_by_search(), 0);
  EXPECT_NE(solved.diagnosis, facts::diagnosis_contradiction);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
