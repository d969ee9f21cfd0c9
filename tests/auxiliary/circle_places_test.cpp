// Where the constructions on circles put their new points, and the circle
// found for a product of two segments: each place is where the figure truly
// has such a point, and no place is given where it has none.
#include "auxiliary/circle_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/headless.h"
#include "auxiliary/circle_texts.h"
#include "auxiliary/tangent_constructions.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "support/solve_run.h"

namespace {

class CirclePlaces : public test_support::HeadlessRunTest {
 protected:
  static int circle_of(const std::string& centre, const std::string& through) {
    return figure::find_circle_of_centre_and_point(point_named(centre), point_named(through));
  }
  static int line_of(const std::string& a, const std::string& b) {
    int pa = 0, pb = 0;
    return figure::line_of_two_points(point_named(a), point_named(b), pa, pb);
  }
};

// Circle about O (300,300) through A (300,200), radius 100, with B on it; C
// and D off it.
const std::vector<app::point_place> inscribed{
    {"O", 300, 300}, {"A", 300, 200}, {"B", 380, 360}, {"C", 200, 400}, {"D", 300, 100}};

TEST_F(CirclePlaces, ALineThroughAPointOfTheCircleMeetsItAgainOnlyBeyondThatPointTowardsTheOther) {
  ASSERT_TRUE(app::state_problem({{7, U"OAB"}, {0, U"CD"}}, inscribed));
  const int k = circle_of("O", "A");
  ASSERT_GT(k, 0);
  const int a = point_named("A"), b = point_named("B"), c = point_named("C"), d = point_named("D");
  figure::exact_place x;
  // AB is a chord already.
  EXPECT_FALSE(auxiliary::second_meeting_on_ray(a, b, line_of("A", "B"), k, x));
  // AC cuts the circle again between A and C.
  ASSERT_TRUE(auxiliary::second_meeting_on_ray(a, c, line_of("A", "C"), k, x));
  EXPECT_NEAR(x.x, 220, 1e-9);
  EXPECT_NEAR(x.y, 360, 1e-9);
  // From A towards D the line leaves the circle: its other point lies behind A.
  EXPECT_FALSE(auxiliary::second_meeting_on_ray(a, d, line_of("A", "D"), k, x));
}

TEST_F(CirclePlaces, FromAPointOffTheCircleTheNearestMeetingPointOnTheRayIsTaken) {
  // Two circles of radius 100 about P (300,300) and Q (450,300), sharing two
  // points; each centre lies off the other circle.
  ASSERT_TRUE(app::state_problem(
      {{7, U"PAC"}, {7, U"QAD"}, {13, U"BPAQA"}},
      {{"P", 300, 300}, {"A", 375, 234}, {"C", 229, 371}, {"Q", 450, 300}, {"D", 521, 371}, {"B", 375, 366}}));
  const int k1 = circle_of("P", "A"), k2 = circle_of("Q", "A");
  ASSERT_GT(k1, 0);
  ASSERT_GT(k2, 0);
  const int p = point_named("P"), q = point_named("Q");
  const int centres = line_of("P", "Q");
  // Both radii are |PA| = |QA|, a little short of 100.
  const double radius = std::hypot(75.0, 66.0);
  figure::exact_place x;
  ASSERT_TRUE(auxiliary::second_meeting_on_ray(p, q, centres, k2, x));
  EXPECT_NEAR(x.x, 450 - radius, 1e-9);
  EXPECT_NEAR(x.y, 300, 1e-9);
  ASSERT_TRUE(auxiliary::second_meeting_on_ray(q, p, centres, k1, x));
  EXPECT_NEAR(x.x, 300 + radius, 1e-9);
  EXPECT_NEAR(x.y, 300, 1e-9);
  // Away from the other circle the ray misses it.
  const int r = figure::new_point_at({200, 300}, figure::freedom_free);
  ASSERT_GT(r, 0);
  EXPECT_FALSE(auxiliary::second_meeting_on_ray(p, r, line_of("P", "Q"), k2, x));
}

TEST_F(CirclePlaces, AParallelChordEndsAtTheMirrorImageAndNotWhereThereIsAPointOrOnlyATouch) {
  // A (300,200), B (380,360) and E (220,360) on the circle about O; line CD
  // horizontal.
  ASSERT_TRUE(app::state_problem(
      {{7, U"OAB"}, {7, U"OAE"}, {0, U"CD"}},
      {{"O", 300, 300}, {"A", 300, 200}, {"B", 380, 360}, {"E", 220, 360}, {"C", 100, 500}, {"D", 500, 500}}));
  const int k = circle_of("O", "A");
  const int cd = line_of("C", "D");
  figure::exact_place x;
  // Through B the parallel to CD ends at E, which is there already.
  EXPECT_FALSE(auxiliary::parallel_chord_end(point_named("B"), cd, k, x));
  // Through A it only touches.
  EXPECT_FALSE(auxiliary::parallel_chord_end(point_named("A"), cd, k, x));
  // Along AB through E: the mirror image of E in the perpendicular from O.
  ASSERT_TRUE(auxiliary::parallel_chord_end(point_named("E"), line_of("A", "B"), k, x));
  EXPECT_NEAR(std::hypot(x.x - 300, x.y - 300), 100.0, 1e-9);
  EXPECT_NEAR((x.y - 360) * 80, (x.x - 220) * 160, 1e-9);
}

TEST_F(CirclePlaces, TheChordAcrossTheRadiusLineAndTheTangentPointExistOnlyWhereTheFigureHasThem) {
  ASSERT_TRUE(
      app::state_problem({{7, U"OAB"}, {0, U"PQ"}},
                         {{"O", 300, 300}, {"A", 300, 200}, {"B", 380, 360}, {"P", 340, 300}, {"Q", 500, 300}}));
  const int k = circle_of("O", "A");
  const int o = point_named("O"), p = point_named("P"), q = point_named("Q");
  figure::exact_place m, n, t;
  // Inside: the chord through P at right angles to OP; no tangent.
  ASSERT_TRUE(auxiliary::chord_ends_across_radius_line(p, k, m, n));
  EXPECT_NEAR(m.x, 340, 1e-9);
  EXPECT_NEAR(n.x, 340, 1e-9);
  EXPECT_NEAR(std::abs(m.y - n.y), 2 * std::sqrt(100.0 * 100 - 40 * 40), 1e-9);
  EXPECT_FALSE(auxiliary::tangent_point_from(p, k, t));
  // Outside: a tangent, no chord.
  EXPECT_FALSE(auxiliary::chord_ends_across_radius_line(q, k, m, n));
  ASSERT_TRUE(auxiliary::tangent_point_from(q, k, t));
  EXPECT_NEAR(std::hypot(t.x - 300, t.y - 300), 100.0, 1e-9);
  // OT ⊥ TQ.
  EXPECT_NEAR((t.x - 300) * (500 - t.x) + (t.y - 300) * (300 - t.y), 0, 1e-9);
  // At the centre there is no line at right angles to OP.
  EXPECT_FALSE(auxiliary::chord_ends_across_radius_line(o, k, m, n));
}

TEST_F(CirclePlaces, TheSecondCircleThroughCountsAcrossCircles) {
  // X only on the first circle, Y only on the second; U and V on the first.
  ASSERT_TRUE(app::state_problem({{7, U"OAX"}, {7, U"OAU"}, {7, U"OAV"}, {7, U"QBY"}}, {{"O", 200, 200},
                                                                                        {"A", 200, 100},
                                                                                        {"X", 300, 200},
                                                                                        {"U", 100, 200},
                                                                                        {"V", 200, 300},
                                                                                        {"Q", 500, 200},
                                                                                        {"B", 500, 100},
                                                                                        {"Y", 600, 200}}));
  const int first = circle_of("O", "A"), second = circle_of("Q", "B");
  ASSERT_GT(first, 0);
  ASSERT_GT(second, first);
  const int x = point_named("X"), y = point_named("Y"), u = point_named("U"), v = point_named("V");
  EXPECT_EQ(auxiliary::find_second_circle_through(x, y, 0), second);
  EXPECT_EQ(auxiliary::find_second_circle_through(u, v, 0), first);
  EXPECT_EQ(auxiliary::find_second_circle_through(u, v, first), 0);
  EXPECT_EQ(auxiliary::find_second_circle_through(x, x, 0), 0);
}

TEST_F(CirclePlaces, ACircleWithoutACentrePointIsNamedByItsFirstThreePoints) {
  ASSERT_TRUE(app::state_problem({{7, U"OAB"}, {7, U"OAE"}, {0, U"C"}},
                                 {{"O", 300, 300}, {"A", 300, 200}, {"B", 380, 360}, {"E", 220, 360}, {"C", 50, 50}}));
  const int k = circle_of("O", "A");
  const int c = point_named("C");
  EXPECT_EQ(auxiliary::line_meets_circle_text("AC", k, c), "设直线AC与⊙O(A)交于C");
  figure::circle_at(k).centre = 0;
  EXPECT_EQ(auxiliary::line_meets_circle_text("AC", k, c), "设直线AC与过ABE的圆交于C");
}

}  // namespace
