// Judging facts about lines and point sets: keys whatever the argument
// order, merged lines, test-only questions, insertion positions that keep
// the sorted orders sound.
#include "facts/judgements/line_judgements.h"
#include "facts/lines/related_line_meeting.h"

#include "facts/data/line_fact_tables.h"
#include "facts/judgements/convex_order.h"
#include "facts/lines/line_merges.h"
#include "figure/circles.h"
#include "figure/intersections.h"
#include "facts/judgement_fixture.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

class LineJudgementTest : public JudgementTest {
 protected:
  // Judges lines a, b parallel for storing and files the pair when new.
  static int store_parallel(int a, int b) {
    // judge_parallel returns nonzero both when the pair is found, with record set, and when it is
    // refused, with record 0, so either way that record is the answer.
    int record = 0, position = 0, position1 = 0, l1 = 0, l2 = 0;
    if (judge_parallel(a, b, record, position, position1, l1, l2)) return record;
    parallel_lines_layer_rec key;
    key.lines = {l1, l2};
    // On a miss, l1 and l2 already hold the ordered key and the two positions say where it belongs
    // in the sorted orders.
    return store<parallel_lines_traits>(key, {position, position1});
  }
  static void merge(int low, int high, int merged) {
    // The merge log is numbered from 1, so the vector is grown to entry + 1 to keep index entry
    // valid.
    const int entry = ++figure::table_counts.line_merges_count;
    line_merges.resize(entry + 1);
    auto& log = line_merges[entry].layers[0];
    log.line_low = low;
    log.line_high = high;
    log.merged_line = merged;
  }
};

TEST_F(LineJudgementTest, ParallelKeysWhateverTheOrder) {
  // Nine bare line records, so that line numbers 1 to 9 exist for the keys below.
  for (int l = 1; l <= 9; ++l) figure::append_line_record();
  // Arguments 5, 2 are filed under the ascending key {2, 5}, which is why the reversed call below
  // finds the same record.
  const int stored = store_parallel(5, 2);
  ASSERT_NE(stored, 0);
  EXPECT_EQ(line_facts.parallel_lines[stored].layers[0].lines, (std::array{2, 5}));
  EXPECT_EQ(store_parallel(2, 5), stored);
  // More pairs in mixed order, so the index check runs over several inserts, not one.
  for (auto [a, b] : {std::pair(6, 1), std::pair(3, 8), std::pair(9, 4), std::pair(1, 3)}) store_parallel(a, b);
  EXPECT_TRUE(test_support::index_is_sound(parallel_lines_table::kind.index));

  int record = 7, position = 0, position1 = 0, l1 = 0, l2 = 0;
  // One line twice is refused: -1, with the preset record 7 cleared to 0.
  EXPECT_EQ(judge_parallel(3, 3, record, position, position1, l1, l2), -1);
  EXPECT_EQ(record, 0);

  merge(4, 7, 9);
  record = 0;
  EXPECT_EQ(judge_parallel(4, 2, record, position, position1, l1, l2), 0);
  EXPECT_EQ(std::pair(l1, l2), std::pair(2, 9));
  const int merged = store_parallel(2, 9);
  EXPECT_EQ(judge_parallel(7, 2, record, position, position1, l1, l2), -1);
  EXPECT_EQ(record, merged);

  // A test-only miss writes no position.
  position = position_test_only;
  position1 = 77;
  EXPECT_EQ(judge_parallel(5, 6, record, position, position1, l1, l2), 0);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(position, position_test_only);
  EXPECT_EQ(position1, 77);

  // The stored fact's sort positions.
  position = position_store_unindexed;
  // With position_store_unindexed, a hit is expected to put the found record into position, and
  // the row after that index is expected to hold stored in its first sort slot.
  EXPECT_EQ(judge_parallel(5, 2, record, position, position1, l1, l2), -1);
  EXPECT_EQ(line_facts.parallel_lines[position + 1].layers[0].head.sort_slots[0], stored);
  EXPECT_EQ(record, position);
}

