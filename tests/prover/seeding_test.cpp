// What the figure itself gives before the first pass: the angle group of
// every two lines, the common chord of two circles standing on their line
// of centres, and tangent segments run on past their touch points.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/angle_groups.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "figure/circles.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "platform/platform.h"
#include "prover/seeding.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

class SeedingTest : public ::testing::Test {
 protected:
  // reset_platform runs before and after every test, so no figure or fact state passes from one
  // test to the next.
  void SetUp() override { platform::reset_platform(); }
  void TearDown() override { platform::reset_platform(); }

  static int line(int a, int b) {
    // The two position outputs are discarded; only the line number is kept.
    int pa = 0, pb = 0;
    return figure::line_of_two_points(a, b, pa, pb);
  }
  static int circle(int centre, std::initializer_list<int> through) {
    // The through list must not be empty, since its first point is dereferenced to find or make
    // the circle. Every listed point, the first included, is then added to the circle.
    const int c = figure::find_or_add_circle_by_centre(centre, *through.begin(), 0);
    for (const int p : through) figure::add_point_to_circle(p, c);
    return c;
  }
};

TEST_F(SeedingTest, EveryTwoLinesGetTheirAngleGroup) {
  // Two lines that meet at no point of the figure, so that no angle of
  // theirs brings their group.
  const int a = placed("A", 100, 100), b = placed("B", 300, 100), c = placed("C", 100, 300), d = placed("D", 300, 350);
  const int ab = line(a, b), cd = line(c, d);
  // Any result below 2 is taken as a seeding run that did not fail.
  ASSERT_LT(prover::seed_facts_from_figure(), 2);
  bool grouped = false;
  for (int g = 1; g <= figure::table_counts.angle_groups_count; ++g) {
    const auto& lines = facts::angle_group_at(g).group_lines;
    // The group may list the two lines in either order.
    grouped = grouped || (lines[0] == ab && lines[1] == cd) || (lines[0] == cd && lines[1] == ab);
  }
  EXPECT_TRUE(grouped);
}

TEST_F(SeedingTest, TwoCirclesThroughTwoCommonPointsGiveTheirChordPerpendicularToTheCentres) {
  struct chord_case {
    bool second_common_point;
    int perpendiculars;
  };
  // Two shared points P and R should give exactly one perpendicular fact, PR ⊥ OQ. A circle
  // through P alone shares a single point and should give none.
  for (const chord_case t : {chord_case{true, 1}, chord_case{false, 0}}) {
    figure::reset_for_new_problem();
    const int o1 = placed("O", 100, 200), o2 = placed("Q", 300, 200);
    const int p = placed("P", 200, 100), r = placed("R", 200, 300);
    circle(o1, {p, r});
    circle(o2, t.second_common_point ? std::initializer_list<int>{p, r} : std::initializer_list<int>{p});
    ASSERT_LT(prover::seed_facts_from_figure(), 2);
    EXPECT_EQ(figure::table_counts.perpendicular_lines_count, t.perpendiculars) << t.second_common_point;
    if (t.perpendiculars == 0) continue;
    int record = 0;
    // A return of -1 reports the lines as known perpendicular, and record receives the fact's
    // number.
    ASSERT_EQ(facts::lines_known_perpendicular(line(p, r), line(o1, o2), record), -1);
    facts::reason_rec given;
    facts::fact_reason(facts::kind_perpendicular_lines, record, given, false, facts::reason_access::read);
    // No premises and depth 1 mark a fact read from the figure itself.
    EXPECT_EQ(given.head.premise_count, 0);
    EXPECT_EQ(given.head.depth, 1);
  }
}

TEST_F(SeedingTest, FourPointsOfACircleGiveItsRadiiInscribedAnglesAndOneConcyclicFact) {
  struct centre_case {
    bool centre_point;
    int equal_segments;
    bool inscribed_angles;
  };
  // With the centre O kept, the four radii OA, OB, OC and OD pair up into 6 equal-segment facts.
  // Without it there are none and no angle relations, but one concyclic fact is expected either
  // way.
  for (const centre_case t : {centre_case{true, 6, true}, centre_case{false, 0, false}}) {
    figure::reset_for_new_problem();
    const int o = placed("O", 200, 200);
    const int a = placed("A", 300, 200), b = placed("B", 200, 100), c = placed("C", 100, 200), d = placed("D", 200, 300);
    const int round = circle(o, {a, b, c, d});
    figure::circle_at(round).drawn = 1;
    // Setting centre to 0 makes the same circle a centreless one.
    if (!t.centre_point) figure::circle_at(round).centre = 0;
    ASSERT_LT(prover::seed_facts_from_figure(), 2);
    EXPECT_EQ(figure::table_counts.equal_segments_count, t.equal_segments) << t.centre_point;
    EXPECT_EQ(figure::table_counts.angle_relations_count > 0, t.inscribed_angles) << t.centre_point;
    EXPECT_EQ(figure::table_counts.concyclic_points_count, 1) << t.centre_point;
  }
}

