// Circles the board adds: through three points, on a diameter, and found
// again by centre point and radius.
#include <gtest/gtest.h>

#include <string>

#include "figure/circles.h"
#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "rules/drawn_circles.h"

namespace rules {
namespace {

// Points are added straight into the figure tables. Each test resets those tables, so circle
// numbers start again from 1.
class DrawnCircles : public ::testing::Test {
 protected:
  void SetUp() override { figure::reset_for_new_problem(); }
  static int point(const std::string& name, int x, int y) {
    const int p = figure::append_point();
    figure::point_at(p).name = name;
    figure::point_at(p).x = x;
    figure::point_at(p).y = y;
    return p;
  }
  static int condition() { return figure::settings.condition_colour; }
};

TEST_F(DrawnCircles, TwoPointsMakeTheCircleOnTheirDiameterWithoutARadius) {
  // A(100,60) and B(60,100) have the midpoint (80,80). Each lies √800 ≈ 28.28 from it, and the
  // test expects a radius of 28.
  const int a = point("A", 100, 60), b = point("B", 60, 100);
  const int c = add_circle_through_three_points({}, a, b, 0, 0, 1, condition());
  ASSERT_EQ(c, 1);
  const auto& circle = figure::circle_at(c);
  EXPECT_EQ((figure::place{circle.cx, circle.cy}), (figure::place{80, 80}));
  EXPECT_EQ(circle.radius, 28);
  EXPECT_EQ(circle.colour_kind, figure::circle_condition);
  EXPECT_TRUE(circle.points_on.contains(a) && circle.points_on.contains(b));
  // A given radius is kept, and two points always make a new circle.
  EXPECT_EQ(add_circle_through_three_points({5, 6}, a, b, 0, 40, 1, condition()), 2);
  EXPECT_EQ(figure::circle_at(2).radius, 40);
}

// A(100,60), B(60,100) and C(140,100) each lie 40 from (100,100), so they give a circle of radius
// 40.
TEST_F(DrawnCircles, ThreePointsFindTheirCircleOrMakeIt) {
  const int a = point("A", 100, 60), b = point("B", 60, 100), c = point("C", 140, 100);
  const int first = add_circle_through_three_points({}, a, b, c, 0, 1, condition());
  ASSERT_EQ(first, 1);
  EXPECT_EQ(figure::circle_at(1).radius, 40);
  // The same three points in another order return the stored circle instead of adding a second
  // one.
  EXPECT_EQ(add_circle_through_three_points({}, c, a, b, 0, 1, condition()), first);
  // A given radius of 12 disagrees with the 40 these points fix, so the call returns 0.
  EXPECT_EQ(add_circle_through_three_points({}, a, b, c, 12, 1, condition()), 0);
  const int d = point("D", 200, 100);
  // B, C and D all lie on y = 100, so no circle passes through them and the call returns 0.
  EXPECT_EQ(add_circle_through_three_points({}, b, c, d, 0, 1, condition()), 0);
  // Neither of the calls that returned 0 added a circle.
  EXPECT_EQ(figure::table_counts.circles_count, 1);
}

TEST_F(DrawnCircles, ACentrePointFindsItsCircleByPointOrByRadius) {
  const int o = point("O", 100, 100), a = point("A", 150, 100), b = point("B", 100, 40);
  // With O as centre and A at distance 50, the new circle has radius 50.
  const int c = find_or_add_circle(o, {}, a, 0, 0, 0, 1, condition());
  ASSERT_EQ(c, 1);
  EXPECT_EQ(figure::circle_at(c).radius, 50);
  EXPECT_EQ(find_or_add_circle(o, {}, a, 0, 0, 0, 1, condition()), c);
  // A call with no point and 59 in that argument returns the radius-50 circle and sets its drawn
  // value to 2.
  EXPECT_EQ(find_or_add_circle(o, {}, 0, 0, 0, 59, 2, condition()), c);
  EXPECT_EQ(figure::circle_at(c).drawn, 2);
  // B lies 60 from O, so this call makes a second circle, unlike the point-free call with 59
  // above.
  EXPECT_EQ(find_or_add_circle(o, {}, b, 0, 0, 0, 1, condition()), 2);
  EXPECT_EQ(figure::circle_at(2).radius, 60);
  // A value of 80 finds neither stored circle, so a third circle is made.
  EXPECT_EQ(find_or_add_circle(o, {}, 0, 0, 0, 80, 1, condition()), 3);
}

}  // namespace
}  // namespace rules
