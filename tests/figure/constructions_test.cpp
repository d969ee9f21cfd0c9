// Points constructed from segments and triangles, as the figure gets them.
#include "figure/constructions.h"

#include <array>
#include <cmath>

#include "figure/data/registry.h"
#include "painted_figure_fixture.h"
#include "place_printer.h"

namespace figure::testing {
namespace {

class ConstructionsTest : public PaintedFigureTest {
 protected:
  static place place_of(int p) { return {point_at(p).x, point_at(p).y}; }
};

TEST_F(ConstructionsTest, DividingASegmentInARatio) {
  const struct {
    int c, d;
    place want;
  } cases[] = {{2, 1, {20, 0}}, {1, 2, {10, 0}}, {1, 1, {15, 0}}};
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    const int a = point("A", 0, 0), b = point("B", 30, 0);
    int p = 0;
    add_point_dividing_segment(a, b, c.c, c.d, p, 0);
    ASSERT_GT(p, 0);
    EXPECT_EQ(place_of(p), c.want) << c.c << ":" << c.d;
    EXPECT_EQ(point_at(p).freedom, freedom_constructed);
    EXPECT_EQ(point_at(p).drawn, 2);  // painted once
    int pa = 0, pb = 0;
    const int line = search_line_with_two_points(a, b, pa, pb, 0);
    EXPECT_EQ(entries(line_at(line)), (std::vector<int>{a, p, b}));
  }
}

TEST_F(ConstructionsTest, MidpointsRoundHalvesToEven) {
  const struct {
    int bx;
    place want;
  } cases[] = {{3, {2, 0}}, {5, {2, 0}}, {30, {15, 0}}};
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    const int a = point("A", 0, 0), b = point("B", c.bx, 0);
    int m = 0;
    add_segment_midpoint(a, b, m, 0);
    ASSERT_GT(m, 0);
    EXPECT_EQ(place_of(m), c.want) << c.bx;
  }
}

TEST_F(ConstructionsTest, AZeroRatioSumAddsNothingAndAnExistingPointMoves) {
  const int a = point("A", 0, 0), b = point("B", 30, 0), m = point("M", 90, 90);
  int p = 0;
  add_point_dividing_segment(a, b, 1, -1, p, 0);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(table_counts.points_count, 3);
  int given = m;
  add_point_dividing_segment(a, b, 1, 2, given, 0);
  EXPECT_EQ(given, m);
  EXPECT_EQ(place_of(m), (place{10, 0}));
}

TEST_F(ConstructionsTest, MediansMeetAtTheCentroid) {
  const int a = point("A", 0, 0), b = point("B", 30, 0), c = point("C", 0, 30);
  int g = 0, m_bc = 0, m_ca = 0, m_ab = 0;
  draw_triangle_medians(a, b, c, g, m_bc, m_ca, m_ab, 0);
  EXPECT_EQ(place_of(m_bc), (place{15, 15}));
  EXPECT_EQ(place_of(m_ca), (place{0, 15}));
  EXPECT_EQ(place_of(m_ab), (place{15, 0}));
  EXPECT_EQ(place_of(g), (place{10, 10}));
  int pa = 0, pb = 0;
  for (const auto& [from, to] : {std::pair{a, m_bc}, std::pair{b, m_ca}, std::pair{c, m_ab}}) {
    const int median = search_line_with_two_points(from, to, pa, pb, 0);
    EXPECT_TRUE(line_at(median).points_on.contains(g)) << from;
  }
}

TEST_F(ConstructionsTest, FootOfAPerpendicular) {
  const int a = point("A", 0, 0), b = point("B", 40, 0), p = point("P", 20, 30);
  int f = 0;
  add_foot_of_perpendicular(p, a, b, f, -1);
  ASSERT_GT(f, 0);
  EXPECT_EQ(place_of(f), (place{20, 0}));
  int pa = 0, pb = 0;
  const int base = search_line_with_two_points(a, b, pa, pb, 0);
  const int perpendicular = search_line_with_two_points(p, f, pa, pb, 0);
  EXPECT_EQ(entries(line_at(base)), (std::vector<int>{a, f, b}));
  EXPECT_TRUE(line_at(base).perpendiculars.contains(perpendicular));
  EXPECT_TRUE(line_at(perpendicular).perpendiculars.contains(base));
  // A foot on a "line" of one place: nothing is made.
  const int count = table_counts.points_count;
  int none = 0;
  add_foot_of_perpendicular(p, a, a, none, -1);
  EXPECT_EQ(none, 0);
  EXPECT_EQ(table_counts.points_count, count);
}