TEST_F(LineJudgementTest, PerpendicularOrderedByTurningSense) {
  // F shares the y of O and E, so the lines across and along have one direction, while up is
  // vertical through O.
  const int o = point("O", 100, 100), e = point("E", 200, 100), n = point("N", 100, 0), f = point("F", 300, 100);
  const int across = line({o, e}), up = line({o, n}), along = line({e, f});
  int record = 0, position = 0, position1 = 0, l1 = 0, l2 = 0;
  EXPECT_EQ(judge_perpendicular(across, up, record, position, position1, l1, l2), 0);
  const std::pair key(l1, l2);
  // Swapping the two lines gives the same key, so a fact is stored once whichever order it arrives
  // in.
  EXPECT_EQ(judge_perpendicular(up, across, record, position, position1, l1, l2), 0);
  EXPECT_EQ(std::pair(l1, l2), key);
  perpendicular_lines_layer_rec data;
  data.lines = {l1, l2};
  data.foot = o;
  const int stored = store<perpendicular_lines_traits>(data, {position, position1});
  EXPECT_EQ(lines_known_perpendicular(across, up, record), -1);
  EXPECT_EQ(record, stored);

  // Lines drawn parallel: refused when storing, not known when asked.
  position = 0;
  // position 0 means storing; lines of one direction cannot be perpendicular, so the call refuses,
  // and a question about them answers 0.
  EXPECT_EQ(judge_perpendicular(across, along, record, position, position1, l1, l2), -1);
  EXPECT_EQ(lines_known_perpendicular(across, along, record), 0);
  EXPECT_EQ(lines_known_perpendicular(across, across, record), 0);
}

TEST_F(LineJudgementTest, CollinearPointsAscending) {
  for (int i = 0; i < 9; ++i) point(std::string(1, char('A' + i)), 10 * i, 0);
  facts::reason_head_rec reason;
  int record = 9, position = 0, line = 0, p1 = 0, p2 = 0, p3 = 0;
  std::array<int, 2> positions{};
  // A repeated point is refused before any key is built.
  EXPECT_EQ(judge_collinear_points(5, 2, 5, record, position, positions, line, reason, p1, p2, p3), -1);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(p1, 0);  // no key built: nothing looked up

  // The three points come back ascending, 2, 5, 9, whatever order they were passed in.
  EXPECT_EQ(judge_collinear_points(9, 2, 5, record, position, positions, line, reason, p1, p2, p3), 0);
  EXPECT_EQ(std::tuple(p1, p2, p3), std::tuple(2, 5, 9));
  collinear_points_layer_rec data;
  data.fact_points = {p1, p2, p3};
  data.line = 4;
  const int stored = store<collinear_points_traits>(data, {position, positions[0], positions[1]});
  position = position_test_only;
  // A test-only question in another order finds the stored fact and also reports the line it was
  // stored with.
  EXPECT_EQ(judge_collinear_points(5, 9, 2, record, position, positions, line, reason, p1, p2, p3), -1);
  EXPECT_EQ(record, stored);
  EXPECT_EQ(line, 4);

  // A point kept out of facts is never collinear.
  figure::point_at(3).exclusion = 2;
  EXPECT_EQ(judge_collinear_points(1, 3, 4, record, position, positions, line, reason, p1, p2, p3), 0);
}

TEST_F(LineJudgementTest, CollinearKeepsAFullReasonAndClearsAGivenOne) {
  for (int i = 0; i < 3; ++i) point(std::string(1, char('A' + i)), 10 * i, 0);
  int record = 0, position = position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
  std::array<int, 2> positions{};
  // Each pair gives a premise count going in and the count expected after the call: 8 and 7 are
  // kept, 9 is reset to 0.
  for (auto [count, left] : {std::pair(8, 8), std::pair(9, 0), std::pair(7, 7)}) {
    facts::reason_head_rec reason;
    reason.premise_count = count;
    judge_collinear_points(1, 2, 3, record, position, positions, line, reason, p1, p2, p3);
    EXPECT_EQ(reason.premise_count, left) << count;
  }
}

