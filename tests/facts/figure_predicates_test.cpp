// Questions about the figure shared by the prover, constructions and board.
#include <gtest/gtest.h>

#include "facts/index/figure_predicates.h"
#include "figure/registry.h"

namespace facts {
namespace {

using namespace figure;

class FigurePredicatesTest : public ::testing::Test {
 protected:
  // Each test starts from a figure reset for a new problem.
  void SetUp() override { figure::reset_for_new_problem(); }
  static int point(int x, int y) {
    const int p = append_point();
    point_at(p).x = x;
    point_at(p).y = y;
    return p;
  }
  // Entries of points_on may be negative, so the ends are the absolute values of the first and
  // last entries. kind defaults to line_kind_on.
  static int line(std::initializer_list<int> points, std::uint8_t kind = line_kind_on) {
    const int l = append_line_record();
    auto& rec = line_at(l);
    for (int p : points) rec.points_on.append(p);
    rec.end1 = std::abs(rec.points_on.first());
    rec.end2 = std::abs(rec.points_on.last());
    rec.line_kind = kind;
    rec.own_index = l;
    return l;
  }
};

TEST_F(FigurePredicatesTest, PositionsOnLinesAndCircles) {
  line_layer_rec relation;
  // Point 2 is stored as -2 but is still found: the result is -1 and position becomes its place
  // counted from 1. A missing point gives 0 and leaves position unchanged.
  for (int e : {1, -2, 3}) relation.points_on.append(e);
  int position = 9;
  EXPECT_EQ(point_position_on_line(2, relation, position), -1);
  EXPECT_EQ(position, 2);
  position = 9;
  EXPECT_EQ(point_position_on_line(4, relation, position), 0);
  EXPECT_EQ(position, 9);

  const int c = append_circle_record();
  circle_at(c).points_on.append(5);
  EXPECT_EQ(point_on_circle(5, c), -1);
  EXPECT_EQ(point_on_circle(6, c), 0);
  // A circle number past the last appended circle reports the point as not on it.
  EXPECT_EQ(point_on_circle(5, c + 1), 0);
}

TEST_F(FigurePredicatesTest, CommonPointOfTwoLines) {
  const int a = line({1, 2, 3}), b = line({4, 3, 2});
  int pa = -1, pb = -1;
  EXPECT_EQ(common_point_of_lines(a, b, pa, pb), 2);  // first in a's order
  EXPECT_EQ(pa, 2);
  EXPECT_EQ(pb, 3);
  const int c = line({7, 8});
  // Lines with no common point give 0 and set both places to 0.
  EXPECT_EQ(common_point_of_lines(a, c, pa, pb), 0);
  EXPECT_EQ(pa, 0);
  EXPECT_EQ(pb, 0);
  pa = pb = -1;
  EXPECT_EQ(common_point_of_lines(a, a, pa, pb), 0);  // one line
  EXPECT_EQ(common_point_of_lines(a, 0, pa, pb), 0);
  EXPECT_EQ(pa, -1);
}

TEST_F(FigurePredicatesTest, DrawnLinesLyingOnEachOther) {
  const int a = line({point(0, 0), point(100, 0)});
  const int near = line({point(20, 5), point(80, -5)});
  const int off = line({point(20, 6), point(80, 0)});
  const int prover = line({point(20, 0), point(80, 0)}, line_kind_prover);
  // The near line's ends lie 5 pixels from a and count as lying on it. The off line's end 6 pixels
  // away does not, and a prover line on a itself is not matched.
  EXPECT_EQ(lines_coincide_on_board(a, near), -1);
  EXPECT_EQ(lines_coincide_on_board(a, off), 0);
  EXPECT_EQ(lines_coincide_on_board(a, prover), 0);
}

}  // namespace
}  // namespace facts

namespace facts {
namespace {

using namespace figure;

class BoardPredicatesTest : public FigurePredicatesTest {};

TEST_F(BoardPredicatesTest, ClickNearACircle) {
  circle_layer_rec circle;
  circle.cx = circle.cy = 100;
  circle.radius = 50;
  // Centre (100,100), radius 50: x = 155 is 55 from the centre, 5 off the circle, and counts as
  // near. 156 is 6 off and does not; (100,45) is 5 off; the centre is 50 off.
  EXPECT_EQ(point_near_circle(155, 100, circle), -1);  // 5 pixels off
  EXPECT_EQ(point_near_circle(156, 100, circle), 0);
  EXPECT_EQ(point_near_circle(100, 45, circle), -1);
  EXPECT_EQ(point_near_circle(100, 100, circle), 0);
}

TEST_F(BoardPredicatesTest, KindOfAnAngleAtItsVertex) {
  const int l = point(10, 0);
  // With (10,0) as vertex and one arm to (10,10), an arm to (0,0) makes a right angle and gives 0.
  // An arm to (0,5) makes an acute angle and a positive sign, and one to (0,-5) an obtuse angle
  // and a negative sign.
  EXPECT_EQ(angle_sign_at_vertex(point(0, 0), l, point(10, 10)), 0);
  EXPECT_GT(angle_sign_at_vertex(point(0, 5), l, point(10, 10)), 0);
  EXPECT_LT(angle_sign_at_vertex(point(0, -5), l, point(10, 10)), 0);
}

TEST_F(BoardPredicatesTest, FootAlongOrAcrossALine) {
  const int a = point(0, 0), b = point(10, 0);
  struct Case {
    int mode;
    int x, y;
    float ratio;
  };
  // With A(0,0), B(10,0) and the point (4,7), mode 0 gives the foot (4,0) at 4/10 along AB. Mode 1
  // gives (0,7) with ratio -7/10.
  for (const Case& c : {Case{0, 4, 0, 0.4f}, Case{1, 0, 7, -0.7f}}) {
    int x = -1, y = -1;
    float ratio = 0;
    EXPECT_EQ(perpendicular_foot_coordinates(4, 7, a, b, 0, c.mode, x, y, ratio), -1) << c.mode;
    EXPECT_EQ(std::pair(x, y), std::pair(c.x, c.y)) << c.mode;
    EXPECT_FLOAT_EQ(ratio, c.ratio) << c.mode;
  }
  const int near = point(1, 0);
  int x = -1, y = -1;
  float ratio = 9;
  // With the second point only 1 pixel from A, the function returns 0 and leaves all outputs
  // untouched.
  EXPECT_EQ(perpendicular_foot_coordinates(4, 7, a, near, 0, 0, x, y, ratio), 0);
  EXPECT_EQ(std::tuple(x, y, ratio), std::tuple(-1, -1, 9.0f));
}

}  // namespace
}  // namespace facts
