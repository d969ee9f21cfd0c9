// Move steps of points found where two loci meet, on tangents and on angle
// bisectors: after the move each point still lies where its construction
// says, checked on the figure's places.
#include <gtest/gtest.h>

#include <cmath>

#include "figure/data/tables.h"
#include "recompute_fixture.h"

namespace construct::testing {
namespace {

double distance(place a, place b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }
// Distance of p from the line through a and b.
double off_line(place p, place a, place b) {
  const double cross = double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x);
  return std::abs(cross) / distance(a, b);
}
double dot(place u1, place u2, place v1, place v2) {
  return double(u2.x - u1.x) * (v2.x - v1.x) + double(u2.y - u1.y) * (v2.y - v1.y);
}
constexpr place off_board{10000, 10000};

// A circle of fixed radius about `centre` that never follows its points,
// as the board's helper circles of a given length are.
int helper_circle(int centre, int radius) {
  const place c = figure::place_of(centre);
  const int circle = figure::append_circle_record();
  auto& layer = figure::circle_at(circle);
  layer = figure::circle_layer_rec{};
  layer.centre = centre;
  layer.cx = c.x;
  layer.cy = c.y;
  layer.radius = radius;
  layer.points_on.count = 2;
  layer.points_on.entries[1] = -1;
  return circle;
}

TEST_F(RecomputeTest, PerpendicularBisectorMeetingACircleLeavesTheBoardAndComesBack) {
  const int p0 = point("A", 100, 100), p1 = point("B", 300, 100), o = point("O", 200, 200), q = point("Q", 200, 150);
  const int circle = circle_about(o, q);
  const int m = point("M", 0, 0), first = point("X", 0, 0), second = point("Y", 0, 0);
  row_with(-53, {{0, p0}, {1, p1}, {2, o}, {3, q}, {4, first}, {7, 1}, {8, m}, {9, circle}});
  row_with(-53, {{0, p0}, {1, p1}, {2, o}, {3, q}, {4, second}, {7, 2}, {8, m}, {9, circle}});
  drag(p0, 100, 100);
  const place x = place_of(first), y = place_of(second);
  EXPECT_EQ(place_of(m), (place{200, 100}));
  EXPECT_NE(x, y);
  for (place p : {x, y}) {
    EXPECT_EQ(p.x, 200);
    EXPECT_EQ(std::abs(p.y - 200), 50);
  }
  drag(p1, 500, 100);  // the bisector x = 300 misses the circle
  EXPECT_EQ(place_of(first), off_board);
  drag(p1, 300, 100);
  EXPECT_EQ(place_of(first), x);
  EXPECT_EQ(place_of(second), y);
}

TEST_F(RecomputeTest, PointsAtAGivenOrCopiedLengthStayOnTheirLineOrCircle) {
  // -43: on the line AB at 100 from P.
  const int a = point("A", 100, 200), b = point("B", 300, 200), p = point("P", 200, 150), x = point("X", 0, 0);
  const int about_p = helper_circle(p, 100);
  row_with(-43, {{0, a}, {1, b}, {2, p}, {3, x}, {9, about_p}, {10, 1}});
  // -42: on the circle about O at 100 from R.
  const int o = point("O", 200, 300), q = point("Q", 250, 300), r = point("R", 300, 300), y = point("Y", 0, 0);
  const int on = circle_about(o, q), about_r = helper_circle(r, 100);
  row_with(-42, {{2, r}, {3, y}, {8, on}, {9, about_r}, {10, 1}});
  // -30: on the circle about O at the length of ST from R.
  const int s = point("S", 20, 20), t = point("T", 20, 120), z = point("Z", 0, 0);
  const int copied = helper_circle(r, 100);
  row_with(-30, {{0, o}, {1, q}, {2, z}, {3, r}, {4, s}, {5, t}, {10, 1}, {12, on}, {13, copied}});

  drag(b, 300, 220);
  EXPECT_NEAR(distance(place_of(x), place_of(p)), 100, 1);
  EXPECT_NEAR(off_line(place_of(x), place_of(a), place_of(b)), 0, 1);
  drag(q, 260, 300);  // the circle about O grows to 60
  for (int on_circle : {y, z}) {
    EXPECT_NEAR(distance(place_of(on_circle), place_of(o)), 60, 1) << on_circle;
    EXPECT_NEAR(distance(place_of(on_circle), place_of(r)), 100, 1) << on_circle;
  }
  EXPECT_NE(place_of(y), place_of(z));  // the two meetings
  drag(t, 20, 80);  // the copied length shrinks to 60
  EXPECT_EQ(figure::circle_at(copied).radius, 60);
  EXPECT_NEAR(distance(place_of(z), place_of(r)), 60, 1);
  EXPECT_NEAR(distance(place_of(z), place_of(o)), 60, 1);
}

TEST_F(RecomputeTest, TangentsKeepTouchingAndMeetTheirLines) {
  const int o = point("O", 200, 200), q = point("Q", 250, 200);
  const int circle = circle_about(o, q);
  // -33 from an outside point P: T the touch point.
  const int p = point("P", 350, 200), t = point("T", 0, 0);
  row_with(-33, {{0, p}, {1, o}, {2, q}, {3, t}, {8, circle}, {10, 1}});
  // -32: the tangent at S meets the line UV in X, its far end F beyond S.
  const int s = point("S", 200, 150), u = point("U", 20, 20), v = point("V", 380, 20), x = point("X", 0, 0);
  const int f = point("F", 0, 0);
  row_with(-32, {{2, s}, {3, u}, {4, v}, {5, x}, {12, circle}, {15, f}});
  // -23: the perpendicular to UV through P meets line OQ in Y.
  const int y = point("Y", 0, 0);
  row_with(-23, {{0, p}, {1, u}, {2, v}, {3, o}, {4, q}, {5, y}});

  drag(p, 340, 240);
  EXPECT_NEAR(distance(place_of(t), place_of(o)), 50, 1);
  EXPECT_NEAR(dot(place_of(o), place_of(t), place_of(t), place_of(p)), 0, 150);
  EXPECT_EQ(place_of(y), (place{340, 200}));
  drag(p, 220, 200);  // inside the circle: no tangent
  EXPECT_EQ(place_of(t), off_board);

  drag(s, 235, 165);  // S is (35, -35) from O
  EXPECT_NEAR(off_line(place_of(x), place_of(u), place_of(v)), 0, 1);
  EXPECT_NEAR(dot(place_of(o), place_of(s), place_of(s), place_of(x)), 0, 200);
  const place sx = place_of(s), xx = place_of(x);
  EXPECT_EQ(place_of(f), (place{2 * sx.x - xx.x, 2 * sx.y - xx.y}));
}

TEST_F(RecomputeTest, CommonTangentFollowsBothCircles) {
  const int o1 = point("O", 100, 200), q1 = point("Q", 150, 200), o2 = point("P", 300, 200), q2 = point("R", 350, 200);
  const int c1 = circle_about(o1, q1), c2 = circle_about(o2, q2);
  const int t1 = point("T", 0, 0), t2 = point("U", 0, 0), f1 = point("F", 0, 0), f2 = point("G", 0, 0);
  row_with(-2, {{4, t1}, {5, t2}, {11, 4}, {12, c1}, {13, c2}, {15, f1}, {16, f2}});
  drag(o2, 300, 260);
  EXPECT_NEAR(distance(place_of(t1), place_of(o1)), figure::circle_at(c1).radius, 1);
  EXPECT_NEAR(distance(place_of(t2), place_of(o2)), figure::circle_at(c2).radius, 1);
  EXPECT_NEAR(dot(place_of(o1), place_of(t1), place_of(t1), place_of(t2)), 0, 200);
  // The candidates are not left on the board as guides.
  for (int k = 4; k <= 7; ++k) EXPECT_EQ(figure::figure_data.guide_segments[k].state, figure::mark_none) << k;
}

TEST_F(RecomputeTest, AngleBisectorPointKeepsItsFractionAndTakesANewOneWhenDragged) {
  const int vertex = point("B", 100, 100), on_bisector = point("D", 150, 150), a = point("A", 200, 100),
            c = point("C", 100, 200);
  const int row = row_with(-50, {{0, vertex}, {1, on_bisector}, {2, a}, {3, c}, {7, 354}});
  drag(a, 300, 100);  // arms 200 and 100: D at 0.354 of 300 from B
  const double arms = distance(place_of(vertex), place_of(a)) + distance(place_of(vertex), place_of(c));
  EXPECT_NEAR(distance(place_of(vertex), place_of(on_bisector)) / arms, 0.354, 0.005);
  // Still on the bisector: as far from either arm.
  EXPECT_NEAR(off_line(place_of(on_bisector), place_of(vertex), place_of(a)),
              off_line(place_of(on_bisector), place_of(vertex), place_of(c)), 1);
  drag(on_bisector, 200, 190);  // dragged along the bisector: a new fraction
  EXPECT_NE(slot(row, 7), 354);
  EXPECT_NEAR(slot(row, 7) / 1000.0, distance(place_of(vertex), place_of(on_bisector)) / arms, 0.005);
}

TEST_F(RecomputeTest, TrapezoidKeepsItsSidesParallel) {
  const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 250, 200), d = point("D", 150, 200);
  const int row = row_with(-15, {{0, a}, {1, b}, {2, c}, {3, d}, {4, 1}, {5, 500}});
  drag(c, 270, 220);
  EXPECT_EQ(place_of(d), (place{170, 220}));
  drag(b, 300, 140);  // AB slants: DC stays parallel to it at half its length
  EXPECT_EQ(place_of(d), (place{170, 200}));
  EXPECT_EQ(slot(row, 5), 500);
}

}  // namespace
}  // namespace construct::testing