TEST_F(LineJudgementTest, PointQuadruplesAsClosedSequences) {
  std::array<int, 4> key{}, slots{};
  int record = 0;
  // The key starts at the smallest point, 3, and reads the cycle 7 3 9 5 backwards, giving 3 7 5
  // 9; the reversed and rotated 5 9 3 7 gives the same key.
  EXPECT_EQ(judge_point_quadruple({7, 3, 9, 5}, record, key, slots), 0);
  EXPECT_EQ(key, (std::array{3, 7, 5, 9}));
  EXPECT_EQ(judge_point_quadruple({5, 9, 3, 7}, record, key, slots), 0);
  EXPECT_EQ(key, (std::array{3, 7, 5, 9}));
}

TEST_F(LineJudgementTest, ConvexOrderOfFourPoints) {
  const int a = point("A", 150, 100), b = point("B", 100, 50), c = point("C", 50, 100), d = point("D", 100, 150);
  int p1 = c, p2 = a, p3 = d, p4 = b;
  // The four points lie round a convex shape, so -1 comes back with them reordered round it from
  // A: A, D, C, B.
  EXPECT_EQ(order_convex_quadruple(p1, p2, p3, p4), -1);
  EXPECT_EQ(std::tuple(p1, p2, p3, p4), std::tuple(a, d, c, b));

  figure::point_at(d).y = 90;  // D inside the triangle ABC
  p1 = c, p2 = a, p3 = d, p4 = b;
  // With D inside the triangle there is no convex order, so 0 comes back and the points stay as
  // given.
  EXPECT_EQ(order_convex_quadruple(p1, p2, p3, p4), 0);
  EXPECT_EQ(std::tuple(p1, p2, p3, p4), std::tuple(c, a, d, b));
  // A repeated point also gives 0.
  p1 = a, p2 = b, p3 = a, p4 = c;
  EXPECT_EQ(order_convex_quadruple(p1, p2, p3, p4), 0);
}

// The construction of a parallel or perpendicular through a point asks the
// judgements: a stored parallel gives the point already on the other line.
TEST_F(LineJudgementTest, MeetingLineUsesAStoredParallel) {
  // AB is horizontal at y 10; EF is vertical at x 70 and passes through X; the parallel to AB
  // through P is y 60, so it meets EF at (70, 60).
  const int a = point("A", 10, 10), b = point("B", 110, 10), p = point("P", 30, 60), x = point("X", 70, 60);
  const int e = point("E", 70, 20), f = point("F", 70, 110);
  const int ab = line({a, b}), ef = line({e, x, f});
  figure::exact_place out{};
  EXPECT_EQ(facts::meet_parallel_or_perpendicular_with_line(p, true, ab, ef, out), -1);
  EXPECT_EQ(out, (figure::exact_place{70, 60}));

  const int px = line({p, x});
  // Once PX is stored parallel to AB, the call answers 0 and gives X's place, (70, 60).
  store_parallel(px, ab);
  out = {};
  EXPECT_EQ(facts::meet_parallel_or_perpendicular_with_line(p, true, ab, ef, out), 0);
  EXPECT_EQ(out, (figure::exact_place{70, 60}));
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

// Line 6 holds points 4, 8 and 9 in this order.
class TangentTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    for (int i = 1; i <= 9; ++i) point(std::string(1, char('A' + i - 1)), 10 * i, 0);
    for (int l = 1; l <= 5; ++l) figure::append_line_record();
    tangent_line = line({4, 8, 9});
  }
  int judge(int t1, int c1, int t2, int c2, tangent_layer_rec& key, int& record) {
    facts::reason_head_rec reason;
    // The reason cites one premise; the extended record below is expected to carry that count of
    // 1.
    reason.premise_count = 1;
    reason.premises[0] = {facts::kind_parallel_lines, 3};
    return judge_tangent(tangent_line, t1, c1, t2, c2, key, record, reason);
  }
  static int store_tangent(const tangent_layer_rec& key) {
    // The tangent table is numbered from 1, so it is grown to record + 1.
    const int record = ++figure::table_counts.tangents_count;
    segment_facts.tangents.resize(record + 1);
    segment_facts.tangents[record].layers[0] = key;
    return record;
  }
  int tangent_line = 0;
};

