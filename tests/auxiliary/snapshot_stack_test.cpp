// Trials on pushed levels: what a pop takes back and what a useful level
// keeps.
#include <gtest/gtest.h>

#include <vector>

#include "auxiliary/snapshot_stack.h"
#include "facts/data/aid_state.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/segment_stores.h"
#include "figure/circles.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "prover/main_loop.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

// Every test starts from cleared platform, figure and prover state with triangle ABC placed and
// its three sides drawn; TearDown clears the same state again, so no points, facts or pushed
// levels carry over into the next test.
class SnapshotStack : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
    facts::state = {};
    // A, B and C are the first points after the reset, so they get numbers 1, 2 and 3; the later
    // tests rely on this when they check that level 1 saved 3 points and that point 5 is E.
    a = placed("A", 100, 100);
    b = placed("B", 300, 100);
    c = placed("C", 200, 250);
    figure::line_through(a, b);
    figure::line_through(b, c);
    figure::line_through(c, a);
  }
  void TearDown() override {
    facts::state = {};
    figure::reset_for_new_problem();
    platform::reset_platform();
  }
  // Copies the live layer of every equal-segments record from 1 to the current count, so a test
  // can compare the facts' contents before and after a level, not just how many there are.
  static std::vector<facts::equal_segments_layer_rec> equal_segments() {
    std::vector<facts::equal_segments_layer_rec> live;
    for (int r = 1; r <= figure::table_counts.equal_segments_count; ++r)
      live.push_back(facts::equal_segments_table::live(r));
    return live;
  }
  // Stores the fact pq = pr with an empty reason under budget_store_only; for example,
  // store_equal_sides(c, a, b) records CA = CB.
  static void store_equal_sides(int p, int q, int r) {
    facts::reason_rec given;
    facts::add_equal_segments({p, q, p, r}, given, facts::budget_store_only);
  }
  int a = 0, b = 0, c = 0;
};

