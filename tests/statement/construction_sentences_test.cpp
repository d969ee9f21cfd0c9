// The sentences of the construction tools: what each writer keeps for the
// figure's recomputation, and the cases it refuses.
#include <gtest/gtest.h>

#include "figure/circles.h"
#include "figure/geometry.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "statement/construction_sentences.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

using ConstructionSentenceTest = StatementTest;

// Appends a point with the given name and place and returns its number, so each case can build its
// figure from scratch.
int placed_point(const std::string& name, int x, int y) {
  const int p = figure::append_point();
  auto& layer = figure::point_at(p);
  layer.name = name;
  layer.x = x;
  layer.y = y;
  return p;
}

// Reads a slot of row 0, where each writer here puts its sentence.
int row_slot(int slot) { return statement::statement_data.sentences[0].slots[slot]; }

TEST_F(ConstructionSentenceTest, ThePlaceAlongATangentIsKeptInThousandths) {
  struct case_rec {
    const char* what;
    figure::place centre, touch, kept;
    int thousandths;
  };
  // The kept value is the distance from the touch point to the kept point over the radius, in
  // thousandths. A radius of 60 and a distance of 30 give 500, and a radius and distance of 50
  // give 1000. A centre and touch point 5 apart give 500 whatever the kept point.
  const case_rec cases[] = {
      {"a radius across the board", {100, 160}, {100, 100}, {70, 100}, 500},
      {"a level radius", {100, 100}, {150, 100}, {150, 50}, 1000},
      {"centre and touch point together", {100, 100}, {103, 104}, {300, 300}, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs again for each case, so points and rows start from empty.
    SetUp();
    const int o = placed_point("O", c.centre.x, c.centre.y);
    const int f = placed_point("F", c.touch.x, c.touch.y);
    const int g = placed_point("G", c.kept.x, c.kept.y);
    const int circle = figure::find_or_add_circle_by_centre(o, f, 0);
    ASSERT_TRUE(statement::add_point_on_tangent_sentence(g, o, f, f, circle, 0, f, g, 0));
    EXPECT_EQ(row_slot(7), c.thousandths);
    // Slots 11 and 12 keep the touch point and the kept point.
    EXPECT_EQ(row_slot(11), f);
    EXPECT_EQ(row_slot(12), g);
    EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  }
}

TEST_F(ConstructionSentenceTest, AParallelThroughAPointOfTheGivenLineIsNotWritten) {
  const int a = placed_point("A", 100, 100);
  const int b = placed_point("B", 200, 100);
  const int c = placed_point("C", 300, 100);
  const int d = placed_point("D", 100, 200);
  const int e = placed_point("E", 200, 200);
  int pa = 0, pb = 0, position = 0;
  const int bc = figure::search_line_with_two_points(b, c, pa, pb, 0);
  // A is put on line BC before the writer is asked, and the writer returns false and writes no
  // row.
  figure::insert_point_on_line(a, bc, position, 0);
  const int de = figure::search_line_with_two_points(d, e, pa, pb, 0);
  EXPECT_FALSE(statement::add_parallel_or_perpendicular_sentence(a, b, c, de, e, 0, -22));
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
}

TEST_F(ConstructionSentenceTest, OnlyTouchingCirclesKeepTheEndsOfTheTangentAtTheirCommonPoint) {
  struct case_rec {
    const char* what;
    int second_centre_x;
    bool touching;
  };
  // Both first circles have radius 50 about O. A second centre at 200 through T touches the first
  // circle at T; one at 260 through Q at 310 is 160 away and apart.
  for (const case_rec c : {case_rec{"touching", 200, true}, case_rec{"apart", 260, false}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int o = placed_point("O", 100, 100);
    const int t = placed_point("T", 150, 100);
    const int p = placed_point("P", c.second_centre_x, 100);
    const int g = figure::find_or_add_circle_by_centre(o, t, 0);
    const int h = c.touching ? figure::find_or_add_circle_by_centre(p, t, 0)
                             : figure::find_or_add_circle_by_centre(p, placed_point("Q", c.second_centre_x + 50, 100), 0);
    // Touching circles take T as both ends E and F, while apart circles get their own E and F.
    const int e = c.touching ? t : placed_point("E", 130, 140);
    const int f = c.touching ? t : placed_point("F", 230, 60);
    const int first_g = figure::circle_at(g).points_on.first(), first_h = figure::circle_at(h).points_on.first();
    const int points[6] = {o, first_g, p, first_h, e, f};
    ASSERT_TRUE(statement::add_common_tangent_sentence(points, g, h, 0, 6, 0));
    // Slots 15 and 16 are zero only for touching circles. Either way, E joins the first circle and
    // F the second.
    EXPECT_EQ(row_slot(15) != 0, !c.touching);
    EXPECT_EQ(row_slot(16) != 0, !c.touching);
    EXPECT_EQ(figure::circle_at(g).points_on.contains(e), true);
    EXPECT_EQ(figure::circle_at(h).points_on.contains(f), true);
  }
}

}  // namespace
}  // namespace statement_test
