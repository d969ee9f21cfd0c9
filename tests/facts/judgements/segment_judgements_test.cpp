// Segments in normal form and how two segments on one line lie.
#include "facts/judgements/segment_judgements.h"

#include "facts/judgements/segment_relations.h"
#include "facts/judgement_fixture.h"
#include "figure/data/registry.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

// Puts A, B, C and D at x = 0, 10, 20 and 30 on one stored line, row, so any two segments among
// them lie on that line.
class SegmentJudgementTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 0, 0);
    b = point("B", 10, 0);
    c = point("C", 20, 0);
    d = point("D", 30, 0);
    row = line({a, b, c, d});
  }
  // The relation of segments pq and rs, their lines found.
  int relation(int p, int q, int r, int s, segment_pair_rec& out, int& code) {
    facts::reason_head_rec premises;
    int flag = 0;
    // Zero is passed for each of the six values after the points; the cases below show that the
    // lines and positions still come back filled from row.
    return segments_on_line_relation(p, q, r, s, 0, 0, 0, 0, 0, 0, out, code, premises, flag);
  }
  int a = 0, b = 0, c = 0, d = 0, row = 0;
};

TEST_F(SegmentJudgementTest, RelationCodesOnOneLine) {
  struct Case {
    const char* what;
    int p, q, r, s;
    int code;
    std::array<int, 4> out;
  };
  // Swapping the two segments moves the code (0 to 1, 3 to 5, 4 to 6, 7 to 8) but leaves out
  // unchanged; reversing each segment's ends, as in BA, DC, changes neither. out is the pair as
  // returned, e.g. AC, BC comes back as a, b, b, c with code 4.
  const Case cases[] = {
      {"AB, CD", a, b, c, d, 0, {a, b, c, d}}, {"CD, AB", c, d, a, b, 1, {a, b, c, d}},
      {"AB, BC", a, b, b, c, 3, {a, b, b, c}}, {"BC, AB", b, c, a, b, 5, {a, b, b, c}},
      {"AC, BC", a, c, b, c, 4, {a, b, b, c}}, {"BC, AC", b, c, a, c, 6, {a, b, b, c}},
      {"AB, AC", a, b, a, c, 7, {a, b, b, c}}, {"AC, AB", a, c, a, b, 8, {a, b, b, c}},
      {"BA, DC", b, a, d, c, 0, {a, b, c, d}},
  };
  for (const Case& k : cases) {
    segment_pair_rec out;
    int code = -1;
    EXPECT_EQ(relation(k.p, k.q, k.r, k.s, out, code), -1) << k.what;
    EXPECT_EQ(code, k.code) << k.what;
    EXPECT_EQ(out.points, k.out) << k.what;
    EXPECT_EQ(out.lines, (std::array{row, row})) << k.what;
    // Each returned position must equal that point's place in row's list of points.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(out.positions[i], figure::line_at(row).points_on.position_of(out.points[i])) << k.what;
  }
  segment_pair_rec out;
  int code = -1;
  // The same segment named both ways is answered 0 with code 2.
  EXPECT_EQ(relation(b, a, a, b, out, code), 0);
  EXPECT_EQ(code, 2);
}

