// Three points at equal distance from a point, and a point filed on a
// circle: the circle they make or join and the concyclic facts that follow.
#include "rules/points_on_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/concyclic_points.h"
#include "figure/circles.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "platform/platform.h"
#include "rules/circumcircle_facts.h"
#include "support/fact_audit.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

class PointsOnCircleTest : public ::testing::Test {
 protected:
  // O at (300, 300) and twelve points P0 .. P11 round it at radius 100.
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
    o = placed("O", 300, 300);
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    for (int k = 0; k < 12; ++k) {
      const double t = 2 * std::numbers::pi * k / 12;
      p.push_back(
          placed(names[k], 300 + int(std::lround(100 * std::cos(t))), 300 + int(std::lround(100 * std::sin(t)))));
    }
  }
  void TearDown() override { platform::reset_platform(); }
  // The circle about O listing the given points.
  int circle_of(std::initializer_list<int> points) const {
    const int c = figure::find_or_add_circle_by_centre(o, *points.begin(), 0);
    for (const int q : points) figure::add_point_to_circle(q, c);
    return c;
  }
  // The radii OA = OB = OC as the facts the reason cites.
  static facts::reason_rec radii() {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_equal_segments, 1, 0, 0, reason.head);
    facts::add_premise(facts::kind_equal_segments, 2, 0, 0, reason.head);
    return reason;
  }
  static int concyclic() { return figure::table_counts.concyclic_points_count; }

  int o = 0;
  std::vector<int> p;
};

TEST_F(PointsOnCircleTest, ThreePointsAsFarFromAPointThatCentresNoCircleMakeACircleAboutIt) {
  EXPECT_EQ(rules::points_on_circle_consequences(p[0], p[3], p[5], o, 0, radii()), facts::result_nothing);
  ASSERT_EQ(figure::table_counts.circles_count, 1);
  const figure::circle_layer_rec& circle = figure::circle_at(1);
  EXPECT_EQ(circle.centre, o);
  ASSERT_EQ(circle.points_on.count, 3);
  EXPECT_EQ(circle.points_on.at(1), p[0]);
  EXPECT_EQ(circle.points_on.at(2), p[3]);
  EXPECT_EQ(circle.points_on.at(3), p[5]);
  EXPECT_EQ(circle.radius, 100);
  EXPECT_TRUE(figure::point_at(p[3]).circles_through.contains(1));

  ASSERT_EQ(figure::table_counts.circumcircles_count, 1);
  const rules::circumcircle_layer_rec& record = rules::circumcircles_table::live(1);
  EXPECT_EQ(record.circle, 1);
  EXPECT_EQ(record.points, (std::array<int, 3>{p[0], p[3], p[5]}));
  EXPECT_EQ(record.head.premise_count, 2);
  EXPECT_EQ(concyclic(), 0);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
}

TEST_F(PointsOnCircleTest, ThreePointsAsFarFromTheCentreOfACircleListingOneOfThemJoinIt) {
  const int c = circle_of({p[0], p[1], p[2]});
  // P0 is listed: P4 and P6 join, the first with one triple, the second
  // with the four triples of the four points then listed.
  EXPECT_EQ(rules::points_on_circle_consequences(p[0], p[4], p[6], o, 0, radii()), facts::result_stored);
  EXPECT_EQ(figure::table_counts.circles_count, 1);
  EXPECT_EQ(figure::circle_at(c).points_on.count, 5);
  EXPECT_EQ(concyclic(), 1 + 4);
  EXPECT_EQ(figure::table_counts.circumcircles_count, 0);
  EXPECT_EQ(facts::concyclic_points_table::live(1).head.premise_count, 2);
}

TEST_F(PointsOnCircleTest, EachPointFiledOnACircleIsConcyclicWithEveryThreeListedOnes) {
  const int c = circle_of({p[0], p[1], p[2]});
  struct filing {
    int point;
    int new_facts;
    int listed_after;
  };
  // The fourth point, the fifth, then one listed already.
  for (const filing& f : {filing{p[3], 1, 4}, filing{p[4], 4, 5}, filing{p[1], 0, 5}}) {
    const int before = concyclic();
    const int result = rules::add_concyclic_point_to_circle(f.point, c, radii());
    EXPECT_EQ(result, f.new_facts > 0 ? facts::result_stored : facts::result_nothing) << f.point;
    EXPECT_EQ(concyclic() - before, f.new_facts) << f.point;
    EXPECT_EQ(figure::circle_at(c).points_on.count, f.listed_after) << f.point;
  }
}

TEST_F(PointsOnCircleTest, APointAFullCircleCannotListIsConcyclicWithItsPointsAllTheSame) {
  const int c = circle_of({p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]});
  ASSERT_EQ(figure::circle_at(c).points_on.count, 10);
  EXPECT_EQ(rules::add_concyclic_point_to_circle(p[10], c, radii()), facts::result_stored);
  EXPECT_EQ(concyclic(), 120);  // every three of the ten
  EXPECT_EQ(figure::circle_at(c).points_on.count, 10);
  EXPECT_FALSE(figure::circle_at(c).points_on.contains(p[10]));
  EXPECT_FALSE(figure::point_at(p[10]).circles_through.contains(c));
}

TEST_F(PointsOnCircleTest, ThreePointsThatLieOnAsManyCirclesAsTheyCanMakeNoCircleThatListsNone) {
  // P0, P3 and P5 each lie on seven circles about other points, so a new
  // circle about O could list none of them; asked again and again, the
  // figure gains no circle and no circumcircle record.
  for (int k = 0; k < figure::circles_through_capacity; ++k) {
    const std::string name = "Q" + std::to_string(k);
    const int q = placed(name.c_str(), 100 + 10 * k, 50);
    for (const int point : {p[0], p[3], p[5]}) ASSERT_GT(figure::find_or_add_circle_by_centre(q, point, 0), 0);
  }
  const int circles = figure::table_counts.circles_count;
  for (int round = 0; round < 3; ++round)
    EXPECT_EQ(rules::points_on_circle_consequences(p[0], p[3], p[5], o, 0, radii()), facts::result_nothing);
  EXPECT_EQ(figure::table_counts.circles_count, circles);
  EXPECT_EQ(figure::table_counts.circumcircles_count, 0);
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) EXPECT_GT(figure::circle_at(c).points_on.count, 0) << c;

  // With P7, which lies on none, the circle is made once, listing P7, and
  // found again after.
  for (int round = 0; round < 3; ++round) rules::points_on_circle_consequences(p[0], p[7], p[5], o, 0, radii());
  EXPECT_EQ(figure::table_counts.circles_count, circles + 1);
  EXPECT_EQ(figure::table_counts.circumcircles_count, 1);
  EXPECT_TRUE(figure::circle_at(circles + 1).points_on.contains(p[7]));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(PointsOnCircleTest, TheCircleAndItsRecordGoBackWithAnAuxiliaryLevel) {
  figure::save_layer(1);
  rules::points_on_circle_consequences(p[0], p[3], p[5], o, 0, radii());
  ASSERT_EQ(figure::table_counts.circumcircles_count, 1);
  figure::restore_layer(1);
  EXPECT_EQ(figure::table_counts.circumcircles_count, 0);
  EXPECT_EQ(figure::table_counts.circles_count, 0);
}

}  // namespace
