// Every paint has its erase and every list its counterpart: after the
// figure changes, taking off what the tables say is on the board leaves it
// white, and no list names a line or circle that does not name it back.
#include "figure/circumcircle.h"
#include "figure/constructions.h"
#include "figure/flags.h"
#include "figure/hit_test.h"
#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

class CleanBoardTest : public PaintedFigureTest {
 protected:
  // A named point, painted on the board.
  int painted(const std::string& name, int x, int y) {
    const int p = point(name, x, y, 1);
    paint_point(board(), point_at(p));
    return p;
  }

  // Takes off every line, circle and point whose state says it is on the
  // board.
  void erase_everything() {
    for (int l = 1; l <= table_counts.lines_count; ++l)
      if (line_at(l).line_kind == line_kind_on) paint_line_record(board(), line_at(l), 1, 0);
    for (int c = 1; c <= table_counts.circles_count; ++c)
      if (circle_at(c).drawn == 2) paint_circle(board(), circle_at(c));
    for (int p = 1; p <= table_counts.points_count; ++p)
      if (point_at(p).drawn == 2) paint_point(board(), point_at(p));
  }

  static void expect_symmetric_lists() {
    for (int l = 1; l <= table_counts.lines_count; ++l) {
      const auto& line = line_at(l);
      for (int i = 1; i <= line.points_on.count; ++i)
        EXPECT_TRUE(point_at(line.points_on.at(i)).lines_through.contains(l)) << "line " << l;
      for (int i = 1; i <= line.parallels.count; ++i)
        EXPECT_TRUE(line_at(line.parallels.at(i)).parallels.contains(l)) << "line " << l;
      for (int i = 1; i <= line.perpendiculars.count; ++i)
        EXPECT_TRUE(line_at(line.perpendiculars.at(i)).perpendiculars.contains(l)) << "line " << l;
      if (line.points_on.count == 0) {
        EXPECT_EQ(line.parallels.count, 0) << "cleared line " << l;
        EXPECT_EQ(line.perpendiculars.count, 0) << "cleared line " << l;
      }
    }
    for (int p = 1; p <= table_counts.points_count; ++p) {
      const auto& through = point_at(p).lines_through;
      for (int i = 1; i <= through.count; ++i)
        EXPECT_TRUE(line_at(through.at(i)).points_on.contains(p)) << "point " << p << " line " << through.at(i);
    }
  }
};

TEST_F(CleanBoardTest, ALineLeftWithItsFootAloneIsForgottenByIt) {
  const int a = painted("A", 20, 50), b = painted("B", 200, 50), p = painted("P", 100, 130);
  const int base = shown_line({a, b});
  int foot = 0;
  add_foot_of_perpendicular(p, a, b, foot, -1);
  ASSERT_TRUE(valid_point(foot));
  ASSERT_EQ(point_at(foot).lines_through.count, 2);

  delete_point(p, show_on_board, take_point_off_lines);
  EXPECT_EQ(point_at(foot - 1).lines_through.count, 1);
  EXPECT_EQ(line_at(base).perpendiculars.count, 0);
  expect_symmetric_lists();
  erase_everything();
  EXPECT_TRUE(board_is_white());
}

TEST_F(CleanBoardTest, ACircleShownAgainWithANewRadiusLeavesNoGhost) {
  const int o = point("O", 100, 80, 0), a = point("A", 140, 80, 0);
  const int circle = find_and_show_circle(o, a, 0);
  ASSERT_EQ(circle_at(circle).radius, 40);
  point_at(a).x = 141;
  EXPECT_EQ(find_and_show_circle(o, a, 0), circle);
  EXPECT_EQ(circle_at(circle).radius, 41);
  erase_everything();
  EXPECT_TRUE(board_is_white());
}

TEST_F(CleanBoardTest, AMergeMadeWhileARelationIsPassedOnTakesTheLineOff) {
  const int a = painted("A", 20, 30), b = painted("B", 200, 30);
  const int p = painted("P", 20, 100), q = painted("Q", 100, 100), r = painted("R", 180, 100);
  const int ab = shown_line({a, b}), pq = shown_line({p, q}), qr = shown_line({q, r});
  mark_lines_parallel(pq, ab, 0);
  mark_lines_parallel(qr, ab, -1);
  ASSERT_EQ(table_counts.lines_count, 2);
  EXPECT_EQ(entries(line_at(pq)), (std::vector<int>{p, q, r}));
  expect_symmetric_lists();
  erase_everything();
  EXPECT_TRUE(board_is_white());
}

TEST_F(CleanBoardTest, ACentroidNearAMidpointRepaintsItsMedian) {
  const int a = painted("A", 100, 100), b = painted("B", 130, 100), c = painted("C", 115, 112);
  int centroid = 0, m_bc = 0, m_ca = 0, m_ab = 0;
  draw_triangle_medians(a, b, c, centroid, m_bc, m_ca, m_ab, 0);
  ASSERT_TRUE(valid_point(centroid));
  expect_symmetric_lists();
  erase_everything();
  EXPECT_TRUE(board_is_white());
}

