// The judgements of ratios, midpoints and proportions: their normal forms,
// what a stored fact or known lengths make of them, and that a test asks
// without storing or citing anything.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "arith/display_text.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/midpoint_judgement.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/stores/segment_stores.h"
#include "figure/data/registry.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "judgement_fixture.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

// A–D lie on `row` at x = 0, 10, 20, 30, and E, F on `other`, made after it, so `row` is the older
// line. The index of each segment kind is checked after every test.
class SegmentFactJudgementTest : public JudgementTest {
 protected:
  void TearDown() override {
    for (int kind : {facts::kind_segment_lengths, facts::kind_midpoints, facts::kind_equal_segments,
                     facts::kind_segment_ratios, facts::kind_proportional_segments})
      EXPECT_TRUE(test_support::index_is_sound(declared_fact_kind(kind)->index, true));
  }
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 0, 0);
    b = point("B", 10, 0);
    c = point("C", 20, 0);
    d = point("D", 30, 0);
    e = point("E", 0, 40);
    f = point("F", 10, 40);
    row = line({a, b, c, d});
    other = line({e, f});
  }
  // Stored with budget_store_only; returns the record number.
  static int given_length(int p, int q, const std::string& v) {
    return add_segment_length({p, q, v}, {}, budget_store_only).record;
  }
  static int given_ratio(int p, int q, int r, int s, const std::string& v) {
    return add_segment_ratio({p, q, r, s, v}, {}, budget_store_only).record;
  }
  // A ratio judged in a test: whether known, and v as it comes back.
  static bool asked(int p, int q, int r, int s, std::string& v, ratio_judgement_rec& out,
                    facts::reason_head_rec& reason) {
    // Test-only mode: the judgement answers from what is known without storing or citing.
    out.mode = position_test_only;
    return judge_segment_ratio(p, q, r, s, 0, 0, 0, 0, 0, 0, v, out, reason);
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, row = 0, other = 0;
};

// Segments on different lines, or apart on one line, keep or swap their order. Code 1 swaps them
// and inverts the value (3 becomes 1/3). Adjoining segments are rewritten as AB:BC with whole AC;
// for example, AC:BC = 3 gives AB = AC − BC = 2·BC, value 2, while AB:AC = 3 gives BC = AC − AB =
// −2·AC, value −3/2.
TEST_F(SegmentFactJudgementTest, RatioNormalFormsByHowTheSegmentsLie) {
  struct Case {
    const char* what;
    int p, q, r, s;
    int code;
    std::array<int, 4> points;
    const char* value;  // of the normal form, from v = 3
    std::array<int, 2> whole;
  };
  const Case cases[] = {
      {"AB:EF, the older line first", a, b, e, f, 0, {a, b, e, f}, "3", {0, 0}},
      {"EF:AB", e, f, a, b, 1, {a, b, e, f}, "1/3", {0, 0}},
      {"AB:CD apart", a, b, c, d, 0, {a, b, c, d}, "3", {0, 0}},
      {"CD:AB apart", c, d, a, b, 1, {a, b, c, d}, "1/3", {0, 0}},
      {"AB:BC", a, b, b, c, 3, {a, b, b, c}, "3", {a, c}},
      {"AC:BC", a, c, b, c, 4, {a, b, b, c}, "2", {a, c}},
      {"BC:AB", b, c, a, b, 5, {a, b, b, c}, "1/3", {a, c}},
      {"BC:AC", b, c, a, c, 6, {a, b, b, c}, "-2/3", {a, c}},
      {"AB:AC", a, b, a, c, 7, {a, b, b, c}, "-3/2", {a, c}},
      {"AC:AB", a, c, a, b, 8, {a, b, b, c}, "1/2", {a, c}},
  };
  for (const Case& k : cases) {
    ratio_judgement_rec out;
    out.mode = position_normal_form_only;
    std::string v = "3";
    facts::reason_head_rec reason;
    // Normal-form-only mode returns false and fills just the key.
    EXPECT_FALSE(judge_segment_ratio(k.p, k.q, k.r, k.s, 0, 0, 0, 0, 0, 0, v, out, reason, true)) << k.what;
    EXPECT_EQ(out.key.position_code, k.code) << k.what;
    EXPECT_EQ(out.key.points, k.points) << k.what;
    EXPECT_EQ(arith::value_to_display_text(out.key.value), k.value) << k.what;
    EXPECT_EQ(out.key.whole, k.whole) << k.what;
  }
  // The same segment twice: a segment to itself, of ratio 1.
  ratio_judgement_rec out;
  std::string v = "3";
  facts::reason_head_rec reason;
  // BA:AB is one segment twice: known at once, v rewritten to 1, and kind 0 because no stored fact
  // is used.
  EXPECT_TRUE(judge_segment_ratio(b, a, a, b, 0, 0, 0, 0, 0, 0, v, out, reason));
  EXPECT_EQ(v, "1");
  EXPECT_EQ(out.kind, 0);
}