TEST_F(TangentTest, OneCircleGrowsIntoACommonTangent) {
  ASSERT_EQ(tangent_line, 6);
  tangent_layer_rec key;
  int record = 0;
  EXPECT_EQ(judge(4, 2, 0, 0, key, record), tangent_not_known);
  EXPECT_EQ(key.touch_points, (std::array{4, 0}));
  EXPECT_EQ(key.touch_positions, (std::array{1, 0}));
  const int stored = store_tangent(key);

  // Adding circle 5 at point 8 grows the stored record in place, with touch positions 1 and 2 in
  // their order along the line.
  EXPECT_EQ(judge(4, 2, 8, 5, key, record), tangent_extended);
  EXPECT_EQ(record, stored);
  const auto& grown = segment_facts.tangents[stored].layers[0];
  EXPECT_EQ(grown.circles, (std::array{2, 5}));
  EXPECT_EQ(grown.touch_points, (std::array{4, 8}));
  EXPECT_EQ(grown.touch_positions, (std::array{1, 2}));
  EXPECT_EQ(grown.head.premise_count, 1);

  const tangent_layer_rec before = grown;
  record = 0;
  // Circles 2 and 7 at 8 and 9 are a different pair, so they are not known and the stored record
  // is left as it was.
  EXPECT_EQ(judge(9, 7, 8, 2, key, record), tangent_not_known);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(segment_facts.tangents[stored].layers[0], before);  // its tangency to 5 kept
  EXPECT_EQ(key.touch_points, (std::array{8, 9}));  // in their order along the line
  EXPECT_EQ(key.circles, (std::array{2, 7}));

  // The known pair is found in either order, and so is one of its circles alone.
  EXPECT_EQ(judge(8, 5, 4, 2, key, record), tangent_known);
  EXPECT_EQ(judge(8, 5, 0, 0, key, record), tangent_known);
  EXPECT_EQ(record, stored);
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

// A, B, C on one line, B the midpoint; a circle about B through A and C.
class DiameterTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    // A, B, C on the line y = 100, with B halfway; D straight above B.
    a = point("A", 0, 100);
    b = point("B", 50, 100);
    c = point("C", 100, 100);
    d = point("D", 50, 50);
    row = line({a, b, c});
  }
  int a = 0, b = 0, c = 0, d = 0, row = 0;
};

TEST_F(DiameterTest, PerpendicularBisectorKeyAlongTheLine) {
  int record = 0, position = 0, position1 = 0;
  perpendicular_bisector_layer_rec key;
  // The ends come back ordered along the line, A then C, with their positions 1, 2 and 3 on it.
  EXPECT_EQ(judge_perpendicular_bisector(c, b, a, d, record, position, position1, key), 0);
  EXPECT_EQ(std::tuple(key.end1, key.foot, key.end2, key.point, key.line), std::tuple(a, b, c, d, row));
  EXPECT_EQ(key.positions, (std::array{1, 2, 3}));
  const int stored = store<perpendicular_bisectors_traits>(key, {position, position1});
  EXPECT_EQ(judge_perpendicular_bisector(a, b, c, d, record, position, position1, key), -1);
  EXPECT_EQ(record, stored);
}

TEST_F(DiameterTest, CircleOnADiameterOnlyThroughAStoredCollinearity) {
  const int circle = figure::find_or_add_circle_by_centre(b, a, 0);
  ASSERT_NE(circle, 0);
  // C is put on the circle about B through A, so only the missing collinearity fact keeps the next
  // call at 0.
  figure::circle_at(circle).points_on.append(c);
  EXPECT_EQ(circle_with_diameter(a, b, c), 0);
  int record = 0, position = 0, line = 0, p1 = 0, p2 = 0, p3 = 0;
  std::array<int, 2> positions{};
  facts::reason_head_rec reason;
  judge_collinear_points(a, b, c, record, position, positions, line, reason, p1, p2, p3);
  collinear_points_layer_rec data;
  data.fact_points = {p1, p2, p3};
  store<collinear_points_traits>(data, {position, positions[0], positions[1]});
  // With A B C stored as collinear, the circle is found for either order of the ends.
  EXPECT_EQ(circle_with_diameter(a, b, c), circle);
  EXPECT_EQ(circle_with_diameter(c, b, a), circle);
  figure::circle_at(circle).points_on = {};
  figure::circle_at(circle).points_on.append(a);
  EXPECT_EQ(circle_with_diameter(a, b, c), 0);  // C not on it
}

}  // namespace
}  // namespace facts::testing
