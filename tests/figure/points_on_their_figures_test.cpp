// Constructed points lie on the lines and circles that define them, within a
// pixel, however close the figure comes to touching, nesting or a short
// side: the places are computed in full and rounded once.
#include <cmath>
#include <string>
#include <vector>

#include "figure/constructions.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/polygons.h"
#include "figure/tangents.h"
#include "painted_figure_fixture.h"
#include "place_printer.h"

namespace figure::testing {
namespace {

struct circle_xy {
  double x, y, r;
};

double off_circle(place p, circle_xy c) { return std::fabs(std::hypot(p.x - c.x, p.y - c.y) - c.r); }

double off_line(place p, place a, place b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / std::hypot(dx, dy);
}

double distance(place p, double x, double y) { return std::hypot(p.x - x, p.y - y); }

std::string text(place p) { return ::testing::PrintToString(p); }

TEST(PointsOnTheirFigures, LineAndCircle) {
  struct line_case {
    place a, b;
    circle_xy circle;
    bool meet;
  };
  const line_case cases[] = {
      // 70 from the centre of a circle of radius 50: far apart.
      {{20, 100}, {120, 100}, {70, 170, 50}, false},
      // Within 4 pixels of the centre: the points lie on the line itself.
      {{0, 103}, {10, 103}, {100, 100, 100}, true},
      {{20, 100}, {120, 100}, {70, 150, 50}, true},  // touching
      {{13, 7}, {250, 181}, {130, 90, 77}, true},
  };
  for (const line_case& c : cases) {
    SCOPED_TRACE(::testing::Message() << text(c.a) << text(c.b));
    int x1, y1, x2, y2;
    intersect_line_circle_xy(c.a, true, c.a, c.b, {int(c.circle.x), int(c.circle.y)}, c.circle.r * c.circle.r, x1,
                             y1, x2, y2, 0);
    if (!c.meet) {
      EXPECT_EQ((place{x1, y1}), no_solution_place);
      EXPECT_EQ((place{x2, y2}), no_solution_place);
      continue;
    }
    for (place p : {place{x1, y1}, place{x2, y2}}) {
      EXPECT_LE(off_circle(p, c.circle), 1.0) << text(p);
      EXPECT_LE(off_line(p, c.a, c.b), 1.0) << text(p);
    }
  }
}

TEST(PointsOnTheirFigures, TwoCirclesMeetWhereTheyCross) {
  int x1, y1, x2, y2;
  std::int64_t square = 0;
  float d = 0;
  ASSERT_EQ(intersect_two_circles_xy(276, 288, 212, 309, 288, 196, x1, y1, x2, y2, square, d), 1);
  // The true meeting points are (391.4, 465.8) and (391.4, 110.2).
  EXPECT_LE(distance({x1, y1}, 391.4, 465.8), 1.0) << text({x1, y1});
  EXPECT_LE(distance({x2, y2}, 391.4, 110.2), 1.0) << text({x2, y2});
}

class PointsOnTheirFiguresTest : public PaintedFigureTest {};

TEST_F(PointsOnTheirFiguresTest, AClickOnATrueMeetingPointOfTwoCirclesMakesIt) {
  const int a = add_circle(276, 288, 212), b = add_circle(309, 288, 196);
  int point = 0;
  EXPECT_EQ(circles_intersection_at_click(a, b, 391, 466, point), 26);
  ASSERT_TRUE(valid_point(point));
  EXPECT_EQ(place_of(point), (place{391, 466}));
}

TEST_F(PointsOnTheirFiguresTest, CommonTangentsTouchBothCircles) {
  const struct {
    circle_xy a, b;
  } cases[] = {
      {{200, 150, 150}, {210, 153, 160}},  // nearly concentric: outer tangents only
      {{60, 80, 30}, {170, 95, 45}},
      {{100, 100, 40}, {190, 140, 40}},  // equal radii
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a.x << "," << c.a.y);
    SetUp();
    const int a = add_circle(int(c.a.x), int(c.a.y), int(c.a.r));
    const int b = add_circle(int(c.b.x), int(c.b.y), int(c.b.r));
    common_tangents_of_two_circles(a, b, 0);
    int marks = 0;
    for (int k = 4; k <= 7; ++k) {
      const auto& mark = figure_data.guide_segments[k];
      if (mark.state != mark_to_paint) continue;
      ++marks;
      EXPECT_LE(off_circle({mark.x1, mark.y1}, c.a), 1.0) << "mark " << k;
      EXPECT_LE(off_circle({mark.x2, mark.y2}, c.b), 1.0) << "mark " << k;
    }
    EXPECT_GE(marks, 2);
  }
}

TEST_F(PointsOnTheirFiguresTest, NestedCirclesHaveNoCommonTangent) {
  // The rounded centre distance, 18, equals the difference of the radii;
  // the true one, 17.9, is shorter.
  const int a = add_circle(250, 132, 35), b = add_circle(234, 124, 17);
  common_tangents_of_two_circles(a, b, 0);
  for (int k = 4; k <= 7; ++k) EXPECT_NE(figure_data.guide_segments[k].state, mark_to_paint) << "mark " << k;
  for (int k : {4, 5}) {
    const auto& mark = figure_data.guide_segments[k];
    EXPECT_EQ((place{mark.x1, mark.y1}), (place{unplaced, unplaced})) << "mark " << k;
  }
}

TEST(PointsOnTheirFigures, CirclesThroughTwoPointsTouchTheCircle) {
  const circle_xy given{262, 171, 69};
  for (int which : {1, 2}) {
    tangent_circles out;
    tangent_circle_centres(int(given.x), int(given.y), int(given.r), {261, 116}, {325, 169}, out, which);
    const place o = which == 1 ? out.o1 : out.o2;
    const place t = which == 1 ? out.t1 : out.t2;
    const circle_xy made{double(o.x), double(o.y), double(which == 1 ? out.d1 : out.d2)};
    SCOPED_TRACE(::testing::Message() << "circle " << which << " touch point " << text(t));
    EXPECT_LE(off_circle(t, given), 1.0);
    EXPECT_LE(off_circle(t, made), 1.0);
    EXPECT_LE(off_circle({261, 116}, made), 1.0);
    EXPECT_LE(off_circle({325, 169}, made), 1.0);
  }
}

TEST(PointsOnTheirFigures, TangentPointsFromAPointLieOnTheCircle) {
  int x1, y1, x2, y2;
  ASSERT_EQ(tangent_points_from_point({100, 100}, {137, 163}, 41, x1, y1, x2, y2), 1);
  for (place t : {place{x1, y1}, place{x2, y2}}) {
    EXPECT_LE(off_circle(t, {100, 100, 41}), 1.0) << text(t);
    // A right angle at the touch point: it lies on the circle over OP.
    EXPECT_LE(off_circle(t, {118.5, 131.5, std::hypot(37, 63) / 2}), 1.0) << text(t);
  }
}

TEST_F(PointsOnTheirFiguresTest, TheIncircleTouchesEverySide) {
  const place v[] = {{64, 209}, {128, 100}, {249, 286}};
  const int a = point("A", v[0].x, v[0].y), b = point("B", v[1].x, v[1].y), c = point("C", v[2].x, v[2].y);
  int incentre = 0, circle = 0, t_a = 0, t_b = 0, t_c = 0;
  incircle_of_triangle(a, b, c, incentre, circle, t_a, t_b, t_c);
  ASSERT_TRUE(valid_circle(circle));
  const auto& rec = circle_at(circle);
  const circle_xy incircle{double(rec.cx), double(rec.cy), double(rec.radius)};
  const struct {
    int touch;
    place from, to;
  } sides[] = {{t_a, v[1], v[2]}, {t_b, v[2], v[0]}, {t_c, v[0], v[1]}};
  for (const auto& side : sides) {
    const place t = place_of(side.touch);
    EXPECT_LE(off_circle(t, incircle), 1.0) << text(t);
    EXPECT_LE(off_line(t, side.from, side.to), 1.0) << text(t);
  }
}

TEST(PointsOnTheirFigures, RegularPolygonsKeepTheirSides) {
  for (int n = 3; n <= 6; ++n) {
    for (int orientation : {0, 1}) {
      const place v0{134, 204}, v1{166, 179};
      std::vector<place> vertices{v0, v1};
      for (int i = 2; i < n; ++i) vertices.push_back(regular_polygon_vertex(v0, v1, n, orientation, i));
      // Each vertex is turned from the two rounded vertices before it, so
      // every side keeps the length of the side before it to within a
      // pixel; the closing side gathers what the turns rounded away.
      double previous = std::hypot(v1.x - v0.x, v1.y - v0.y);
      for (int i = 1; i < n; ++i) {
        const place p = vertices[i], q = vertices[(i + 1) % n];
        const double side = std::hypot(q.x - p.x, q.y - p.y);
        if (i + 1 < n) EXPECT_NEAR(side, previous, 1.0) << n << "-gon side " << i;
        else EXPECT_NEAR(side, std::hypot(v1.x - v0.x, v1.y - v0.y), 2.0) << n << "-gon closing side";
        previous = side;
      }
    }
  }
}

TEST_F(PointsOnTheirFiguresTest, AFootIsListedOnlyOnLinesItLiesOn) {
  // B lies 3 pixels off line AC yet is listed on it; the line through A and
  // B strays far from AC, so the foot is taken on AC, the line's farthest
  // points.
  const int a = point("A", 20, 50), c = point("C", 200, 50), b = point("B", 26, 53);
  shown_line({a, b, c});
  const int p = point("P", 150, 140);
  int foot = 0;
  add_foot_of_perpendicular(p, a, b, foot, 0);
  ASSERT_TRUE(valid_point(foot));
  EXPECT_LE(off_line(place_of(foot), place_of(a), place_of(c)), 1.0);
  const auto& through = point_at(foot).lines_through;
  for (int i = 1; i <= through.count; ++i) {
    const auto& line = line_at(through.at(i));
    EXPECT_LT(off_line(place_of(foot), place_of(line.end1), place_of(line.end2)), 5.0) << "line " << through.at(i);
  }
  for (int line = 1; line <= table_counts.lines_count; ++line) {
    if (!line_at(line).points_on.contains(foot)) continue;
    EXPECT_TRUE(through.contains(line)) << "line " << line;
  }
}

TEST_F(PointsOnTheirFiguresTest, ACircleClickWhereTwoCirclesDoNotMeetMakesNoPoint) {
  // Circles of radii 100 and 105 about one centre; the click is within
  // reach of both.
  add_circle(110, 150, 100);
  add_circle(110, 150, 105);
  int first = 0, second = 0, point = 0;
  EXPECT_EQ(place_point_at_click(110, 48, first, second, point), click_none);
  EXPECT_EQ(table_counts.points_count, 0);
}

}  // namespace
}  // namespace figure::testing