TEST_F(SegmentJudgementTest, SegmentsOnDifferentLines) {
  const int e = point("E", 0, 40), f = point("F", 10, 40);
  const int other = line({e, f});
  segment_pair_rec out;
  int code = -1;
  // Each segment comes back with its ends in increasing order, and the pair reordered, giving a,
  // b, e, f on lines row then other.
  EXPECT_EQ(relation(f, e, b, a, out, code), 0);
  EXPECT_EQ(code, 1);  // the line of AB is the older
  EXPECT_EQ(out.points, (std::array{a, b, e, f}));
  EXPECT_EQ(out.lines, (std::array{row, other}));
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

// Adds two helpers: judge runs judge_equal_segments with the six unknowns zero and gathers every
// output into an answer, and store_length files a segment length unless one is already known.
class EqualSegmentsTest : public SegmentJudgementTest {
 protected:
  struct answer {
    int result = 0, record = 0, kind = 0, position = 0;
    equal_segments_layer_rec key;
    facts::reason_head_rec reason;
  };
  // position is forwarded as given and may be overwritten, so a caller can pass
  // position_test_only.
  static answer judge(int p, int q, int r, int s, int position = 0) {
    answer out;
    out.position = position;
    std::array<int, 3> positions{};
    int length1 = 0, length2 = 0;
    out.result = judge_equal_segments(p, q, r, s, 0, 0, 0, 0, 0, 0, out.record, out.position, positions, out.key,
                                      length1, length2, out.kind, out.reason);
    return out;
  }
  static int store_length(int p, int q, const std::string& value) {
    std::string text = value;
    int record = 0, position = 0;
    std::array<int, 3> positions{};
    segment_length_layer_rec key;
    // A nonzero result means a length for pq is already known; its record is returned and nothing
    // is stored, so asking "4" for EF later gives back the record that holds "3".
    if (judge_segment_length(p, q, 0, 0, 0, text, record, position, positions, key) != 0) return record;
    // Otherwise the key is filed at position and the three further positions the judge reported.
    return store<segment_lengths_traits>(key, {position, positions[0], positions[1], positions[2]});
  }
};

TEST_F(EqualSegmentsTest, KeysAndWhatTheFactRestsOn) {
  // AC = BD on one line comes back keyed as a, b, c, d with kind 14; since AC and BD share BC, the
  // fact stands for AB = CD.
  const answer overlapping = judge(a, c, b, d);
  EXPECT_EQ(overlapping.result, 0);
  EXPECT_EQ(overlapping.key.points, (std::array{a, b, c, d}));
  EXPECT_EQ(overlapping.kind, 14);

  // AB = BC, sharing B, is kind 9; with no midpoint stored the answer is 0 and no record.
  const answer adjacent = judge(a, b, b, c);
  EXPECT_EQ(adjacent.result, 0);
  EXPECT_EQ(adjacent.kind, 9);
  EXPECT_EQ(adjacent.record, 0);
  midpoint_layer_rec midpoint;
  midpoint.ends = {a, b, c};
  int q = 0;
  // With give_position, find writes to q the position at which the midpoint key is to be filed.
  midpoints_table::find(midpoint, 0, q, give_position);
  const int stored = store<midpoints_traits>(midpoint, {q, 0, 0});
  // Once B is stored as the midpoint of AC, BC = BA, named in another order, is answered -1 with
  // that midpoint's record.
  const answer known = judge(b, c, b, a);
  EXPECT_EQ(known.result, -1);
  EXPECT_EQ(known.kind, 9);
  EXPECT_EQ(known.record, stored);

  // AB inside AC, both from A, is answered -1 without a record, yet 0 in test-only mode.
  const answer nested = judge(a, b, a, c);
  EXPECT_EQ(nested.result, -1);
  EXPECT_EQ(nested.record, 0);
  EXPECT_EQ(judge(a, b, a, c, position_test_only).result, 0);
  // The same segment named twice gives kind 0.
  EXPECT_EQ(judge(a, b, b, a).kind, 0);
}

TEST_F(EqualSegmentsTest, EqualKnownLengths) {
  const int e = point("E", 0, 50), f = point("F", 30, 50), g = point("G", 0, 90), h = point("H", 30, 90);
  line({e, f});
  line({g, h});
  // EF and GH lie on different lines and both have length 3; EF is given as FE, ends reversed.
  const int ef = store_length(f, e, "3"), gh = store_length(g, h, "3");
  ASSERT_NE(ef * gh, 0);
  std::array<int, 3> positions{};
  // The answer and kind are the same for position 0 and -1; only with -1 are the two length
  // records given back as premises.
  for (int position : {0, -1}) {
    int record = 0, length1 = 0, length2 = 0, kind = 0, asked = position;
    equal_segments_layer_rec key;
    facts::reason_head_rec reason;
    EXPECT_EQ(judge_equal_segments(e, f, g, h, 0, 0, 0, 0, 0, 0, record, asked, positions, key, length1, length2, kind,
                                   reason),
              -1);
    // Kind 71 comes with length1 and length2 holding the two stored length records.
    EXPECT_EQ(kind, 71);
    EXPECT_EQ(std::pair(length1, length2), std::pair(ef, gh));
    EXPECT_EQ(reason.premise_count, position < 0 ? 2 : 0) << position;
  }
  EXPECT_EQ(store_length(e, f, "4"), ef);  // a known length is found, whatever value is asked
}

TEST_F(EqualSegmentsTest, StoredPairsFoundWhateverTheOrder) {
  const int e = point("E", 0, 50), f = point("F", 30, 50);
  line({e, f});
  // FE = BA is not stored yet; the call below judges it again to get the key and the positions it
  // is then filed at.
  const answer fresh = judge(f, e, b, a);
  ASSERT_EQ(fresh.result, 0);
  std::array<int, 3> positions{};
  int record = 0, length1 = 0, length2 = 0, kind = 0, position = 0;
  equal_segments_layer_rec key;
  facts::reason_head_rec reason;
  judge_equal_segments(f, e, b, a, 0, 0, 0, 0, 0, 0, record, position, positions, key, length1, length2, kind, reason);
  const int stored = store<equal_segments_traits>(key, {position, positions[0], positions[1], positions[2]});
  EXPECT_TRUE(test_support::index_is_sound(equal_segments_table::kind.index));
  // Each naming, with the segments swapped or their ends reversed, finds the same stored record.
  for (auto [p, q, r, s] : {std::tuple(a, b, e, f), std::tuple(e, f, b, a), std::tuple(f, e, a, b)}) {
    const answer found = judge(p, q, r, s, position_test_only);
    EXPECT_EQ(found.result, -1);
    EXPECT_EQ(found.record, stored);
  }
}

// Pairs only tested are answered from the stored facts as they stand: after
// a fact is filed, after a level comes back, and after another fact takes
// the number of one taken back.
TEST_F(EqualSegmentsTest, TestedPairsFollowTheStoredFacts) {
  const int e = point("E", 0, 50), f = point("F", 30, 50);
  line({e, f});
  struct judged {
    equal_segments_layer_rec key;
    std::array<int, facts::sort_slot_capacity> after{};
  };
  // Keeps the key with the four filing positions, so a fact can be judged at one time and filed at
  // another.
  const auto judge_to_file = [](int p, int q, int r, int s) {
    judged out;
    std::array<int, 3> positions{};
    int record = 0, length1 = 0, length2 = 0, kind = 0, position = 0;
    facts::reason_head_rec reason;
    judge_equal_segments(p, q, r, s, 0, 0, 0, 0, 0, 0, record, position, positions, out.key, length1, length2, kind,
                         reason);
    out.after = {position, positions[0], positions[1], positions[2]};
    return out;
  };
  const auto file = [](const judged& j) { return store<equal_segments_traits>(j.key, j.after); };
  // Each query also checks that equal_segments_hold and a test-only judge agree; the record is
  // returned on -1, 0 otherwise.
  const auto held = [](int p, int q, int r, int s) {
    int record = 0, length1 = 0, length2 = 0, kind = 0;
    const int result = equal_segments_hold(p, q, r, s, 0, 0, 0, 0, 0, 0, record, length1, length2, kind);
    EXPECT_EQ(result, judge(p, q, r, s, position_test_only).result);
    return result == -1 ? record : 0;
  };
  const int ab = file(judge_to_file(a, b, e, f));
  EXPECT_EQ(held(f, e, b, a), ab);
  // CD = EF is not stored yet, so nothing is held.
  EXPECT_EQ(held(c, d, e, f), 0);
  // Judged now, filed once the level came back: nothing is asked between.
  const judged later = judge_to_file(b, c, e, f);

  // Facts filed after this save are taken back by restore_layer with the same level.
  figure::save_layer(figure::first_aid_level);
  const int cd = file(judge_to_file(d, c, e, f));
  // Inside the level both the new CD = EF and the earlier AB = EF are held.
  EXPECT_EQ(held(c, d, f, e), cd);
  EXPECT_EQ(held(a, b, e, f), ab);

  figure::restore_layer(figure::first_aid_level);
  const int bc = file(later);
  EXPECT_EQ(bc, cd);  // the number of the fact taken back
  // CD = EF went with the level, so it is no longer held, while BC = EF, filed under its number,
  // is found named as EF, CB.
  EXPECT_EQ(held(c, d, e, f), 0);
  EXPECT_EQ(held(e, f, c, b), bc);
  EXPECT_EQ(held(a, b, e, f), ab);
  EXPECT_TRUE(test_support::index_is_sound(equal_segments_table::kind.index));
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

TEST_F(SegmentJudgementTest, KnownRelationsAsTwoSegmentSums) {
  // Positions come from row's list of points, as segment_pair_relation expects of the caller.
  const auto relation_of = [this](int p, int q, int r, int s, facts::reason_head_rec& reason,
                                  segment_sum_layer_rec& sum) {
    const auto& list = figure::line_at(row).points_on;
    return segment_pair_relation(p, q, r, s, list.position_of(p), list.position_of(q), list.position_of(r),
                                 list.position_of(s), row, row, reason, sum);
  };
  facts::reason_head_rec reason;
  segment_sum_layer_rec sum;
  // No stored fact relates AB and CD: the result is 0 and no premise is added.
  EXPECT_EQ(relation_of(a, b, c, d, reason, sum), 0);
  EXPECT_EQ(reason.premise_count, 0);

  segment_ratio_layer_rec ratio;
  ratio.points = {a, b, c, d};
  ratio.positions = {1, 2, 3, 4};
  ratio.lines = {row, row};
  ratio.value = "2";
  // With AB/CD = 2 stored, the relation becomes the sum 1·AB − 2·CD = 0, and the ratio record is
  // cited as premise kind 7.
  const int stored = store<segment_ratios_traits>(ratio, {});
  EXPECT_EQ(relation_of(a, b, c, d, reason, sum), 1);
  EXPECT_EQ(sum.coefficients, (std::array<std::string, 2>{"1", "-2"}));
  EXPECT_EQ(sum.value, "0");
  EXPECT_EQ(sum.points, (std::array{a, b, c, d}));
  EXPECT_EQ(reason.premise_count, 1);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{7, stored}));

  // Adjacent segments: known only through a midpoint.
  facts::reason_head_rec other;
  // AB and BC, sharing B, are related only once B is stored as the midpoint of AC; then AB − BC =
  // 0 cites that midpoint as premise kind 9.
  EXPECT_EQ(relation_of(a, b, b, c, other, sum), 0);
  midpoint_layer_rec midpoint;
  midpoint.ends = {a, b, c};
  midpoint.positions = {1, 2, 3};
  midpoint.line = row;
  const int middle = store<midpoints_traits>(midpoint, {});
  EXPECT_EQ(relation_of(a, b, b, c, other, sum), 1);
  EXPECT_EQ(sum.coefficients, (std::array<std::string, 2>{"1", "-1"}));
  EXPECT_EQ(other.premises[0], (facts::premise_rec{9, middle}));
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

TEST_F(SegmentJudgementTest, SegmentsTakingPartInStoredFacts) {
  const int e = point("E", 0, 40), f = point("F", 10, 40);
  // With nothing stored, AC takes part in no fact.
  EXPECT_EQ(segment_has_known_relation(a, c), 0);
  midpoint_layer_rec midpoint;
  midpoint.ends = {a, b, c};
  store<midpoints_traits>(midpoint, {});
  equal_segments_layer_rec equal;
  equal.points = {c, d, e, f};
  store<equal_segments_traits>(equal, {});
  // Ends in either order: CA, BA and CB come from the midpoint fact on A, B, C, while FE and DC
  // come from the equal segments CD = EF.
  for (auto [p, q] : {std::pair(c, a), std::pair(b, a), std::pair(c, b), std::pair(f, e), std::pair(d, c)})
    EXPECT_EQ(segment_has_known_relation(p, q), -1) << p << q;
  // AD and BD appear in neither stored fact.
  EXPECT_EQ(segment_has_known_relation(a, d), 0);
  EXPECT_EQ(segment_has_known_relation(b, d), 0);
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

TEST_F(SegmentJudgementTest, MidpointsAndRatiosAlongTheLine) {
  midpoint_layer_rec midpoint;
  midpoint.ends = {a, b, c};
  midpoint.positions = {1, 2, 3};
  midpoint.line = row;
  int q = 0;
  // Orders 0, 1 and 2 each give a position from find; the three together are where the midpoint
  // key is filed.
  midpoints_table::find(midpoint, 0, q, give_position);
  std::array<int, 3> after{q};
  for (int order : {1, 2}) midpoints_table::find(midpoint, order, after[order], give_position);
  const int stored = store<midpoints_traits>(midpoint, {after[0], after[1], after[2]});

  struct Case {
    int a, m, b;
    int found;
  };
  // A zero marks the point to find: given both ends, either way round, B is found, given one end
  // and B the other end is found, and A with D finds nothing.
  for (const Case& k : {Case{a, 0, c, b}, Case{c, 0, a, b}, Case{c, b, 0, a}, Case{a, b, 0, c}, Case{a, 0, d, 0}}) {
    int pa = 0, pm = 0, pb = 0, line = 0, record = -1;
    EXPECT_EQ(find_midpoint(k.a, k.m, k.b, pa, pm, pb, line, record), k.found) << k.a << k.m << k.b;
    // record starts at -1 and is set to the stored midpoint on success and to 0 on failure.
    EXPECT_EQ(record, k.found ? stored : 0);
  }

  segment_ratio_layer_rec ratio;
  ratio.points = {a, b, b, d};
  ratio.lines = {row, row};
  ratio.value = "1/2";
  store<segment_ratios_traits>(ratio, {});
  struct Known {
    int p, q, c, d;
    int result;
  };
  // Besides the midpoint of AC, the ratio AB/BD = 1/2 is now stored on row; the cases record for
  // which pair p, q and numbers c, d segment_ratio_on_line_known answers -1, e.g. AD with 2, 4 but
  // not with 1, 3.
  for (const Known& k : {Known{a, c, 1, 1, -1}, Known{c, a, 1, 1, -1}, Known{b, d, 1, 1, 0}, Known{a, d, 2, 4, -1},
                         Known{d, a, 2, 1, -1}, Known{a, d, 1, 3, 0}, Known{a, d, 0, 0, -1}, Known{a, d, 0, 2, 0}})
    EXPECT_EQ(segment_ratio_on_line_known(k.p, k.q, k.c, k.d), k.result) << k.p << k.q << k.c << k.d;
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

TEST_F(SegmentJudgementTest, DoubleSegmentSumsWhateverTheOrder) {
  std::array<int, 6> key{};
  int record = 0;
  // Nothing is stored, so the sum is not found, but key comes back normalised: the points ordered
  // a, b, c, d and the two numbers swapped with the segments, 2, 1 becoming 1, 2.
  EXPECT_FALSE(find_double_segment_sum(d, c, b, a, 2, 1, key, record));
  EXPECT_EQ(key, (std::array{a, b, c, d, 1, 2}));
  EXPECT_EQ(record, 0);
  // A record is made by hand: the count is raised and the table grown so the index exists, then
  // its first layer takes the normalised key.
  const int stored = ++figure::table_counts.double_segment_sums_count;
  segment_facts.double_segment_sums.resize(stored + 1);
  segment_facts.double_segment_sums[stored].layers[0].points = key;
  // Named as BA then CD with 1, 2, the same sum gives record stored, while the return value is
  // still false.
  EXPECT_FALSE(find_double_segment_sum(b, a, c, d, 1, 2, key, record));
  EXPECT_EQ(record, stored);
}

}  // namespace
}  // namespace facts::testing
