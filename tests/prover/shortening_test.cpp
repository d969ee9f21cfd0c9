// A fact derived again by a shorter road: its depth falls, and so do the
// depths of the facts derived from it.
#include <gtest/gtest.h>

#include <initializer_list>

#include "facts/data/premises.h"
#include "facts/reasons/reasons.h"
#include "facts/reasons/shortening.h"
#include "facts/stores/new_fact_report.h"
#include "resources/theorem_list.h"
#include "support/test_fact_kind.h"

namespace prover {
namespace {

using test_support::add_two_points;
using test_support::test_kind;
using test_support::two_points;

// Records of the test kind are made through add_two_points, and their heads are then edited
// directly, so each test sets depths, rules and premises by hand.
class ShorteningTest : public ::testing::Test {
 protected:

  // A stored fact with the given rule, premises (records of the test kind)
  // and depth.
  static int fact(int rule, std::initializer_list<int> premises, int depth) {
    // Each call joins point 1 to a fresh point from next_point, so every call makes a new record.
    // Adding the same two points again returns the existing record, which the first test relies
    // on.
    const int number = add_two_points(1, ++next_point, {}, 0).record;
    auto& head = two_points(number).head;
    for (int premise : premises) head.premises[head.premise_count++] = {test_kind, premise};
    head.rule = rule;
    head.depth = depth;
    return number;
  }
  static int depth(int record) { return two_points(record).head.depth; }

  test_support::test_kind_declared declared;
  // next_point is shared by all tests and never reset, so point numbers keep rising from one test
  // to the next.
  static inline int next_point = 1;
};

TEST_F(ShorteningTest, CitingFactsFallWithTheirPremise) {
  const int given = fact(resources::rule_none, {}, 1);
  const int deep = fact(resources::rule_circle_circumference, {}, 6);
  const int road = fact(resources::rule_circle_circumference, {given}, 2);
  const int f = fact(resources::rule_circle_circumference, {deep}, resources::rule_circle_circumference);
  const int g = fact(resources::rule_substitution, {f}, 6);
  const int h = fact(resources::rule_isosceles_base_angles, {f, given}, 6);
  const int k = fact(resources::rule_substitution, {f, deep}, 7);

  // F is derived again from the depth-2 fact.
  facts::reason_rec shorter;
  // F's new reason cites road at depth 2, so F falls to 2 + 1 = 3.
  facts::add_premise(test_kind, road, 0, 0, shorter.head);
  ASSERT_EQ(add_two_points(two_points(f).point1, two_points(f).point2, shorter, 0).record, f);
  EXPECT_EQ(depth(f), 3);
  // G and H fall with F to 3 + 1 = 4, since H's other premise, given, is only 1. K keeps 7 because
  // its other premise, deep, is still 6.
  EXPECT_EQ(depth(g), 4);
  EXPECT_EQ(depth(h), 4);
  EXPECT_EQ(depth(k), 7);
  EXPECT_EQ(depth(given), 1);
}

TEST_F(ShorteningTest, SubstitutionsOneDeeperFollowInTurn) {
  const int f = fact(resources::rule_circle_circumference, {}, 3);  // fell from 5
  const int g = fact(resources::rule_substitution, {f}, 6);
  const int next = fact(resources::rule_substitution, {g}, 7);
  const int not_next = fact(resources::rule_substitution, {f}, 8);
  const int other_rule = fact(resources::rule_isosceles_base_angles, {f}, 6);
  // F fell from 5 to 3. G, a substitution one deeper than F's old depth (6), falls to 4, and next,
  // one deeper than G, follows to 5. not_next at 8 keeps its depth, and so does other_rule at 6,
  // which has another rule.
  facts::shorten_dependent_derivations(test_kind, f, 3, 5);
  EXPECT_EQ(depth(g), 4);
  EXPECT_EQ(depth(next), 5);
  EXPECT_EQ(depth(not_next), 8);
  EXPECT_EQ(depth(other_rule), 6);
}

TEST_F(ShorteningTest, DepthThroughARenewedPremise) {
  const int given = fact(resources::rule_none, {}, 1);
  const int deep = fact(resources::rule_circle_circumference, {}, 6);
  const int f = fact(resources::rule_circle_circumference, {}, resources::rule_circle_circumference);
  facts::reason_head_rec renewed;
  renewed.depth = 2;

  facts::reason_head_rec with_given;
  with_given.premise_count = 2;
  with_given.premises[0] = {test_kind, given};
  with_given.premises[1] = {test_kind, f};
  with_given.depth = 6;
  // With F renewed at 2 and given at 1, the depth becomes max(1, 2) + 1 = 3 and the call reports a
  // change.
  EXPECT_TRUE(facts::lower_depth_through_premise(with_given, test_kind, f, renewed));
  EXPECT_EQ(with_given.depth, 3);

  facts::reason_head_rec with_deep = with_given;
  with_deep.premises[0] = {test_kind, deep};
  with_deep.depth = 7;
  // Deep at 6 still sets the depth at 6 + 1 = 7, so nothing falls and the call returns false.
  EXPECT_FALSE(facts::lower_depth_through_premise(with_deep, test_kind, f, renewed));
  EXPECT_EQ(with_deep.depth, 7);
}

TEST_F(ShorteningTest, EqualDepthNeverReplacesAReason) {
  const int premise = fact(resources::rule_circle_circumference, {}, 1);
  const int f = fact(resources::rule_parallel_alternate, {premise, premise + 100}, 2);
  facts::reason_head_rec fewer;
  fewer.premise_count = 1;
  fewer.premises[0] = {test_kind, premise};
  fewer.depth = 2;
  // A reason of equal depth 2 is refused even though it has fewer premises, so the stored two
  // premises and rule stay.
  EXPECT_EQ(facts::keep_shorter_reason(test_kind, f, fewer, two_points(f).head), 0);
  EXPECT_EQ(two_points(f).head.premise_count, 2);
  EXPECT_EQ(two_points(f).head.rule, resources::rule_parallel_alternate);
}

TEST_F(ShorteningTest, PairRecordsGiveWayToReasonsWithoutThem) {
  const int f = fact(resources::rule_aas, {}, 5);
  auto& stored = two_points(f).head;
  stored.premises[0] = {facts::kind_congruence_correspondences, 2};
  stored.premise_count = 1;

  facts::reason_head_rec through_pair;
  through_pair.premise_count = 1;
  through_pair.premises[0] = {facts::kind_similarity_correspondences, 1};
  through_pair.depth = 2;
  facts::reason_head_rec plain;
  plain.premise_count = 1;
  plain.premises[0] = {facts::kind_equal_segments, 4};
  plain.rule = resources::rule_sas;
  plain.depth = 3;

  // The plain reason replaces the premises and rule of the reason through a congruence
  // correspondence. The stored depth stays 5 although the plain reason's depth is 3, and the call
  // returns 0.
  EXPECT_EQ(facts::keep_shorter_reason(test_kind, f, plain, stored), 0);
  EXPECT_EQ(stored.premises[0], (facts::premise_rec{facts::kind_equal_segments, 4}));
  EXPECT_EQ(stored.rule, resources::rule_sas);
  EXPECT_EQ(stored.depth, 5) << "the depth stays";

  // A fresh reason through a pair record never replaces a plain one.
  EXPECT_EQ(facts::keep_shorter_reason(test_kind, f, through_pair, stored), 0);
  EXPECT_EQ(stored.premises[0], (facts::premise_rec{facts::kind_equal_segments, 4}));
}

}  // namespace
}  // namespace prover