TEST_F(SegmentFactJudgementTest, ATestAsksTheValueOfAStoredRatio) {
  const int stored = given_ratio(a, b, e, f, "3");
  ASSERT_EQ(stored, 1);
  // Asking EF's reverse against BA's reverse finds the same record with the value inverted.
  for (const auto& [p, q, r, s, value] : {std::tuple(a, b, e, f, "3"), std::tuple(f, e, b, a, "1/3")}) {
    ratio_judgement_rec out;
    std::string v;
    facts::reason_head_rec reason;
    EXPECT_TRUE(asked(p, q, r, s, v, out, reason));
    EXPECT_EQ(v, value);
    EXPECT_EQ(out.kind, facts::kind_segment_ratios);
    EXPECT_EQ(out.fact_number, stored);
    // A test cites nothing, so the reason stays empty.
    EXPECT_EQ(reason.premise_count, 0);
  }
  ratio_judgement_rec out;
  std::string v;
  facts::reason_head_rec reason;
  EXPECT_FALSE(asked(a, b, c, d, v, out, reason));
  EXPECT_EQ(out.fact_number, 0);
  // The failed test of AB:CD stored no ratio.
  EXPECT_EQ(figure::table_counts.segment_ratios_count, 1);
}

// Ratios only tested are answered from the stored ratios as they stand:
// after one is filed, after a level comes back, after another takes the
// number of one taken back, and after a point is taken out before them.
TEST_F(SegmentFactJudgementTest, TestedRatiosFollowTheStoredFacts) {
  // The record a test finds for the ratio, with its value; 0 and "" when
  // it is not stored.
  const auto stored = [](int p, int q, int r, int s) {
    ratio_judgement_rec out;
    std::string v;
    facts::reason_head_rec reason;
    out.mode = position_test_only;
    const bool known = judge_segment_ratio(p, q, r, s, 0, 0, 0, 0, 0, 0, v, out, reason);
    // Counts only answers found in a stored ratio, not those worked out from lengths.
    const bool from_ratio = known && out.kind == facts::kind_segment_ratios;
    return std::pair(from_ratio ? out.fact_number : 0, from_ratio ? v : std::string());
  };
  const int first = given_ratio(a, b, e, f, "3");
  EXPECT_EQ(stored(a, b, e, f), std::pair(first, std::string("3")));
  EXPECT_EQ(stored(c, d, e, f), std::pair(0, std::string()));

  // The ratio filed after this save belongs to the saved level and goes when the level is
  // restored.
  figure::save_layer(figure::first_aid_level);
  const int second = given_ratio(c, d, e, f, "5");
  EXPECT_EQ(stored(f, e, d, c), std::pair(second, std::string("1/5")));
  EXPECT_EQ(stored(a, b, e, f), std::pair(first, std::string("3")));

  figure::restore_layer(figure::first_aid_level);
  EXPECT_EQ(stored(c, d, e, f), std::pair(0, std::string()));
  const int third = given_ratio(a, c, e, f, "7");
  // The record freed by the restore is reused.
  EXPECT_EQ(third, second);  // the number of the fact taken back
  EXPECT_EQ(stored(c, d, e, f), std::pair(0, std::string()));
  EXPECT_EQ(stored(a, c, e, f), std::pair(third, std::string("7")));

  // A point taken out before H: the ratio naming H follows its new number.
  const int g = point("G", 50, 0), h = point("H", 60, 40);
  line({e, f, h});
  const int fourth = given_ratio(a, b, f, h, "2");
  EXPECT_EQ(stored(a, b, f, h), std::pair(fourth, std::string("2")));
  figure::delete_point(g, figure::tables_only, figure::take_point_off_lines);
  EXPECT_EQ(stored(a, b, f, g), std::pair(fourth, std::string("2")));
  EXPECT_EQ(stored(a, b, e, f), std::pair(first, std::string("3")));
}

