// Common tangents of two circles as measuring marks 4 to 7.
#include "figure/tangents.h"

#include "painted_figure_fixture.h"
#include "place_printer.h"

namespace figure::testing {
namespace {

// Fixture that reads guide segments 4 to 7 as from and to places; expect_marks checks all four
// against a table indexed from 0 and requires each one to be set to paint.
class TangentsTest : public PaintedFigureTest {
 protected:
  struct ends {
    place from, to;
  };
  static ends mark(int k) {
    const auto& m = figure_data.guide_segments[k];
    return {{m.x1, m.y1}, {m.x2, m.y2}};
  }
  static void expect_marks(const ends (&want)[4]) {
    for (int k = 4; k <= 7; ++k) {
      EXPECT_EQ(mark(k).from, want[k - 4].from) << "mark " << k;
      EXPECT_EQ(mark(k).to, want[k - 4].to) << "mark " << k;
      EXPECT_EQ(figure_data.guide_segments[k].state, mark_to_paint) << "mark " << k;
    }
  }
};

TEST_F(TangentsTest, SmallCircleFirst) {
  const int s = add_circle(100, 0, 10), l = add_circle(0, 0, 20);
  common_tangents_of_two_circles(s, l, 0);
  // The centres are 100 apart. The outer tangents touch where cos = (20 − 10)/100 = 0.1, giving
  // (2, 19.9) → (2, 20) and (101, 9.95) → (101, 10). The inner ones use (20 + 10)/100 = 0.3,
  // giving (6, 19.1) → (6, 19) and (97, −9.5) → (97, −10).
  expect_marks({{{101, 10}, {2, 20}}, {{101, -10}, {2, -20}}, {{97, -10}, {6, 19}}, {{97, 10}, {6, -19}}});
}

TEST_F(TangentsTest, LargeCircleFirstRunsEveryMarkFromIt) {
  const int s = add_circle(100, 0, 10), l = add_circle(0, 0, 20);
  // With the same circles swapped, every mark starts on the large circle, and mark 4 is now the
  // outer tangent on the negative-y side.
  common_tangents_of_two_circles(l, s, 0);
  expect_marks({{{2, -20}, {101, -10}}, {{2, 20}, {101, 10}}, {{6, 19}, {97, -10}}, {{6, -19}, {97, 10}}});
}

TEST_F(TangentsTest, EqualRadii) {
  const int a = add_circle(0, 0, 10), b = add_circle(100, 0, 10);
  // With equal radii the outer tangents run parallel to the centre line, 10 to either side of it.
  common_tangents_of_two_circles(a, b, 0);
  EXPECT_EQ(mark(4).from, (place{0, -10}));
  EXPECT_EQ(mark(4).to, (place{100, -10}));
  EXPECT_EQ(mark(5).from, (place{0, 10}));
  EXPECT_EQ(mark(5).to, (place{100, 10}));
  EXPECT_EQ(figure_data.guide_segments[4].state, mark_to_paint);
}

TEST_F(TangentsTest, ACircleInsideAnotherHasNoTangents) {
  const int inner = add_circle(20, 0, 10), outer = add_circle(0, 0, 50);
  // The centres are 20 apart and the radii are 10 and 50; since 20 < 50 − 10 the small circle lies
  // inside the large one, and neither pair of tangents may be painted.
  common_tangents_of_two_circles(inner, outer, 0);
  for (int k : {4, 5}) {
    EXPECT_EQ(mark(k).from, (place{-1000, -1000}));
    EXPECT_EQ(mark(k).to, (place{-1000, -1000}));
  }
  EXPECT_EQ(figure_data.guide_segments[6].state, mark_none);
  EXPECT_EQ(figure_data.guide_segments[7].state, mark_none);
}

TEST_F(TangentsTest, ConcentricCirclesAndTheSkipFlagLeaveTheMarks) {
  const int a = add_circle(50, 50, 10), b = add_circle(50, 50, 30), c = add_circle(150, 50, 10);
  common_tangents_of_two_circles(a, b, 0);
  // Circles a and b share a centre; a and c lie apart but -1 is passed. The test expects neither
  // call to set any mark to paint.
  common_tangents_of_two_circles(a, c, -1);
  for (int k = 4; k <= 7; ++k) EXPECT_EQ(figure_data.guide_segments[k].state, mark_none);
}

TEST_F(TangentsTest, CirclesTouchingAtAFigurePointGetOneInnerMark) {
  const int o1 = point("O", 50, 80), o2 = point("P", 110, 80), t = point("T", 70, 80);
  shown_line({o1, t, o2});
  // The centres are 60 apart, which equals 20 + 40, so the circles touch at T = (70, 80), which is
  // on both points_on lists. Only mark 6 is set: a vertical segment through T reaching 60 above
  // and 60 below it.
  const int a = add_circle(50, 80, 20, o1), b = add_circle(110, 80, 40, o2);
  for (int c : {a, b}) circle_at(c).points_on.append(t);
  common_tangents_of_two_circles(a, b, 0);
  EXPECT_EQ(mark(6).from, (place{70, 140}));
  EXPECT_EQ(mark(6).to, (place{70, 20}));
  EXPECT_EQ(figure_data.guide_segments[6].state, mark_to_paint);
  EXPECT_EQ(figure_data.guide_segments[7].state, mark_none);
}

}  // namespace
}  // namespace figure::testing
