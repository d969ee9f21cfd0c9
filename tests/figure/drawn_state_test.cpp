// The drawn state of a point or circle says whether it is on the board now:
// it alternates between 1 and 2 with every painting, which puts it on and
// takes it off again; 0 (never painted) paints nothing and stays 0.
#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

TEST_F(PaintedFigureTest, DrawnStateFollowsEveryPainting) {
  const int p = point("A", 60, 60, 1);
  paint_point(board(), point_at(p));
  EXPECT_EQ(point_at(p).drawn, 2);
  EXPECT_FALSE(board_is_white());
  paint_point(board(), point_at(p));
  EXPECT_EQ(point_at(p).drawn, 1);
  EXPECT_TRUE(board_is_white());

  circle_layer_rec circle;
  circle.cx = 110;
  circle.cy = 80;
  circle.radius = 30;
  circle.colour_kind = 1;
  for (const std::uint8_t start : {1, 2}) {
    circle.drawn = start;
    paint_circle(board(), circle);
    EXPECT_EQ(circle.drawn, 3 - start);
    EXPECT_FALSE(board_is_white());
    paint_circle(board(), circle);
    EXPECT_EQ(circle.drawn, start);
    EXPECT_TRUE(board_is_white());
  }
  circle.drawn = 0;
  paint_circle(board(), circle);
  EXPECT_EQ(circle.drawn, 0);
  EXPECT_TRUE(board_is_white());
}

}  // namespace
}  // namespace figure::testing
