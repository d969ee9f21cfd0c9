// Stating a problem without a user, as the example library is built.
#include <gtest/gtest.h>

#include "figure/figure.h"
#include "figure/registry.h"
#include "figure/table_counts.h"
#include "platform/canvas.h"
#include "platform/platform_state.h"
#include "prover/state_problem.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace {

// Each test resets the platform, clears the figure for a new problem, loads the sentence templates
// and sizes the board to 400 by 300.
class StateProblemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
    statement::load_sentence_templates();
    platform::resize_canvas(figure::board(), 400, 300);
  }
  void TearDown() override { platform::reset_platform(); }
};

// The points are placed first, and the typed rows are then entered over them as display rows.
TEST_F(StateProblemTest, TheRowsAreDrawnOverThePlacedPoints) {
  ASSERT_TRUE(prover::state_problem({{"A", 100, 40}, {"B", 60, 120}, {"C", 140, 120}},
                                    {{-1, U"ABAC"}, {30, U"ABCACB"}}));
  EXPECT_EQ(figure::table_counts.points_count, 3);
  EXPECT_EQ(figure::point_at(2).x, 60);
  EXPECT_EQ(statement::statement_data.sentences[0].slots[3], 3);
  EXPECT_EQ(statement::display_row(0).text, "AB=AC.");
  EXPECT_EQ(statement::display_row(1).text, "∠ABC=∠ACB.");
  // Both typed rows become statement rows.
  EXPECT_EQ(statement::statement_data.statement_rows_count, 2);
}

// Point M becomes point 3 at (80, 80), halfway between A(100, 40) and B(60, 120): (100+60)/2 = 80
// and (40+120)/2 = 80.
TEST_F(StateProblemTest, AMidpointRowMakesItsPoint) {
  ASSERT_TRUE(prover::state_problem({{"A", 100, 40}, {"B", 60, 120}}, {{5, U"ABM"}}));
  ASSERT_EQ(figure::table_counts.points_count, 3);
  EXPECT_EQ(figure::point_at(3).name, "M");
  EXPECT_EQ(figure::point_at(3).x, 80);
  EXPECT_EQ(figure::point_at(3).y, 80);
}

}  // namespace