// A tangent fact on `line` touching at t1 (and t2 for a common tangent).
void tangent_fact(int line, int t1, int t2) {
  // This writes the fact straight into tangent slot 1 of the live layer, with slot 0 left unused.
  // A t2 of 0 stands for a single touch point.
  auto& tangents = facts::segment_facts.tangents;
  tangents.resize(2);
  auto& fact = tangents[1].layers[figure::live_layer];
  fact.line = line;
  fact.touch_points = {t1, t2};
  fact.head.sort_slots[0] = 1;
  figure::table_counts.tangents_count = 1;
}

TEST_F(SeedingTest, ATangentSegmentRunsOnPastItsTouchPoints) {
  struct reflection_case {
    bool both_ends_touch;
    std::vector<std::pair<int, int>> new_places;
  };
  // With T at (200,200) and E at (100,200), E reflected in T lands at (2·200−100, 200) =
  // (300,200). With both ends touching, T reflected in E also adds (2·100−200, 200) = (0,200).
  const std::vector<reflection_case> cases{
      {false, {{300, 200}}},  // E reflected in the touch point T
      {true, {{300, 200}, {0, 200}}},  // each touch point reflected in the other
  };
  for (const reflection_case& t : cases) {
    figure::reset_for_new_problem();
    const int touch = placed("T", 200, 200), end = placed("E", 100, 200);
    const int tangent_line = line(touch, end);
    tangent_fact(tangent_line, touch, t.both_ends_touch ? end : 0);
    const int before = figure::table_counts.points_count;
    prover::add_reflected_points();
    // Exactly one point is appended for each expected place, and none for anything else.
    ASSERT_EQ(figure::table_counts.points_count, before + int(t.new_places.size())) << t.both_ends_touch;
    std::set<std::string> names;
    for (size_t k = 0; k < t.new_places.size(); ++k) {
      // New points are numbered in order right after the earlier ones, matching the order of
      // new_places.
      const int p = before + 1 + int(k);
      const auto& point = figure::point_at(p);
      EXPECT_EQ(std::pair(int(point.x), int(point.y)), t.new_places[k]) << t.both_ends_touch;
      EXPECT_EQ(point.exclusion, figure::exclusion_prover);
      EXPECT_FALSE(point.name.empty());
      names.insert(point.name);
      const auto& on = figure::line_at(tangent_line).points_on;
      bool on_line = false;
      for (int i = 1; i <= on.count; ++i) on_line = on_line || on.at(i) == p;
      EXPECT_TRUE(on_line) << point.name;
    }
    // The new points must all have distinct names, and none may reuse T or E.
    EXPECT_EQ(names.size(), t.new_places.size()) << "each new point has a letter of its own";
    EXPECT_FALSE(names.count("T") || names.count("E"));
  }
}

// A touch point off whole pixels, as a construction puts it: the point
// beyond it stands at the exact reflection, not at the reflection of the
// pixels 1.1 px away.
TEST_F(SeedingTest, ATangentSegmentRunsOnFromTheExactPlaceOfItsTouchPoint) {
  const int touch = placed("T", 200, 200), end = placed("E", 100, 200);
  // The exact place of T differs from its pixel place, and the reflection is expected to be taken
  // from the exact place.
  ASSERT_TRUE(figure::put_exact_place(touch, {200.4, 199.6}));
  tangent_fact(line(touch, end), touch, 0);
  const int before = figure::table_counts.points_count;
  prover::add_reflected_points();
  ASSERT_EQ(figure::table_counts.points_count, before + 1);
  const figure::exact_place beyond = figure::exact_place_of(before + 1);
  // 2·200.4 − 100 = 300.8 and 2·199.6 − 200 = 199.2. Reflecting the whole pixel (200,200) would
  // give (300,200), about 1.1 px away.
  EXPECT_NEAR(beyond.x, 300.8, 1e-9);
  EXPECT_NEAR(beyond.y, 199.2, 1e-9);
}

TEST_F(SeedingTest, AFigureWithoutRoomForBothReflectionsMakesNeither) {
  const int touch = placed("T", 200, 200), end = placed("E", 100, 200);
  tangent_fact(line(touch, end), touch, end);
  while (figure::table_counts.points_count < figure::max_points - 1) figure::append_point();
  prover::add_reflected_points();
  // The count is unchanged, so neither reflection was added.
  EXPECT_EQ(figure::table_counts.points_count, figure::max_points - 1);
}

}  // namespace
