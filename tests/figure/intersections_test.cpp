// Meeting points read from the figure's circle and line records.
#include "figure/hit_test.h"
#include "figure/intersections.h"

#include "figure/data/registry.h"
#include "figure_fixture.h"
#include "place_printer.h"

namespace figure {
namespace {

using IntersectionsTest = FigureTest;

// Centres 50 apart with radii 30 and 40 put the chord's foot at (2500 + 900 - 1600) / 100 = 18
// along the line of centres and the half chord at sqrt(900 - 324) = 24, so the meetings are (18,
// ±24) and square holds the squared centre distance.
TEST_F(IntersectionsTest, TwoCircleRecordsMeetAndReflect) {
  const int c1 = add_circle(0, 0, 30), c2 = add_circle(50, 0, 40);
  int x1, y1, x2, y2;
  std::int64_t square = 0;
  float d = 0;
  ASSERT_EQ(intersect_two_circles(circle_at(c1), circle_at(c2), x1, y1, x2, y2, square, d), 1);
  EXPECT_EQ((place{x1, y1}), (place{18, 24}));
  EXPECT_EQ((place{x2, y2}), (place{18, -24}));
  EXPECT_EQ(square, 2500);

}

TEST_F(IntersectionsTest, CirclesTouchingACircleRecord) {
  const int c = add_circle(0, 0, 10);
  tangent_circles out;
  // The expected d1 and d2 are the place's distance 30 from the centre, less and plus the radius
  // 10.
  tangent_circle_centres(circle_at(c), {30, 0}, {40000, 0}, out, 0);
  EXPECT_EQ(out.o1, (place{30, 0}));
  EXPECT_EQ(out.d1, 20);
  EXPECT_EQ(out.d2, 40);
}

TEST_F(IntersectionsTest, TheCentrePointAndTheFirstPointStandInForTheRecord) {
  // The record's own centre is stale; the centre point's place counts.
  const int o = add_point("O", 100, 0);
  const int c = add_circle(0, 0, 50, o);
  place centre, first;
  int x1, y1, x2, y2;
  // The line through (0, 30) and (10, 30) is y = 30; about the centre point's place (100, 0) with
  // radius 50 the half chord is sqrt(2500 - 900) = 40, giving x = 140 and 60, which the record's
  // own centre could not yield.
  intersect_line_circle({0, 30}, true, {0, 30}, {10, 30}, circle_at(c), centre, first, x1, y1, x2, y2, 0);
  EXPECT_EQ(centre, (place{100, 0}));
  EXPECT_EQ((place{x1, y1}), (place{140, 30}));
  EXPECT_EQ((place{x2, y2}), (place{60, 30}));

  // A radius of 0: the distance to the circle's first point is the radius.
  circle_at(c).radius = 0;
  // P lies 50 above O, the same distance as the old radius, so the meeting point stays at (140,
  // 30).
  circle_at(c).points_on.append(add_point("P", 100, 50));
  intersect_line_circle({0, 30}, true, {0, 30}, {10, 30}, circle_at(c), centre, first, x1, y1, x2, y2, 0);
  EXPECT_EQ(first, (place{100, 50}));
  EXPECT_EQ((place{x1, y1}), (place{140, 30}));
}

TEST_F(IntersectionsTest, LineThroughTwoPlacesAndACircle) {
  const int c = add_circle(0, 0, 50);
  int x1, y1, x2, y2;
  // y = 30 cuts the radius-50 circle at x = ±40 because sqrt(2500 - 900) = 40; a meeting returns
  // 1.
  EXPECT_EQ(intersect_line_circle_points({-100, 30}, {100, 30}, circle_at(c), x1, y1, x2, y2), 1);
  EXPECT_EQ((place{x1, y1}), (place{40, 30}));
  EXPECT_EQ((place{x2, y2}), (place{-40, 30}));
  // y = 80 lies beyond the radius, so the return is 0 and the first output is set to
  // no_solution_place.
  EXPECT_EQ(intersect_line_circle_points({-100, 80}, {-90, 80}, circle_at(c), x1, y1, x2, y2), 0);
  EXPECT_EQ((place{x1, y1}), no_solution_place);
  EXPECT_EQ(intersect_line_circle_points({7, 7}, {7, 7}, circle_at(c), x1, y1, x2, y2), 0);
}

TEST_F(IntersectionsTest, TheOtherMeetingPointOfALineWithACircle) {
  const int c = add_circle(0, 0, 50);
  const int f = add_point("F", 30, 40), e = add_point("E", 30, 0), a = add_point("A", 0, 40);
  int x = 0, y = 0;
  // E-F is the line x = 30, which meets the circle at F (30, 40) and at the other point (30, -40).
  intersect_line_circle_other(e, a, f, c, x, y);
  EXPECT_EQ((place{x, y}), (place{30, -40}));
  // E is F: the alternative point gives the line.
  intersect_line_circle_other(f, a, f, c, x, y);
  // With E at F the line runs from A to F along y = 40, whose other meeting is (-30, 40).
  EXPECT_EQ((place{x, y}), (place{-30, 40}));
  // Both at F's place: no line, no point.
  const int g = add_point("G", 30, 40);
  intersect_line_circle_other(g, g, f, c, x, y);
  EXPECT_EQ((place{x, y}), no_solution_place);
}

TEST_F(IntersectionsTest, CommonPointsOfTheLists) {
  const int c1 = add_circle(0, 0, 10), c2 = add_circle(5, 0, 10);
  int point = -1, second = -1;
  // Empty lists share nothing: the return is 0 and both outputs, set to -1 beforehand, come back
  // 0.
  EXPECT_EQ(common_points_of_two_circles(circle_at(c1), circle_at(c2), point, second), 0);
  EXPECT_EQ(point, 0);
  EXPECT_EQ(second, 0);
  for (int p : {3, 4, 5}) circle_at(c1).points_on.append(p);
  for (int p : {5, 6}) circle_at(c2).points_on.append(p);
  EXPECT_EQ(common_points_of_two_circles(circle_at(c1), circle_at(c2), point, second), 1);
  EXPECT_EQ(point, 5);
  circle_at(c2).points_on.append(3);
  // With 3 now on the second list both 3 and 5 are shared, so the count is 2.
  EXPECT_EQ(common_points_of_two_circles(circle_at(c1), circle_at(c2), point, second), 2);
  EXPECT_EQ(point, 5);  // the second one found
  EXPECT_EQ(second, 0);

  line_layer_rec line;
  for (int p : {6, 4}) line.points_on.append(p);
  // The line lists 6 and 4 and the first circle lists 3, 4 and 5, so 4 is the only shared point.
  EXPECT_EQ(common_points_of_line_and_circle(line, circle_at(c1), point, second), 1);
  EXPECT_EQ(point, 4);
}

}  // namespace
}  // namespace figure