TEST_F(CleanBoardTest, TheCircleThroughThreePointsIsFoundAgain) {
  const int a = painted("A", 60, 40), b = painted("B", 140, 40), c = painted("C", 60, 120);
  int centre = 0;
  const int circle = add_circle_by_centre_and_point(a, b, c, centre);
  for (int p : {a, b, c}) {
    EXPECT_TRUE(circle_at(circle).points_on.contains(p));
    EXPECT_TRUE(point_at(p).circles_through.contains(circle));
  }
  int again = 0;
  EXPECT_EQ(add_circle_by_centre_and_point(c, a, b, again), circle);
  EXPECT_EQ(again, centre);
  EXPECT_EQ(table_counts.circles_count, 1);
  EXPECT_EQ(table_counts.points_count, 4);
  EXPECT_EQ(at(100, 80 - 57), palette(3));  // the circle is still on the board
  erase_everything();
  EXPECT_TRUE(board_is_white());
}

TEST_F(CleanBoardTest, AnExistingCircleThroughThreePointsLendsItsCentre) {
  const int o = painted("O", 100, 80), a = painted("A", 60, 80), b = painted("B", 140, 80), c = painted("C", 100, 40);
  const int circle = add_circle(100, 80, 40, o);
  for (int p : {a, b, c}) circle_at(circle).points_on.append(p);
  int centre = 0;
  EXPECT_EQ(add_circle_by_centre_and_point(a, b, c, centre), circle);
  EXPECT_EQ(centre, o);
  EXPECT_EQ(table_counts.points_count, 4);
}

}  // namespace
}  // namespace figure::testing

namespace figure::testing {
namespace {

// Figures a pupil reaches on the board, each taken off again in full.
// Four clicked points and the incircle of the triangle of the fourth, the
// second and the third; then a vertex or a touch point, which stands inside
// a side, is deleted. The vector method puts arrowheads on the sides' points.
TEST_F(CleanBoardTest, WhatRestedOnADeletedPointLeavesTheBoardWithIt) {
  struct {
    const char* name;
    std::uint8_t method;
    bool touch_point;  // the touch point on the side from the fourth point to the second
  } const cases[] = {
      {"vertex", proof_method_traditional, false},
      {"vertex, vector method", proof_method_vector, false},
      {"touch point, vector method", proof_method_vector, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    settings.proof_method = c.method;
    platform::resize_canvas(board(), 400, 260);
    platform::clear_canvas(board());
    std::vector<int> clicked;
    for (const place at : {place{74, 104}, place{227, 65}, place{234, 208}, place{359, 92}}) {
      int first = 0, second = 0, point = 0;
      ASSERT_EQ(place_point_at_click(at.x, at.y, first, second, point), click_new_point);
      clicked.push_back(point);
    }
    int incentre = 0, circle = 0, t_a = 0, t_b = 0, t_c = 0;
    incircle_of_triangle(clicked[3], clicked[1], clicked[2], incentre, circle, t_a, t_b, t_c);
    ASSERT_TRUE(valid_circle(circle));
    ASSERT_EQ(place_of(incentre), (place{271, 117}));

    delete_point(c.touch_point ? t_c : clicked[3], show_on_board, take_point_off_lines);
    expect_symmetric_lists();
    erase_everything();
    EXPECT_TRUE(board_is_white());
  }
}

TEST_F(CleanBoardTest, ATriangleWithTwoVerticesOnOnePixelHasNoIncircle) {
  const int a = painted("A", 40, 40), b = painted("B", 160, 60);
  const int c = point("C", 40, 40, 1);
  put_exact_place(c, {40.3, 40.2});
  int incentre = 0, circle = 0, t_a = 0, t_b = 0, t_c = 0;
  incircle_of_triangle(a, b, c, incentre, circle, t_a, t_b, t_c);
  EXPECT_EQ(table_counts.circles_count, 0);
  EXPECT_EQ(incentre, 0);
  erase_everything();
  EXPECT_TRUE(board_is_white());
}

TEST_F(CleanBoardTest, ACircleThroughAPointItDoesNotListIsFoundAgain) {
  // A, B, C and D are the corners of a square: the circle through A, B and
  // C passes through D without listing it.
  const int a = painted("A", 60, 40), b = painted("B", 140, 40), c = painted("C", 60, 120);
  const int d = painted("D", 140, 120);
  int centre = 0;
  const int circle = add_circle_by_centre_and_point(a, b, c, centre);
  int again = 0;
  EXPECT_EQ(add_circle_by_centre_and_point(a, b, d, again), circle);
  EXPECT_EQ(again, centre);
  EXPECT_EQ(table_counts.circles_count, 1);
  EXPECT_TRUE(circle_at(circle).points_on.contains(d));
  EXPECT_EQ(at(100, 80 - 57), palette(3)) << "the circle is still on the board";
  erase_everything();
  EXPECT_TRUE(board_is_white());
}

}  // namespace
}  // namespace figure::testing
