// The line tool's sentence for a point where a line meets a circle keeps what
// the recomputation of the figure reads: the line, the circle, and which
// meeting the point is.
#include <gtest/gtest.h>

#include "figure/circles.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "statement/line_tool_sentences.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

using LineCircleSentenceTest = StatementTest;

int placed_point(const std::string& name, int x, int y) {
  const int p = figure::append_point();
  auto& layer = figure::point_at(p);
  layer.name = name;
  layer.x = x;
  layer.y = y;
  return p;
}

TEST_F(LineCircleSentenceTest, KeepsTheLineTheCircleAndTheMeeting) {
  struct meeting_case {
    const char* what;
    int px;
    bool shared_point;  // the line and circle already share the point at (60, 80)
    int selector;
  };
  const meeting_case cases[] = {
      {"further along the line from its first end", 140, false, 1},
      {"nearer its first end", 60, false, 2},
      {"across from a shared point", 140, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int a = placed_point("A", 20, 80);
    const int b = placed_point("B", 180, 80);
    const int o = placed_point("O", 100, 80);
    const int p = placed_point("P", c.px, 80);
    int pa = 0, pb = 0, position = 0;
    const int line = figure::search_line_with_two_points(a, b, pa, pb, 0);
    figure::insert_point_on_line(p, line, position, 0);
    const int circle = figure::find_or_add_circle_by_centre(o, p, 0);
    int q = 0;
    if (c.shared_point) {
      q = placed_point("Q", 60, 80);
      figure::insert_point_on_line(q, line, position, 0);
      figure::add_point_to_circle(q, circle);
    }

    ASSERT_TRUE(statement::add_line_circle_sentence(a, b, circle, p));

    const auto& slots = statement::statement_data.sentences[0].slots;
    EXPECT_EQ(slots[7], c.selector);
    EXPECT_EQ(slots[10], line);
    EXPECT_EQ(slots[12], circle);
    EXPECT_EQ(slots[15], q);
  }
}

}  // namespace
}  // namespace statement_test