TEST_F(SegmentFactJudgementTest, KnownLengthsGiveARatioWithoutStoringIt) {
  const int ab = given_length(a, b, "6");
  const int cd = given_length(c, d, "2");
  ratio_judgement_rec out;
  std::string v = "3";
  facts::reason_head_rec reason;
  // From AB = 6 and CD = 2: 6 / 2 = 3 is known, nothing is stored (fact number 0), and the reason
  // cites both lengths.
  EXPECT_TRUE(judge_segment_ratio(a, b, c, d, 0, 0, 0, 0, 0, 0, v, out, reason));
  EXPECT_EQ(out.kind, facts::kind_segment_lengths);
  EXPECT_EQ(out.fact_number, 0);
  EXPECT_EQ(reason.premise_count, 2);
  std::string asked_value;
  facts::reason_head_rec scratch;
  out.mode = position_test_only;
  // Asked the other way round, the value is 2 / 6 = 1/3, and the two length records are reported
  // in the output.
  EXPECT_TRUE(judge_segment_ratio(c, d, a, b, 0, 0, 0, 0, 0, 0, asked_value, out, scratch));
  EXPECT_EQ(asked_value, "1/3");
  EXPECT_EQ(out.length1, ab);
  EXPECT_EQ(out.length2, cd);
}

TEST_F(SegmentFactJudgementTest, MidpointNormalFormsAndWhatLengthsSay) {
  midpoint_judgement_rec out;
  facts::reason_head_rec reason;
  int m = 0;
  out.mode = position_test_only;
  EXPECT_FALSE(judge_midpoint(a, m, c, 0, 0, 0, 0, out, reason));  // nothing stored yet

  // Given as C, B, A; stored with ends ordered A, B, C.
  const store_result stored = add_midpoint({c, b, a}, {}, budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int number = stored.record;
  EXPECT_EQ(midpoints_table::live(number).ends, (std::array{a, b, c}));
  m = 0;
  out = {};
  out.mode = position_test_only;
  // With m = 0, the judgement fills in the stored midpoint B.
  EXPECT_TRUE(judge_midpoint(c, m, a, 0, 0, 0, 0, out, reason));
  EXPECT_EQ(m, b);
  EXPECT_EQ(out.fact_number, number);

  // E lies off the line of AB: nothing to store, and no in a test.
  m = e;
  out = {};
  // Outside a test, E off the line gives true with nothing to store; in a test the answer is no.
  EXPECT_TRUE(judge_midpoint(a, m, c, 0, 0, 0, 0, out, reason));
  out.mode = position_test_only;
  EXPECT_FALSE(judge_midpoint(a, m, c, 0, 0, 0, 0, out, reason));
}

TEST_F(SegmentFactJudgementTest, MidpointKnownFromLengths) {
  struct Case {
    const char* what;
    const char *half1, *half2, *whole;
    bool known;
  };
  const Case cases[] = {
      {"AB = BC = 3", "3", "3", "", true},
      {"AB = 3, AC = 6", "3", "", "6", true},
      {"BC = 3, AC = 6", "", "3", "6", true},
      {"AB = 3, AC = 5", "3", "", "5", false},
  };
  for (const Case& k : cases) {
    // Reset and rebuilt for each case, so lengths from earlier cases are gone.
    figure::reset_for_new_problem();
    SetUp();
    if (*k.half1) given_length(a, b, k.half1);
    if (*k.half2) given_length(b, c, k.half2);
    // For example, AB = 3 with AC = 6 makes B the midpoint, while AC = 5 does not.
    if (*k.whole) given_length(a, c, k.whole);
    midpoint_judgement_rec out;
    facts::reason_head_rec reason;
    int m = b;
    EXPECT_EQ(judge_midpoint(a, m, c, 0, 0, 0, 0, out, reason), k.known) << k.what;
    EXPECT_EQ(reason.premise_count, 0) << k.what;
  }
}

TEST_F(SegmentFactJudgementTest, WhileProvingAKnownHalfIsTheOtherHalf) {
  // While proving, a known AB = 3 gives false, and the judgement proposes BC = 3 as a length fact
  // whose reason cites AB's record.
  facts::state.prover_phase = 1;
  const int ab = given_length(a, b, "3");
  midpoint_judgement_rec out;
  facts::reason_head_rec reason;
  int m = b;
  EXPECT_FALSE(judge_midpoint(a, m, c, 0, 0, 0, 0, out, reason));
  EXPECT_EQ(out.kind, facts::kind_segment_lengths);
  EXPECT_EQ(out.key.ends[0], b);
  EXPECT_EQ(out.key.ends[1], c);
  EXPECT_EQ(out.value, "3");
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_segment_lengths, ab}));
  // Reset so that later tests judge outside the proving phase.
  facts::state.prover_phase = 0;
}

}  // namespace
}  // namespace facts::testing