// Distance of a place from the line through a and b.
double off_line(place p, place a, place b) {
  const double length = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
  return std::fabs(double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x)) / length;
}

// The cosine between two lines, by the places of their ends.
double cosine_between(int first, int second) {
  const place a = place_of(line_at(first).end1), b = place_of(line_at(first).end2);
  const place c = place_of(line_at(second).end1), d = place_of(line_at(second).end2);
  const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
  return std::fabs(ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
}

// Feet taken from two close points of a longer line: the line's farthest
// points give the direction, so the foot lies on the line within a pixel,
// and a right angle is recorded only where there is one.
TEST_F(ConstructionsTest, AFootFromTwoClosePointsLiesOnTheWholeLine) {
  const int a = point("A", 272, 276), b = point("B", 250, 124), q = point("Q", 145, 289), r = point("R", 318, 244);
  int near_a = 0;
  add_foot_of_perpendicular(q, a, b, near_a, -1);
  ASSERT_GT(near_a, 0);
  ASSERT_LT(std::hypot(point_at(near_a).x - 272.0, point_at(near_a).y - 276.0), 10.0);
  int foot = 0;
  add_foot_of_perpendicular(r, a, near_a, foot, -1);
  ASSERT_GT(foot, 0);
  EXPECT_LT(off_line(place_of(foot), place_of(a), place_of(b)), 1.0) << ::testing::PrintToString(place_of(foot));
  int pa = 0, pb = 0;
  const int base = search_line_with_two_points(a, b, pa, pb, 0);
  EXPECT_TRUE(line_at(base).points_on.contains(foot));
  for (int line = 1; line <= table_counts.lines_count; ++line) {
    const auto& right_angles = line_at(line).perpendiculars;
    for (int k = 1; k <= right_angles.count; ++k)
      EXPECT_LT(cosine_between(line, right_angles.at(k)), 0.03) << line << " and " << right_angles.at(k);
  }

  // The meeting of the line through A and the near point with another line
  // lies on the whole line as well.
  const int c = point("C", 150, 200), d = point("D", 350, 180);
  int meeting = 0;
  add_intersection_of_lines(a, near_a, c, d, 0, 0, meeting);
  ASSERT_GT(meeting, 0);
  EXPECT_LT(off_line(place_of(meeting), place_of(a), place_of(b)), 1.0) << ::testing::PrintToString(place_of(meeting));
}

TEST_F(ConstructionsTest, APointOnTheLineIsItsOwnFootWithoutARightAngle) {
  const int a = point("A", 20, 50), b = point("B", 200, 51), p = point("P", 110, 51);
  int foot = 0;
  add_foot_of_perpendicular(p, a, b, foot, -1);
  ASSERT_GT(foot, 0);
  EXPECT_EQ(place_of(foot), place_of(p));
  int pa = 0, pb = 0;
  const int base = search_line_with_two_points(a, b, pa, pb, 0);
  EXPECT_TRUE(line_at(base).points_on.contains(foot));
  EXPECT_EQ(line_at(base).perpendiculars.count, 0);
}

// The incentre and the touch points are rounded to the nearest pixel, and
// the touch points lie on the incircle within a pixel.
TEST_F(ConstructionsTest, TheIncentreIsRoundedToTheNearestPixel) {
  const int a = point("A", 64, 209), b = point("B", 128, 100), c = point("C", 249, 286);
  int i = 0, circle = 0, t_a = 0, t_b = 0, t_c = 0;
  incircle_of_triangle(a, b, c, i, circle, t_a, t_b, t_c);
  ASSERT_GT(i, 0);
  EXPECT_EQ(place_of(i), (place{130, 187}));  // (129.99, 186.93)
  EXPECT_EQ(circle_at(circle).radius, 46);     // 45.73
  for (int t : {t_a, t_b, t_c}) {
    const double from_centre = std::hypot(point_at(t).x - 130.0, point_at(t).y - 187.0);
    EXPECT_LT(std::fabs(from_centre - circle_at(circle).radius), 1.0) << ::testing::PrintToString(place_of(t));
  }
}

TEST_F(ConstructionsTest, AltitudesMeetAtTheOrthocentre) {
  const int a = point("A", 0, 0), b = point("B", 40, 0), c = point("C", 10, 30);
  int h = 0, f_a = 0, f_b = 0, f_c = 0;
  draw_triangle_altitudes(a, b, c, h, f_a, f_b, f_c, -1, 0);
  EXPECT_EQ(place_of(f_a), (place{20, 20}));
  EXPECT_EQ(place_of(f_b), (place{4, 12}));
  EXPECT_EQ(place_of(f_c), (place{10, 0}));
  ASSERT_GT(h, 0);
  EXPECT_EQ(place_of(h), (place{10, 10}));
  int pa = 0, pb = 0;
  for (const auto& [from, to] : {std::pair{a, f_a}, std::pair{b, f_b}, std::pair{c, f_c}}) {
    const int altitude = search_line_with_two_points(from, to, pa, pb, 0);
    EXPECT_TRUE(line_at(altitude).points_on.contains(h)) << from;
  }
}

TEST_F(ConstructionsTest, IncircleOfTheThreeFourFiveTriangle) {
  const int a = point("A", 0, 0), b = point("B", 40, 0), c = point("C", 0, 30);
  int i = 0, circle = 0, t_a = 0, t_b = 0, t_c = 0;
  incircle_of_triangle(a, b, c, i, circle, t_a, t_b, t_c);
  ASSERT_GT(i, 0);
  ASSERT_GT(circle, 0);
  EXPECT_EQ(place_of(i), (place{10, 10}));
  EXPECT_EQ(circle_at(circle).radius, 10);
  EXPECT_EQ(circle_at(circle).centre, i);
  EXPECT_EQ(circle_at(circle).drawn, 2);
  EXPECT_EQ(place_of(t_a), (place{16, 18}));
  EXPECT_EQ(place_of(t_b), (place{0, 10}));
  EXPECT_EQ(place_of(t_c), (place{10, 0}));
  EXPECT_EQ(circle_at(circle).points_on.count, 3);
  for (int t : {t_a, t_b, t_c}) EXPECT_TRUE(point_at(t).circles_through.contains(circle));

  // Dragged: the recomputation agrees with the construction.
  point_at(b).x = 80;
  point_at(c).y = 60;
  int radius = 0;
  recompute_incircle_points(a, b, c, i, radius, t_a, t_b, t_c);
  EXPECT_EQ(radius, 20);
  EXPECT_EQ(place_of(i), (place{20, 20}));
  EXPECT_EQ(place_of(t_c), (place{20, 0}));
}

// Three places on one line have no incircle, also where Heron's product
// of differences keeps a rounding residual.
TEST_F(ConstructionsTest, NoIncircleForPointsOnOneLine) {
  for (const auto& [p, q, r] : {std::array<place, 3>{place{0, 0}, {40, 0}, {80, 0}},
                                std::array<place, 3>{place{226, 254}, {238, 210}, {229, 243}}}) {
    figure::reset_for_new_problem();
    const int a = point("A", p.x, p.y), b = point("B", q.x, q.y), c = point("C", r.x, r.y);
    const auto shown = snapshot();
    int i = 0, circle = 0, t_a = 0, t_b = 0, t_c = 0;
    incircle_of_triangle(a, b, c, i, circle, t_a, t_b, t_c);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(circle, 0);
    EXPECT_EQ(table_counts.points_count, 3);
    EXPECT_EQ(table_counts.circles_count, 0);
    EXPECT_EQ(snapshot(), shown);
    int radius = -1;
    recompute_incircle_points(a, a, a, i, radius, t_a, t_b, t_c);
    EXPECT_EQ(radius, -1);
  }
}

// Drawn twice the circle would erase itself on the board: the triangle
// named in another order has the incircle drawn already, its centre and
// its touch points.
TEST_F(ConstructionsTest, AnIncircleAskedForAgainIsTheOneDrawn) {
  const int a = point("A", 20, 140), b = point("B", 200, 130), c = point("C", 90, 20);
  int i = 0, circle = 0, t_a = 0, t_b = 0, t_c = 0;
  incircle_of_triangle(a, b, c, i, circle, t_a, t_b, t_c);
  ASSERT_GT(circle, 0);
  const auto shown = snapshot();
  const int points = table_counts.points_count;

  int j = 0, again = 0, u_b = 0, u_c = 0, u_a = 0;
  incircle_of_triangle(b, c, a, j, again, u_b, u_c, u_a);
  EXPECT_EQ(again, circle);
  EXPECT_EQ(j, i);
  EXPECT_EQ((std::array{u_a, u_b, u_c}), (std::array{t_a, t_b, t_c}));
  EXPECT_EQ(table_counts.circles_count, 1);
  EXPECT_EQ(table_counts.points_count, points);
  EXPECT_EQ(snapshot(), shown);

  // A row naming the incentre by a new letter gets its point there, and
  // the circle stays the one circle.
  int k = add_point("K", -1000, -1000);
  incircle_of_triangle(c, a, b, k, again, u_c, u_a, u_b);
  EXPECT_EQ(again, circle);
  EXPECT_EQ(place_of(k), place_of(i));
  EXPECT_EQ(table_counts.circles_count, 1);
  EXPECT_EQ(table_counts.points_count, points + 1);
  EXPECT_EQ(circle_at(circle).points_on.count, 3);
}

TEST_F(ConstructionsTest, CircumcentreOrTheSegmentOfCollinearPlaces) {
  int cx = 0, cy = 0, r = 0;
  circumcentre_of_three_points({0, 0}, {40, 0}, {0, 30}, 3, cx, cy, r, 0);
  EXPECT_EQ((place{cx, cy}), (place{20, 15}));
  EXPECT_EQ(r, 25);
  EXPECT_TRUE(board_is_white());
  circumcentre_of_three_points({0, 0}, {40, 0}, {0, 30}, 3, cx, cy, r, -1);
  EXPECT_EQ(at(45, 15), palette(3));

  const struct {
    place p1, p2, p3;
    place inside, outside;
  } segments[] = {
      {{10, 50}, {20, 50}, {30, 50}, {25, 50}, {35, 50}},   // along x, P2 in the middle
      {{20, 60}, {10, 60}, {40, 60}, {35, 60}, {5, 60}},    // P1 in the middle: P2 to P3
      {{50, 10}, {51, 20}, {52, 30}, {51, 20}, {50, 5}},    // |x1 - x3| < 5: along y
  };
  for (const auto& s : segments) {
    platform::clear_canvas(*picture);
    cx = cy = r = -1;
    circumcentre_of_three_points(s.p1, s.p2, s.p3, 4, cx, cy, r, 0);
    EXPECT_EQ(at(s.inside.x, s.inside.y), palette(4));
    EXPECT_EQ(at(s.outside.x, s.outside.y), white);
    EXPECT_EQ(cx, -1);
  }
  // Two places the same: no middle place, nothing painted.
  platform::clear_canvas(*picture);
  circumcentre_of_three_points({10, 50}, {10, 50}, {30, 50}, 4, cx, cy, r, -1);
  EXPECT_TRUE(board_is_white());
}

TEST_F(ConstructionsTest, RecomputedPlacesOfADraggedTriangle) {
  const int a = point("A", 0, 0), b = point("B", 40, 0), c = point("C", 10, 30);
  const int h = point("", 0, 0), f_a = point("", 0, 0), f_b = point("", 0, 0), f_c = point("", 0, 0);
  recompute_altitudes_and_orthocentre(a, b, c, h, f_a, f_b, f_c);
  EXPECT_EQ(place_of(f_c), (place{10, 0}));
  EXPECT_EQ(place_of(f_a), (place{20, 20}));
  EXPECT_EQ(place_of(h), (place{10, 10}));

  const int g = point("", 0, 0), m1 = point("", 0, 0), m2 = point("", 0, 0), m3 = point("", 0, 0);
  point_at(c).x = 20;
  triangle_midpoints_and_centroid(a, b, c, g, m1, m2, m3);
  EXPECT_EQ(place_of(m1), (place{30, 15}));
  EXPECT_EQ(place_of(m2), (place{10, 15}));
  EXPECT_EQ(place_of(m3), (place{20, 0}));
  EXPECT_EQ(place_of(g), (place{20, 10}));
}

TEST_F(ConstructionsTest, CircleThroughItsFirstThreePoints) {
  const int o = point("O", 0, 0);
  const int c = append_circle_record();
  circle_at(c).centre = o;
  for (int p : {point("A", 10, 10), point("B", 50, 10), point("C", 10, 40)}) circle_at(c).points_on.append(p);
  circle_through_three_points(circle_at(c));
  EXPECT_EQ(place_of(o), (place{30, 25}));
  EXPECT_EQ(circle_at(c).radius, 25);
  EXPECT_EQ(circle_at(c).cx, 0);  // the record's own place is the caller's to copy

  // Without a centre point the record keeps the place; on one line, nothing.
  circle_at(c).centre = 0;
  circle_through_three_points(circle_at(c));
  EXPECT_EQ((place{circle_at(c).cx, circle_at(c).cy}), (place{30, 25}));
  point_at(circle_at(c).points_on.at(3)).y = 10;
  point_at(circle_at(c).points_on.at(3)).x = 90;
  circle_at(c).radius = 7;
  circle_through_three_points(circle_at(c));
  EXPECT_EQ(circle_at(c).radius, 7);
}

}  // namespace
}  // namespace figure::testing
