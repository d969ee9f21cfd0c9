// Hit tests of the board: tolerances and the order in which candidates win.
#include "figure/hit_test.h"

#include "figure_fixture.h"
#include "platform/ui.h"
#include "place_printer.h"

namespace figure {
namespace {

// Adds to the fresh-figure fixture a helper for lines, so the tests can set each line's kind.
class HitTest : public FigureTest {
 protected:
  // A shown and painted figure line between two new points.
  static int add_shown_line(int x1, int y1, int x2, int y2, std::uint8_t kind = line_kind_on) {
    const int a = add_point("", x1, y1), b = add_point("", x2, y2);
    // Both new points go onto the line and become its two ends; the kind alone then decides
    // whether the hit tests below see it.
    const int l = append_line_record();
    auto& line = line_at(l);
    line.points_on.append(a);
    line.points_on.append(b);
    line.end1 = a;
    line.end2 = b;
    line.line_kind = kind;
    return l;
  }
};

// The points are 6 apart, so the mouse at x 103 is 3 from each and the lower number, A, wins; B is
// reached from 109, and 9 away from it is a miss.
TEST_F(HitTest, ThePointWithTheLowerNumberWinsAndGivesItsHint) {
  const int a = add_point("A", 100, 100);
  const int b = add_point("B", 106, 100);
  point_at(b).description = "线段AC的中点";
  EXPECT_EQ(point_under_mouse(103, 100), a);
  // A has no description, so the label shows the default caption; B's description replaces it.
  EXPECT_EQ(platform::caption_of("Draw_form.Label2"), "任意点");
  EXPECT_EQ(point_under_mouse(109, 100), b);
  EXPECT_EQ(platform::caption_of("Draw_form.Label2"), "线段AC的中点");
  EXPECT_EQ(point_under_mouse(115, 100), 0);
  EXPECT_EQ(point_under_mouse(106, 109), 0);
}

// With tolerance 5, a distance of 4 hits and exactly 5 misses; the foot (x, 0) is reported even
// past the end, as at 250.
TEST_F(HitTest, FootOnSegmentToleranceIsStrict) {
  const struct {
    int x, y;
    bool hit;
  } cases[] = {{50, 4, true}, {50, 5, false}, {50, -4, true}, {250, 3, true}};  // the last beyond the end
  for (const auto& c : cases) {
    int fx, fy;
    float t;
    EXPECT_EQ(foot_on_segment({0, 0}, {100, 0}, c.x, c.y, fx, fy, t, 5), c.hit) << c.x << "," << c.y;
    EXPECT_EQ((place{fx, fy}), (place{c.x, 0}));
  }
  int fx, fy;
  float t = 0;
  EXPECT_FALSE(foot_on_segment({3, 3}, {3, 3}, 3, 3, fx, fy, t, 5));
  EXPECT_EQ((place{fx, fy}), (place{3, 3}));
  // A segment longer than 10000 is refused.
  EXPECT_FALSE(foot_on_segment({0, 0}, {10001, 0}, 50, 0, fx, fy, t, 5));
}

// The first argument is where the search starts: off and prover lines are passed over, so from 1
// the hidden line is found first and from one past it the painted line.
TEST_F(HitTest, OnlyPaintedOrHiddenLinesArePicked) {
  const int off = add_shown_line(0, 0, 100, 0, line_kind_off);
  const int prover = add_shown_line(0, 0, 100, 0, line_kind_prover);
  const int hidden = add_shown_line(0, 0, 100, 0, line_kind_hidden);
  const int painted = add_shown_line(0, 0, 100, 0);
  int fx, fy;
  EXPECT_EQ(line_under_mouse(1, 40, 3, fx, fy), hidden);
  EXPECT_EQ((place{fx, fy}), (place{40, 0}));
  EXPECT_EQ(line_under_mouse(hidden + 1, 40, 3, fx, fy), painted);
  // On a miss the outputs hold the mouse place itself.
  EXPECT_EQ(line_under_mouse(1, 40, 30, fx, fy), 0);
  EXPECT_EQ((place{fx, fy}), (place{40, 30}));
  (void)off;
  (void)prover;
}

TEST_F(HitTest, CircleUnderTheMouse) {
  const int c = add_circle(0, 0, 50);
  int gx = -1, gy = -1;
  EXPECT_EQ(circle_under_mouse(1, 53, 0, gx, gy), c);
  EXPECT_EQ((place{gx, gy}), (place{50, 0}));
  // 3 pixels off the radius-50 circle still hits and 4 misses.
  EXPECT_EQ(circle_under_mouse(1, 54, 0, gx, gy), 0);
  // A click on a centre passes that circle over and still finds the next.
  add_circle(0, 0, 2);
  const int other = add_circle(3, 0, 3);
  // The radius-2 circle is centred at the click and is skipped, while the circle at (3, 0) of
  // radius 3 passes through the origin.
  EXPECT_EQ(circle_under_mouse(1, 0, 0, gx, gy), other);
  EXPECT_EQ((place{gx, gy}), (place{0, 0}));
  EXPECT_FALSE(point_on_circle_near_mouse(0, 0, 3, 0, 0, gx, gy));
  // Here 4 off the circle hits and 5 misses.
  EXPECT_TRUE(point_on_circle_near_mouse(0, 0, 50, 0, -46, gx, gy));
  EXPECT_EQ((place{gx, gy}), (place{0, -50}));
  EXPECT_FALSE(point_on_circle_near_mouse(0, 0, 50, 0, -45, gx, gy));
}

TEST_F(HitTest, RatioOnSegmentInThousandths) {
  int th = 0;
  // 30 of 100 along gives 300; in the nearly vertical case y counts, 50 of 200 gives 250; a place
  // past the end fails with 500.
  EXPECT_TRUE(ratio_on_segment({100, 100}, {130, 100}, {200, 100}, th));
  EXPECT_EQ(th, 300);
  EXPECT_TRUE(ratio_on_segment({100, 100}, {101, 150}, {103, 300}, th));  // nearly vertical: along y
  EXPECT_EQ(th, 250);
  EXPECT_FALSE(ratio_on_segment({100, 100}, {130, 100}, {103, 100}, th));
  EXPECT_EQ(th, 500);
}

TEST_F(HitTest, NormalOffsetPoint) {
  place q{-1, -1};
  float s = 0;
  // The mouse (0, 20) lies 14.14 from y = x, so p moves that far along the normal to (40, 60);
  // 14.14 over the length 141.4 gives -0.1.
  EXPECT_TRUE(normal_offset_point({50, 50}, {0, 0}, {100, 100}, 0, 20, q, s));
  EXPECT_EQ(q, (place{40, 60}));
  EXPECT_FLOAT_EQ(s, -0.1f);
  // The mouse near the offset place, and the mouse level with it.
  EXPECT_FALSE(normal_offset_point({50, 50}, {0, 0}, {100, 100}, 38, 58, q, s));
  EXPECT_FALSE(normal_offset_point({50, 0}, {0, 0}, {100, 0}, 20, 30, q, s));
  EXPECT_EQ(q, (place{50, 30}));
  q = {-1, -1};
  EXPECT_FALSE(normal_offset_point({50, 0}, {7, 7}, {7, 7}, 20, 30, q, s));
  EXPECT_EQ(q, (place{-1, -1}));
}

}  // namespace
}  // namespace figure