TEST_F(SnapshotStack, NinthPushIsRefusedAndChangesNothing) {
  // The first eight pushes return 0, meaning each was accepted.
  for (int level = 1; level <= 8; ++level) ASSERT_EQ(auxiliary::push_aid_level(), 0);
  // The counts are taken when the stack is full, so the refused ninth push can be shown to add
  // nothing.
  const auto counts = figure::table_counts;
  // The ninth push returns 1, and the level stays at 8.
  EXPECT_EQ(auxiliary::push_aid_level(), 1);
  EXPECT_EQ(facts::aid_state.aid_level, 8);
  EXPECT_EQ(figure::table_counts.points_count, counts.points_count);
  // Popping all eight levels must bring the level back to 0.
  for (int level = 8; level >= 1; --level) auxiliary::pop_aid_level();
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

TEST_F(SnapshotStack, PopTakesBackPointsLinesCirclesFactsAndStartsTheRoundsFromThePush) {
  store_equal_sides(a, b, c);
  // Everything read before the push is the baseline that the pop must restore exactly.
  const auto counts = figure::table_counts;
  const auto unindexed = figure::unindexed_counts;
  const auto point_a = figure::point_at(a);
  const auto line_ab = figure::line_at(1);
  const auto facts_before = equal_segments();

  ASSERT_EQ(auxiliary::push_aid_level(), 0);
  // The push records the counts as they stand, so level 1's snapshot holds the three triangle
  // points.
  EXPECT_EQ(facts::aid_state.aid_snapshots[1].points_count, 3);
  const int d = placed("D", 200, 50);
  const int ad = figure::line_through(a, d);
  const int circle = figure::find_or_add_circle_by_centre(d, a, 0);
  store_equal_sides(d, a, b);
  store_equal_sides(c, a, b);
  // The prover run derives further facts inside the level, and the assertion below confirms the
  // table grew, so the pop has to take back more than the facts stored by hand.
  prover::run_prover(0, 1, 1);
  ASSERT_GT(figure::table_counts.equal_segments_count, counts.equal_segments_count);

  auxiliary::pop_aid_level();
  EXPECT_EQ(facts::aid_state.aid_level, 0);
  EXPECT_EQ(figure::table_counts.points_count, counts.points_count);
  EXPECT_EQ(figure::table_counts.lines_count, counts.lines_count);
  EXPECT_EQ(figure::table_counts.circles_count, counts.circles_count);
  EXPECT_EQ(figure::table_counts.equal_segments_count, counts.equal_segments_count);
  EXPECT_EQ(figure::table_counts.reported_facts_count, counts.reported_facts_count);
  EXPECT_EQ(figure::unindexed_counts.equal_segments_count, unindexed.equal_segments_count);
  // After the pop, the previous round count takes the unindexed count from before the push, and
  // the round start count takes the table count, so the next prover round starts from the push.
  EXPECT_EQ(figure::previous_round_counts.equal_segments_count, unindexed.equal_segments_count);
  EXPECT_EQ(figure::round_start_counts.equal_segments_count, counts.equal_segments_count);
  // The restored point, line and facts are compared by content, not only by count.
  EXPECT_EQ(figure::point_at(a), point_a);
  EXPECT_EQ(figure::line_at(1), line_ab);
  EXPECT_EQ(equal_segments(), facts_before);
  // What the level added is blank again.
  EXPECT_EQ(figure::point_at(d).name, "");
  EXPECT_EQ(figure::point_at(d).x, figure::unplaced);
  EXPECT_EQ(figure::line_at(ad, 0).end1, 0);
  if (circle > 0) EXPECT_EQ(figure::circle_at(circle, 0).centre, 0);
}

// What a trial rewrites in place, not only appends: the goals follow its
// line merges, and relations leave and change the angle relation lists.
TEST_F(SnapshotStack, PopGivesTheGoalsAndTheAngleRelationListsBack) {
  // Before the push, the goal's perpendicular lines are 1 and 3, and the equal list holds 4 and
  // then 7.
  facts::goal_registry.conclusion_perpendicular_lines[0][facts::goal_normal_layer].lines = {1, 3};
  facts::add_to_angle_relation_list(facts::angle_relation_list::equal, 4);
  facts::add_to_angle_relation_list(facts::angle_relation_list::equal, 7);
  const auto goals = facts::goal_registry;
  const auto lists = facts::angle_relation_data.lists;

  ASSERT_EQ(auxiliary::push_aid_level(), 0);
  // Inside the level, the goal is rewritten in place, and relation 4 moves from the equal list to
  // the sums list, so the pop has to undo changes as well as appends.
  facts::goal_registry.conclusion_perpendicular_lines[0][facts::goal_normal_layer].lines = {1, 14};
  facts::remove_from_angle_relation_list(facts::angle_relation_list::equal, 4);
  facts::add_to_angle_relation_list(facts::angle_relation_list::sums, 4);
  auxiliary::pop_aid_level();

  EXPECT_EQ(facts::goal_registry, goals);
  // Relation 4 is back at the head of the equal list, and the count is 2 again, for 4 and 7.
  EXPECT_EQ(facts::angle_relation_list_entries(facts::angle_relation_list::equal)[0], 4);
  EXPECT_EQ(figure::table_counts.equal_angle_relations_count, 2);
  EXPECT_EQ(facts::angle_relation_data.lists, lists);
}

TEST_F(SnapshotStack, UsefulLevelStaysAndMarksTheLevelsBelow) {
  ASSERT_EQ(auxiliary::push_aid_level(), 0);
  placed("D", 200, 50);
  ASSERT_EQ(auxiliary::push_aid_level(), 0);
  placed("E", 150, 300);
  // The fact below is stored during construction_phase; the assertion after it shows that this set
  // level 2's useful mark to -1.
  facts::state.prover_phase = facts::construction_phase;
  // A fact about points older than the second level marks it useful.
  store_equal_sides(c, a, b);
  ASSERT_EQ(facts::aid_state.aid_snapshots[2].useful, -1);
  const auto counts = figure::table_counts;

  // Popping a useful level keeps it: the level stays at 2, its mark is reset to 0, and the -1
  // passes down to level 1, while its points and facts remain.
  auxiliary::pop_aid_level();
  EXPECT_EQ(facts::aid_state.aid_level, 2);
  EXPECT_EQ(facts::aid_state.aid_snapshots[2].useful, 0);
  EXPECT_EQ(facts::aid_state.aid_snapshots[1].useful, -1);
  EXPECT_EQ(figure::table_counts.points_count, counts.points_count);
  EXPECT_EQ(figure::table_counts.equal_segments_count, counts.equal_segments_count);
  // E keeps number 5, after A, B and C from SetUp and D from the first level.
  EXPECT_EQ(figure::point_at(5).name, "E");
}

}  // namespace