namespace figure {
namespace {

// remember_count must run right before the action measured; made() then gives how many point
// records that action added.
class ClickIntersectionsTest : public FigureTest {
 protected:
  int points_before = 0;
  void remember_count() { points_before = table_counts.points_count; }
  int made() const { return table_counts.points_count - points_before; }
};

TEST_F(ClickIntersectionsTest, AClickOnAMeetingPointOfTwoCirclesMakesItOnBoth) {
  // Each click lies a few pixels from one meeting point of the 30-40-50 pair, (18, 24) or (18,
  // -24), and the expected code differs with the point hit.
  const struct {
    int x, y, code;
    place at;
  } cases[] = {{19, 22, 26, {18, 24}}, {16, -26, 30, {18, -24}}};
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    const int c1 = add_circle(0, 0, 30), c2 = add_circle(50, 0, 40);
    int point = 0;
    EXPECT_EQ(circles_intersection_at_click(c1, c2, c.x, c.y, point), c.code);
    ASSERT_GT(point, 0);
    EXPECT_EQ((place{point_at(point).x, point_at(point).y}), c.at);
    EXPECT_EQ(point_at(point).drawn, 1);
    EXPECT_EQ(point_at(point).freedom, freedom_constructed);
    EXPECT_TRUE(circle_at(c1).points_on.contains(point));
    EXPECT_TRUE(circle_at(c2).points_on.contains(point));
  }
}

TEST_F(ClickIntersectionsTest, TheOtherMeetingPointOfAKnownCommonPoint) {
  const int c1 = add_circle(0, 0, 30), c2 = add_circle(50, 0, 40);
  const int k = add_point("K", 18, 24);
  for (int c : {c1, c2}) circle_at(c).points_on.append(k);
  int point = 0;
  // The click at (0, 0) is far from both meeting points, yet code 22 comes back with the meeting K
  // does not already occupy.
  EXPECT_EQ(circles_intersection_at_click(c1, c2, 0, 0, point), 22);
  EXPECT_EQ((place{point_at(point).x, point_at(point).y}), (place{18, -24}));
}

TEST_F(ClickIntersectionsTest, NearlyTouchingCirclesAreTakenToTouch) {
  const int c1 = add_circle(0, 0, 30), c2 = add_circle(72, 0, 40);
  int point = 0;
  // The foot of the chord comes out at 32.03, on the second circle: the
  // corrected distance 70 divides the true squared distance and the radii,
  // along the true line of centres.
  EXPECT_EQ(circles_intersection_at_click(c1, c2, 32, 1, point), 26);
  EXPECT_EQ((place{point_at(point).x, point_at(point).y}), (place{32, 0}));
  EXPECT_EQ(table_counts.points_count, 1);
}

TEST_F(ClickIntersectionsTest, NothingIsMadeWhereTheCirclesDoNotMeetUnderTheClick) {
  const int c1 = add_circle(0, 0, 30), c2 = add_circle(50, 0, 40), far = add_circle(200, 0, 40);
  const int concentric = add_circle(0, 0, 20);
  remember_count();
  int point = 0;
  EXPECT_EQ(circles_intersection_at_click(c1, c2, 25, 24, point), -1);  // 7 pixels off
  // The far circle lies 200 away while the radii add to only 70, and the concentric one shares the
  // centre, so neither pair meets.
  EXPECT_EQ(circles_intersection_at_click(c1, far, 100, 0, point), -1);
  EXPECT_EQ(circles_intersection_at_click(c1, concentric, 0, 25, point), -1);
  // Concentric circles that share a point have no second meeting point.
  const int same = add_circle(0, 0, 30);
  const int k = add_point("K", 30, 0);
  // Counted again after adding K so that made() measures only the click below.
  remember_count();
  for (int c : {c1, same}) circle_at(c).points_on.append(k);
  EXPECT_EQ(circles_intersection_at_click(c1, same, 30, 0, point), -1);
  EXPECT_EQ(made(), 0);
  EXPECT_EQ(point, 0);
}

TEST_F(ClickIntersectionsTest, ALineWithoutDirectionMeetsNothing) {
  const int c = add_circle(0, 0, 30);
  const int a = add_point("A", 30, 0);
  const int l = append_line_record();
  line_at(l).points_on.append(a);
  // The record lists only A and has A at both ends, so it gives no direction.
  line_at(l).end1 = line_at(l).end2 = a;
  remember_count();
  int point = 0;
  EXPECT_EQ(line_circle_intersection_at_click(l, c, 30, 0, point), click_none);
  EXPECT_EQ(line_circle_intersection_at_click(0, c, 30, 0, point), click_none);
  EXPECT_EQ(made(), 0);
}

TEST_F(ClickIntersectionsTest, CodesTellWhichCircleRecordsWereBlank) {
  // A number below 1 is a blank record: centre (0, 0), radius 0, which
  // touches a circle through the origin there.
  const int c = add_circle(30, 0, 30);
  int point = 0;
  EXPECT_EQ(circles_intersection_at_click(0, c, 0, 0, point), 27);
  // The new point lists a single circle, not two.
  EXPECT_EQ(point_at(point).circles_through.count, 1);
  // With the blank record second instead of first, the same meeting at the origin returns 0 rather
  // than 27.
  EXPECT_EQ(circles_intersection_at_click(c, -1, 0, 0, point), 0);  // made, but no code
}

}  // namespace
}  // namespace figure
