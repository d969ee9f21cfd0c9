// Clicks on the board: which case a click is, and the point it leaves.
#include "figure/hit_test.h"
#include "figure/intersections.h"

#include "painted_figure_fixture.h"
#include "place_printer.h"

namespace figure::testing {
namespace {

// line_through makes two unnamed points and a shown line through them, and returns the line. click
// zeroes all four results and then fills the code, the first and second hit objects and the point
// picked or made.
class ClickTest : public PaintedFigureTest {
 protected:
  int line_through(int x1, int y1, int x2, int y2) { return shown_line({point("", x1, y1), point("", x2, y2)}); }
  struct click_result {
    int code, first, second, point;
  };
  static click_result click(int x, int y) {
    click_result r{0, 0, 0, 0};
    r.code = place_point_at_click(x, y, r.first, r.second, r.point);
    return r;
  }
};

TEST_F(ClickTest, AClickOnNothingMakesAFreePoint) {
  // On an empty board the click becomes a free point at exactly the clicked pixel, drawn (state 2)
  // and painted.
  const auto r = click(50, 60);
  EXPECT_EQ(r.code, click_new_point);
  ASSERT_GT(r.point, 0);
  EXPECT_EQ(place_of(r.point), (place{50, 60}));
  EXPECT_EQ(point_at(r.point).freedom, freedom_free);
  EXPECT_EQ(point_at(r.point).drawn, 2);
  EXPECT_FALSE(board_is_white());
}

TEST_F(ClickTest, AClickOnAPointPicksIt) {
  const int a = point("A", 50, 60);
  // A click seven pixels off in both x and y still picks A, and no new point is made; in the line
  // test below, 5 pixels off misses.
  const auto r = click(57, 53);
  EXPECT_EQ(r.code, click_point);
  EXPECT_EQ(r.point, a);
  EXPECT_EQ(r.first, a);
  EXPECT_EQ(table_counts.points_count, 1);
}

TEST_F(ClickTest, AClickWithinTheToleranceOfALinePutsAPointOnIt) {
  const int line = line_through(10, 50, 110, 50);
  const auto r = click(60, 54);
  EXPECT_EQ(r.code, click_line);
  EXPECT_EQ(r.first, line);
  EXPECT_EQ(r.second, 0);
  ASSERT_GT(r.point, 0);
  // (60, 54) is 4 pixels from y = 50, so the new point drops straight onto the line. entries keeps
  // the line's points in order along it: 1 at x 10, the new point at 60, 2 at 110.
  EXPECT_EQ(place_of(r.point), (place{60, 50}));
  EXPECT_EQ(point_at(r.point).freedom, freedom_on_curve);
  EXPECT_EQ(point_at(r.point).drawn, 2);
  EXPECT_EQ(entries(line_at(line)), (std::vector<int>{1, r.point, 2}));
  // 5 pixels off is not on the line.
  EXPECT_EQ(click(30, 55).code, click_new_point);
}

TEST_F(ClickTest, TheExtensionOfALineCounts) {
  const int line = line_through(10, 50, 60, 50);
  const auto r = click(150, 52);
  EXPECT_EQ(r.code, click_line);
  EXPECT_EQ(r.first, line);
  // x 150 lies past point 2 at x 60, so the new point is listed after it.
  EXPECT_EQ(entries(line_at(line)), (std::vector<int>{1, 2, r.point}));
}

TEST_F(ClickTest, NearTheCrossingOfTwoLinesTheirMeetingPointIsTaken) {
  line_through(10, 50, 110, 50);
  line_through(63, 10, 63, 110);
  const auto r = click(60, 51);
  EXPECT_EQ(r.code, click_two_lines);
  EXPECT_EQ(place_of(r.point), (place{63, 50}));
  // Five points: the four line ends and the meeting point (63, 50), which both lines list.
  EXPECT_EQ(table_counts.points_count, 5);
  EXPECT_TRUE(line_at(r.first).points_on.contains(r.point));
  EXPECT_TRUE(line_at(r.second).points_on.contains(r.point));
}

TEST_F(ClickTest, LinesMeetingFarFromTheClickLeaveNoMeetingPoint) {
  // Both lines pass within 5 pixels of the click (4 and 3 pixels); they meet
  // at (110, 78), far off in x and in y. The nearer line takes the point.
  const int farther = line_through(0, 56, 200, 96);
  const int nearer = line_through(0, 45, 200, 105);
  const auto r = click(40, 60);
  EXPECT_EQ(r.code, click_line);
  EXPECT_EQ(r.first, nearer);
  // Projecting (40, 60) onto y = 45 + 0.3x gives about (40.8, 57.3), which is stored as (41, 57).
  EXPECT_EQ(place_of(r.point), (place{41, 57}));
  EXPECT_EQ(table_counts.points_count, 5);  // the meeting point is gone again
  EXPECT_EQ(entries(line_at(farther)), (std::vector<int>{1, 2}));
  EXPECT_EQ(entries(line_at(nearer)), (std::vector<int>{3, r.point, 4}));
}

TEST_F(ClickTest, LinesLyingOnEachOtherCountAsOne) {
  const int first = line_through(10, 50, 110, 50);
  line_through(20, 51, 100, 51);
  const auto r = click(60, 52);
  EXPECT_EQ(r.code, click_line);
  EXPECT_EQ(r.first, first);
  EXPECT_EQ(table_counts.points_count, 5);
}

TEST_F(ClickTest, OnACircleThePointIsNearestTheClick) {
  const int c = add_circle(100, 80, 40);
  const auto r = click(143, 80);
  EXPECT_EQ(r.code, click_circle);
  EXPECT_EQ(r.first, c);
  // The click 3 pixels outside the radius-40 circle is pulled in along the radius to (140, 80).
  EXPECT_EQ(place_of(r.point), (place{140, 80}));
  EXPECT_EQ(point_at(r.point).freedom, freedom_on_curve);
  EXPECT_TRUE(circle_at(c).points_on.contains(r.point));
  EXPECT_TRUE(point_at(r.point).circles_through.contains(c));
}

TEST_F(ClickTest, MeetingPointsOfALineOrACircleWithACircle) {
  const int c = add_circle(100, 80, 50);
  const int line = line_through(10, 110, 190, 110);  // meets the circle at (60, 110) and (140, 110)
  auto r = click(139, 111);
  EXPECT_EQ(r.code, 14);
  EXPECT_EQ(r.first, line);
  EXPECT_EQ(r.second, c);
  EXPECT_EQ(place_of(r.point), (place{140, 110}));
  EXPECT_EQ(point_at(r.point).drawn, 2);
  EXPECT_TRUE(line_at(line).points_on.contains(r.point));
  EXPECT_TRUE(circle_at(c).points_on.contains(r.point));
  // The other one now comes from the known common point.
  r = click(61, 109);
  EXPECT_EQ(r.code, 10);
  EXPECT_EQ(place_of(r.point), (place{60, 110}));

  // Both circles have radius 50 and centres 80 apart, so they meet at x 140, 30 above and 30 below
  // y 80.
  const int other = add_circle(180, 80, 50);  // meets c at (140, 50) and (140, 110)
  r = click(141, 52);
  EXPECT_EQ(r.code, 30);  // the second of (140, 110) and (140, 50)
  EXPECT_EQ(place_of(r.point), (place{140, 50}));
  EXPECT_TRUE(circle_at(other).points_on.contains(r.point));
}

TEST_F(ClickTest, SnapToFigureChangesNothing) {
  const int line = line_through(10, 50, 110, 50);
  const int c = add_circle(150, 50, 30);
  const int vertical = line_through(63, 10, 63, 40);
  const struct {
    int x, y, code, first, second;
    place at;
  } cases[] = {
      {11, 51, click_point, 1, 0, {10, 50}},
      {40, 52, click_line, line, 0, {40, 50}},
      {63, 52, click_two_lines, line, vertical, {63, 50}},
      {119, 51, click_line_circle, line, c, {119, 50}},
      {150, 81, click_circle, c, 0, {-1, -1}},
      {150, 120, snap_nothing, 0, 0, {-1, -1}},
  };
  // snap_to_figure only reports the hit and its place; the count checked after the loop shows that
  // it makes no point. A bare circle hit leaves at unchanged, and (150, 120) is 70 from the
  // circle's centre, well past its radius of 30.
  const int count = table_counts.points_count;
  for (const auto& k : cases) {
    int first = 0, second = 0;
    place at{-1, -1};
    EXPECT_EQ(snap_to_figure(k.x, k.y, first, second, at), k.code) << k.x << "," << k.y;
    EXPECT_EQ(first, k.first) << k.x;
    EXPECT_EQ(second, k.second) << k.x;
    EXPECT_EQ(at, k.at) << k.x;
  }
  EXPECT_EQ(table_counts.points_count, count);
}

TEST_F(ClickTest, MarksUnderTheMouse) {
  figure_data.guide_segments[0] = {mark_on_board, 0, 0, 100, 0};  // the measuring tool's own
  figure_data.guide_segments[5] = {mark_none, 0, 10, 100, 10};
  // A mark in slot 0 is not reported even 1 pixel off. Slot 5 is found 2 pixels away but not 5,
  // and 0 stands for no mark.
  EXPECT_EQ(mark_under_mouse(50, 1), 0);
  EXPECT_EQ(mark_under_mouse(50, 12), 5);
  EXPECT_EQ(mark_under_mouse(50, 15), 0);
}

}  // namespace
}  // namespace figure::testing
