// The midpoint tool's sentence: a midpoint of AB that the facts already
// know is reused, and nothing is written for it.
#include <gtest/gtest.h>

#include "facts/stores/segment_stores.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "statement/line_tool_sentences.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

using MidpointSentenceTest = StatementTest;

// Appends a point with this name and position and returns its number. The point sits on no line,
// so a test that needs it on a line must insert it there itself.
int placed_point(const std::string& name, int x, int y) {
  const int p = figure::append_point();
  auto& layer = figure::point_at(p);
  layer.name = name;
  layer.x = x;
  layer.y = y;
  return p;
}

TEST_F(MidpointSentenceTest, AKnownMidpointIsReusedWithoutARow) {
  const int a = placed_point("A", 20, 80);
  const int b = placed_point("B", 180, 80);
  const int m = placed_point("M", 100, 80);
  int pa = 0, pb = 0, position = 0;
  const int line = figure::search_line_with_two_points(a, b, pa, pb, 0);
  // M must lie on line AB before the midpoint fact is stored. The point numbers are then already
  // in their order on that line.
  figure::insert_point_on_line(m, line, position, 0);
  ASSERT_EQ(facts::add_midpoint({a, m, b}, {}, facts::budget_store_only).result, 1);
  const int points = figure::table_counts.points_count;

  // The ends are passed as B then A, the reverse of the stored fact, so the known midpoint is
  // found in either order. A result of 0, with no new row and no new point, shows that it was
  // reused.
  EXPECT_EQ(statement::add_midpoint_sentence(b, a, 0, 5), 0);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(figure::table_counts.points_count, points);
}

TEST_F(MidpointSentenceTest, AnUnknownMidpointIsMadeAndWritten) {
  const int a = placed_point("A", 20, 80);
  const int b = placed_point("B", 180, 80);
  // With no midpoint fact for A and B, a new point is made and one row is written. Its x of 100 is
  // the mean of 20 and 180.
  const int m = statement::add_midpoint_sentence(a, b, 0, 5);
  ASSERT_NE(m, 0);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(figure::point_at(m).x, 100);
}

}  // namespace
}  // namespace statement_test
