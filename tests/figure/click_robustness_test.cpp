// Clicks on and near a figure full of awkward cases (a circle of radius 0,
// one circle twice, concentric circles, parallel and overlapping lines) end,
// and every point they leave has a place on the board or the no-solution
// marker, never a number made from a division by zero.
#include <cmath>
#include <random>

#include "figure/hit_test.h"
#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

struct shape {
  int cx, cy, radius;  // a circle, or a horizontal run when radius < 0
};

class ClickRobustness : public PaintedFigureTest {
 protected:
  void circle(int cx, int cy, int radius) {
    const int c = append_circle_record();
    circle_at(c).cx = cx;
    circle_at(c).cy = cy;
    circle_at(c).radius = radius;
    shapes.push_back({cx, cy, radius});
  }
  void line_through(int x1, int y1, int x2, int y2) {
    shown_line({point("", x1, y1), point("", x2, y2)});
    shapes.push_back({x1, y1, -1});
  }
  std::vector<shape> shapes;
};

TEST_F(ClickRobustness, ClicksOnAndNearAnAwkwardFigureLeaveSoundPoints) {
  line_through(10, 50, 210, 50);
  line_through(10, 52, 210, 52);    // parallel, 2 pixels away
  line_through(30, 50, 150, 50);    // lying on the first
  line_through(100, 5, 101, 155);   // nearly vertical
  circle(100, 80, 40);
  circle(100, 80, 40);              // the same circle twice
  circle(100, 80, 20);              // concentric
  circle(60, 50, 0);                // radius 0 on a line
  circle(160, 80, 40);

  // Where two of them meet: clicks there ask for meeting points.
  for (const shape& meeting : {shape{100, 50, 0}, shape{130, 54, 0}, shape{130, 106, 0}, shape{100, 40, 0},
                               shape{100, 120, 0}, shape{126, 50, 0}, shape{100, 60, 0}})
    shapes.push_back(meeting);

  std::mt19937 random(7);
  std::uniform_int_distribution<int> noise(-4, 4), along(0, 219), pick(0, static_cast<int>(shapes.size()) - 1);
  std::uniform_real_distribution<double> angle(0, 6.2832);
  for (int n = 0; n < 600 && table_counts.points_count < max_points - 20; ++n) {
    const shape& s = shapes[pick(random)];
    int cx = along(random), cy = s.cy;
    if (s.radius >= 0) {
      const double a = angle(random);
      cx = s.cx + static_cast<int>(std::lround(s.radius * std::cos(a)));
      cy = s.cy + static_cast<int>(std::lround(s.radius * std::sin(a)));
    }
    cx += noise(random);
    cy += noise(random);
    int first = 0, second = 0, made = 0;
    const int code = place_point_at_click(cx, cy, first, second, made);
    SCOPED_TRACE(::testing::Message() << "click " << cx << "," << cy << " code " << code);
    EXPECT_GE(code, click_none);
    EXPECT_LE(code, 33);
    if (made <= 0) continue;
    const auto& p = point_at(made);
    const bool on_board = p.x > -220 && p.x < 440 && p.y > -160 && p.y < 320;
    const bool no_place = p.x == no_solution && p.y == no_solution;
    EXPECT_TRUE(on_board || no_place) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace figure::testing
