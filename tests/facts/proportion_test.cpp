// Proportions of segments: one normal form for every way of writing one,
// the judgement's cases of known ratios, and the store that keeps a
// proportion or the ratios that follow from it.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/tables/proportion_records.h"
#include "facts/tables/segment_candidates.h"
#include "facts/stores/segment_stores.h"
#include "figure/data/registry.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/fractions.h"
#include "judgement_fixture.h"
#include "platform/platform.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

using points8 = std::array<int, 8>;

std::string last_report() {
  const std::string text = platform::status_text(1);
  const std::string mark = "新增信息:";
  const auto at = text.find(mark);
  // mark.size() counts the marker's bytes, so the substring starts just past the marker's last
  // character.
  return at == std::string::npos ? std::string() : text.substr(at + mark.size());
}

// Base fixture for the proportion tests. After each test it checks both the proportional-segments
// index and the segment-ratios index. Its helpers store ratios, lengths and proportions with no
// reason, using the store-only budget by default.
class ProportionTest : public JudgementTest {
 protected:
  void TearDown() override {
    // TearDown runs after every test body, so a test that leaves either index unsound fails here
    // even when all its own expectations passed.
    EXPECT_TRUE(test_support::index_is_sound(proportional_segments_table::kind.index));
    EXPECT_TRUE(test_support::index_is_sound(segment_ratios_table::kind.index));
  }
  // Stores the ratio PQ : RS = v and returns only its record number; the result flag is dropped,
  // so a refused store reads as whatever record the store hands back.
  static int ratio(int p, int q, int r, int s, const std::string& v) {
    return add_segment_ratio({p, q, r, s, v}, {}, budget_store_only).record;
  }
  static int length(int p, int q, const std::string& v) {
    return add_segment_length({p, q, v}, {}, budget_store_only).record;
  }
  using outcome = store_result;
  static outcome proportion(const points8& p, int product_form = 0, int budget = budget_store_only) {
    return add_proportional_segments({.points = p, .product_form = product_form}, {}, budget);
  }
};

// A, B, C on the first line and D, E, F on the second, each in this order.
class TwoLineProportionTest : public ProportionTest {
 protected:
  // The first line is y = 0 with A, B, C at x = 0, 10, 30, so AB = 10 and BC = 20. The second is y
  // = 50 with D, E, F at x = 0, 20, 60, so DE = 20 and EF = 40. In the drawing, AB : BC = DE : EF
  // = 1 : 2.
  void SetUp() override {
    ProportionTest::SetUp();
    A = point("A", 0, 0);
    B = point("B", 10, 0);
    C = point("C", 30, 0);
    D = point("D", 0, 50);
    E = point("E", 20, 50);
    F = point("F", 60, 50);
    first = line({A, B, C});
    second = line({D, E, F});
  }
  // Builds the key of p with empty position and line arrays and the last flag true, the same call
  // the one-line test makes directly.
  proportion_layer_rec normal_form(const points8& p) const {
    return proportion_key(p, {}, {}, true);
  }
  // Point and line numbers are filled in by SetUp; they stay 0 until then.
  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, first = 0, second = 0;
};

TEST_F(TwoLineProportionTest, EveryArrangementOfAProportionHasOneNormalForm) {
  // The eight are AB:BC = DE:EF, then both ratios inverted, the two sides swapped, and both of
  // those together. The next four are the alternated form AB:DE = BC:EF and the same three
  // variants of it.
  const points8 arrangements[] = {
      {A, B, B, C, D, E, E, F}, {B, C, A, B, E, F, D, E}, {D, E, E, F, A, B, B, C}, {E, F, D, E, B, C, A, B},
      {A, B, D, E, B, C, E, F}, {D, E, A, B, E, F, B, C}, {B, C, E, F, A, B, D, E}, {E, F, B, C, D, E, A, B},
  };
  const proportion_layer_rec expected = normal_form(arrangements[0]);
  EXPECT_EQ(expected.position_codes, (std::array{3, 3}));
  // Whatever the arrangement, slots 8 to 11 of ends hold the two whole segments AC and DF, first
  // line first.
  EXPECT_EQ((std::array{expected.ends[8], expected.ends[9], expected.ends[10], expected.ends[11]}),
            (std::array{A, C, D, F}));
  // lines[4] and lines[5] name the two carrier lines in numbering order, first then second.
  EXPECT_EQ((std::array{expected.lines[4], expected.lines[5]}), (std::array{first, second}));
  for (const points8& p : arrangements) {
    const proportion_layer_rec key = normal_form(p);
    // Every field of the key that the stores compare is checked for each arrangement, not just the
    // ends.
    EXPECT_EQ(key.ends, expected.ends);
    EXPECT_EQ(key.positions, expected.positions);
    EXPECT_EQ(key.position_codes, expected.position_codes);
    EXPECT_EQ(key.lines, expected.lines);
  }
}

TEST_F(TwoLineProportionTest, ASecondRatioTurnedOverHasItsSegmentsExchanged) {
  // AB : BC = EF : DE, whose second ratio runs against the order of D, E, F on their line.
  const proportion_layer_rec key = normal_form({A, B, B, C, E, F, D, E});
  EXPECT_EQ(key.position_codes, (std::array{3, 5}));
  // Read as pieces D, E, F of a whole, the second ratio is EF : DE.
  EXPECT_EQ((std::array{key.ends[4], key.ends[5], key.ends[6], key.ends[7]}), (std::array{E, F, D, E}));
  // The whole segments are still AC and DF, the same as for the upright form, so both orientations
  // share the outer part of the key.
  EXPECT_EQ((std::array{key.ends[8], key.ends[9], key.ends[10], key.ends[11]}), (std::array{A, C, D, F}));
}

TEST_F(TwoLineProportionTest, RatiosOfEqualValueProveAProportionOnlyWhenTheyShouldAnswer) {
  // AB : BC = 1 and DE : EF = 1/3; AC : DF = 1 equals the first ratio but
  // proves nothing.
  length(A, B, "1");
  length(B, C, "1");
  length(A, C, "2");
  // DE = 1/2 and EF = 3/2 give DE : EF = (1/2) / (3/2) = 1/3, while AB : BC = 1 / 1 = 1.
  length(D, E, "1/2");
  length(E, F, "3/2");
  length(D, F, "2");
  proportion_judgement_rec out;
  // This mode asks the judgement without storing anything, so fact_number can be checked
  // afterwards.
  out.mode = position_test_only;
  facts::reason_head_rec reason;
  EXPECT_FALSE(judge_proportional_segments({A, B, B, C, D, E, E, F}, {}, {}, out, reason));
  // fact_number stays 0 because no stored proportion matches the question.
  EXPECT_EQ(out.fact_number, 0);
}

// While side ratios are kept, a proportion asked again follows the facts
// stored and taken back in between, even when a level comes back and as
// many other facts are stored again.
TEST_F(TwoLineProportionTest, KeptSideRatiosFollowTheStoredFacts) {
  // Held for the whole test body, so every known() call below runs while side ratios are kept.
  const kept_side_ratios kept;
  // Each call uses a fresh premise list and record, so an answer depends only on the facts stored
  // at that moment. The question is AB : AC = DE : DF.
  const auto known = [&] {
    reason_head_rec premises;
    int record = 0;
    return proportion_known({A, B, A, C, D, E, D, F}, premises, record);
  };
  EXPECT_FALSE(known());
  figure::save_layer(figure::first_aid_level);
  ratio(A, B, A, C, "3");
  EXPECT_FALSE(known());
  ratio(D, E, D, F, "3");
  // AB : AC = 3 and DE : DF = 3 are equal, so the proportion now follows.
  EXPECT_TRUE(known());
  figure::restore_layer(figure::first_aid_level);
  EXPECT_FALSE(known());
  ratio(A, B, A, C, "2");
  ratio(D, E, D, F, "3");
  EXPECT_FALSE(known());
}

TEST(ProportionRecords, FractionsInLowestTerms) {
  struct Case {
    int p, q, rp, rq;
  };
  // -4/6 becomes 2/-3, so the numerator is made non-negative and the sign goes to the denominator;
  // -3/0 likewise becomes 3/0. 0/5 is left as 0/5 and is not reduced to 0/1.
  for (const Case& k : {Case{-4, 6, 2, -3}, Case{6, 4, 3, 2}, Case{0, 5, 0, 5}, Case{-3, 0, 3, 0}}) {
    int p = k.p, q = k.q;
    figure::reduce_fraction(p, q);
    // The streamed operands label a failure with the input fraction.
    EXPECT_EQ(p, k.rp) << k.p << "/" << k.q;
    EXPECT_EQ(q, k.rq) << k.p << "/" << k.q;
  }
}

// A, B, C, D, E on one line in this order.
class OneLineProportionTest : public ProportionTest {
 protected:
  void SetUp() override {
    ProportionTest::SetUp();
    // Point i is named 'A' + i and sits at x = 10i on y = 0, so AB = BC = CD = DE = 10.
    for (int i = 0; i < 5; ++i) p[i] = point(std::string(1, char('A' + i)), 10 * i, 0);
    line({p[0], p[1], p[2], p[3], p[4]});
  }
  std::array<int, 5> p{};
};

TEST_F(OneLineProportionTest, AProportionOnOneLineIsTheSameInEveryForm) {
  const int A = p[0], B = p[1], C = p[2], D = p[3], E = p[4];
  // AB : CD = BC : DE and its equivalent forms.
  const points8 forms[] = {
      {A, B, C, D, B, C, D, E}, {C, D, A, B, D, E, B, C}, {A, B, B, C, C, D, D, E}, {B, C, A, B, D, E, C, D},
      {D, E, C, D, B, C, A, B}, {B, A, D, C, C, B, E, D},
  };
  const proportion_layer_rec expected = proportion_key(forms[0], {}, {}, true);
  // Only the ends are compared; every form, including the one with each segment read backwards,
  // must give the same ends.
  for (const points8& f : forms) EXPECT_EQ(proportion_key(f, {}, {}, true).ends, expected.ends);
}

// AB, CD, EF, GH on four lines numbered in this order.
class FourLineProportionTest : public ProportionTest {
 protected:
  void SetUp() override {
    ProportionTest::SetUp();
    // Point i is at x = 10·(i % 2), y = 30·(i / 2): A(0,0), B(10,0), C(0,30), D(10,30) and so on,
    // giving four horizontal pairs.
    for (int i = 0; i < 8; ++i) p[i] = point(std::string(1, char('A' + i)), 10 * (i % 2), 30 * (i / 2));
    // lines[i] runs through p[2i] and p[2i+1], so AB, CD, EF and GH each lie on their own line.
    for (int i = 0; i < 4; ++i) lines[i] = line({p[2 * i], p[2 * i + 1]});
  }
  points8 p{};
  std::array<int, 4> lines{};
};

TEST_F(FourLineProportionTest, AKnownRatioStoresTheRatioThatFollows) {
  const auto [A, B, C, D, E, F, G, H] = p;
  const int ab_cd = ratio(A, B, C, D, "2");
  // AB : CD = 2 is known, so AB : CD = EF : GH gives EF : GH = 2. That ratio is stored instead of
  // the proportion and becomes record 2 after AB : CD.
  const outcome o = proportion({A, B, C, D, E, F, G, H});
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(o.kind, facts::kind_segment_ratios);
  EXPECT_EQ(figure::table_counts.proportional_segments_count, 0);
  ASSERT_EQ(figure::table_counts.segment_ratios_count, 2);
  const auto& derived = segment_ratios_table::live(2);
  EXPECT_EQ(derived.points, (std::array{E, F, G, H}));
  EXPECT_EQ(derived.value, "2");
  EXPECT_EQ(derived.head.premise_count, 1);
  // The derived ratio cites the known AB : CD as its only premise.
  EXPECT_EQ(derived.head.premises[0], (facts::premise_rec{facts::kind_segment_ratios, ab_cd}));
}

TEST_F(FourLineProportionTest, TwoKnownRatiosStoreTwoRatios) {
  const auto [A, B, C, D, E, F, G, H] = p;
  ratio(A, B, C, D, "2");
  // With AB : EF = 3 also known, the alternated form AB : EF = CD : GH gives CD : GH = 3.
  const int ab_ef = ratio(A, B, E, F, "3");
  proportion({A, B, C, D, E, F, G, H});
  // Two ratios are derived on top of the two given ones, and the fourth record is the CD : GH
  // ratio.
  ASSERT_EQ(figure::table_counts.segment_ratios_count, 4);
  const auto& second = segment_ratios_table::live(4);
  EXPECT_EQ(second.points, (std::array{C, D, G, H}));
  EXPECT_EQ(second.value, "3");
  EXPECT_EQ(second.head.premises[0], (facts::premise_rec{facts::kind_segment_ratios, ab_ef}));
  EXPECT_EQ(figure::table_counts.proportional_segments_count, 0);
}

TEST_F(FourLineProportionTest, ARatioEqualToItsInverseIsAnEquality) {
  const auto [A, B, C, D, E, F, G, H] = p;
  (void)E, (void)F, (void)G, (void)H;
  // AB : CD = CD : AB means (AB/CD)² = 1, so AB = CD. That equality is stored in place of a
  // proportion.
  const outcome o = proportion({A, B, C, D, C, D, A, B});
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(o.kind, facts::kind_equal_segments);
  EXPECT_EQ(figure::table_counts.proportional_segments_count, 0);
  // Layer 0 of the first equal-segments record names AB then CD.
  EXPECT_EQ(segment_facts.equal_segments[1].layers[0].points, (std::array{A, B, C, D}));
}

TEST_F(FourLineProportionTest, ANewProportionIsStoredWithItsText) {
  const auto [A, B, C, D, E, F, G, H] = p;
  const outcome o = proportion({A, B, C, D, E, F, G, H});
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(o.kind, facts::kind_proportional_segments);
  EXPECT_EQ(last_report(), "AB/CD=EF/GH");
  // The points A, B, E, F, G, H, C, D read as AB : EF = GH : CD. With product_form 1 this is
  // announced as the cross product AB·CD = EF·GH.
  const outcome products = proportion({A, B, E, F, G, H, C, D}, 1);
  EXPECT_EQ(products.result, 1);
  EXPECT_EQ(last_report(), "AB*CD=EF*GH");

  // The unsearched seventh order lists the newest first.
  EXPECT_EQ(proportional_segments_table::live(1).head.sort_slots[6], 2);
  EXPECT_EQ(proportional_segments_table::live(2).head.sort_slots[6], 1);

  // GH : EF = CD : AB is the first proportion with its sides swapped and both ratios inverted. It
  // is found as record 1 and result 0 means nothing new was stored.
  const outcome again = proportion({G, H, E, F, C, D, A, B});
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 1);
  EXPECT_EQ(again.kind, facts::kind_proportional_segments);
}

TEST_F(FourLineProportionTest, AProportionAnOpenGoalStatesIsStoredAsAProportion) {
  const auto [A, B, C, D, E, F, G, H] = p;
  ratio(A, B, C, D, "2");
  // The goal is planted directly: one conclusion of kind proportional segments, in slot 0, with
  // the asked ends.
  figure::table_counts.conclusions_count = 1;
  goal_registry.conclusion_kinds[0] = facts::kind_proportional_segments;
  goal_registry.conclusion_proportional_segments[0][0].ends = {A, B, C, D, E, F, G, H};
  const outcome o = proportion({A, B, C, D, E, F, G, H});
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(o.kind, facts::kind_proportional_segments);
  EXPECT_EQ(figure::table_counts.segment_ratios_count, 1);
}

// Proportions only tested are answered from the stored facts as they
// stand: after one is filed, after a level comes back, and after another
// takes the number of one taken back.
TEST_F(FourLineProportionTest, TestedProportionsFollowTheStoredFacts) {
  const auto [A, B, C, D, E, F, G, H] = p;
  // Returns the matching record number, or -1 when proportion_known says no.
  const auto stored = [](const points8& q) {
    reason_head_rec premises;
    int record = 0;
    return proportion_known(q, premises, record) ? record : -1;
  };
  const points8 first_form{A, B, C, D, E, F, G, H}, second_form{A, B, C, D, G, H, E, F},
      third_form{A, B, E, F, G, H, C, D};
  const int first = proportion(first_form).record;
  EXPECT_EQ(stored({G, H, E, F, C, D, A, B}), first);
  // AB : CD = GH : EF turns the first proportion's second ratio over, so it is a different fact
  // and is not known yet.
  EXPECT_EQ(stored(second_form), -1);

  figure::save_layer(figure::first_aid_level);
  const int second = proportion(second_form).record;
  // EF : GH = CD : AB is the inverse form of second_form and finds its record; the first fact is
  // still found as well.
  EXPECT_EQ(stored({E, F, G, H, C, D, A, B}), second);
  EXPECT_EQ(stored(first_form), first);

  figure::restore_layer(figure::first_aid_level);
  const int third = proportion(third_form).record;
  // The restore freed the second fact's number, and the next stored fact takes it.
  EXPECT_EQ(third, second);  // the number of the fact taken back
  EXPECT_EQ(stored(second_form), -1);
  // CD : GH = EF : AB is equivalent to third_form and now finds record third, while second_form no
  // longer matches anything.
  EXPECT_EQ(stored({C, D, G, H, E, F, A, B}), third);
  EXPECT_EQ(stored(first_form), first);

  // A point taken out before J: the fact naming J follows its new number.
  const int I = point("I", 200, 0), J = point("J", 200, 200);
  // Puts G and J on a line of their own, so GJ can serve as a side.
  line({G, J});
  const int fourth = proportion({A, B, C, D, E, F, G, J}).record;
  EXPECT_EQ(stored({A, B, C, D, E, F, G, J}), fourth);
  figure::delete_point(I, figure::tables_only, figure::take_point_off_lines);
  EXPECT_EQ(stored({A, B, C, D, E, F, G, I}), fourth);
}

TEST_F(FourLineProportionTest, RefusalsChangeNothing) {
  const auto [A, B, C, D, E, F, G, H] = p;
  // Refusals checked in turn: a budget of nothing, a zero point in the first slot, a zero point in
  // the sixth slot, and H given freedom 3.
  EXPECT_EQ(proportion({A, B, C, D, E, F, G, H}, 0, budget_nothing).result, 0);
  EXPECT_EQ(proportion({0, B, C, D, E, F, G, H}).result, 0);
  EXPECT_EQ(proportion({A, B, C, D, E, 0, G, H}).result, 0);
  figure::point_at(H).freedom = 3;
  EXPECT_EQ(proportion({A, B, C, D, E, F, G, H}).result, 0);
  EXPECT_EQ(figure::table_counts.proportional_segments_count, 0);
  // No refusal may store a proportion or report a fact.
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
}

TEST_F(FourLineProportionTest, JudgementCases) {
  const auto [A, B, C, D, E, F, G, H] = p;
  proportion_judgement_rec out;
  facts::reason_head_rec reason;
  // In this mode the call answers false but still fills the normal-form key, whose first end is A.
  out.mode = position_normal_form_only;
  EXPECT_FALSE(judge_proportional_segments({A, B, C, D, E, F, G, H}, {}, {}, out, reason));
  EXPECT_EQ(out.key.ends[0], A);

  out.mode = 0;
  // With a zero point, mode 0 answers true while the test-only mode answers false.
  EXPECT_TRUE(judge_proportional_segments({A, B, 0, D, E, F, G, H}, {}, {}, out, reason));
  out.mode = position_test_only;
  EXPECT_FALSE(judge_proportional_segments({A, B, 0, D, E, F, G, H}, {}, {}, out, reason));

  ratio(A, B, E, F, "3");
  out.mode = position_test_only;
  EXPECT_FALSE(judge_proportional_segments({A, B, C, D, E, F, G, H}, {}, {}, out, reason));
  // The known AB : EF = 3 gives case 3, and the ratio used is copied into out.ratios[0].
  EXPECT_EQ(out.case_code, 3);
  EXPECT_EQ(out.ratios[0].value, "3");

  figure::reset_for_new_problem();
  // The reset clears every stored fact, and SetUp builds the figure again. A to H were copied from
  // p before the reset, so the calls below assume SetUp hands out the same point numbers again.
  SetUp();
  ratio(C, D, G, H, "5");
  out.mode = position_test_only;
  EXPECT_FALSE(judge_proportional_segments({A, B, C, D, E, F, G, H}, {}, {}, out, reason));
  // A known CD : GH ratio gives case 4, where AB : EF gave case 3.
  EXPECT_EQ(out.case_code, 4);

  ratio(A, B, C, D, "2");
  ratio(E, F, G, H, "2");
  out.mode = 0;
  facts::reason_head_rec proof;
  // AB : CD = 2 and EF : GH = 2 are equal, so the proportion is proved from them.
  EXPECT_TRUE(judge_proportional_segments({A, B, C, D, E, F, G, H}, {}, {}, out, proof));
  EXPECT_EQ(out.case_code, 0);
  EXPECT_EQ(out.fact_number, 0);
  // The proof cites both ratios. fact_number is 0 because the proportion itself was never stored.
  EXPECT_EQ(proof.premise_count, 2);
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

TEST_F(TwoLineProportionTest, CandidatesPutAsideAreFoundInAnyForm) {
  points8 points{B, C, A, B, E, F, D, E};
  std::array<int, 8> positions{};
  std::array<int, 4> lines{};
  proportion_layer_rec record;
  // Builds the record of BC : AB = EF : DE and fills the line and position arrays as it goes.
  EXPECT_EQ(build_proportion_record(points, positions, lines, record), -1);
  // Each of the four segments gets its carrier line: the first two are on the first line, the last
  // two on the second.
  EXPECT_EQ(lines, (std::array{first, first, second, second}));
  EXPECT_EQ(positions[0], 2);  // B's place on the first line

  int entry = -1;
  proportion_layer_rec found;
  // With no candidates filed, the search returns 0 and leaves entry at 0.
  EXPECT_EQ(find_proportion_candidate({A, B, B, C, D, E, E, F}, entry, found), 0);
  EXPECT_EQ(entry, 0);
  auto& list = segment_candidates.proportion_candidates;
  // Candidates are numbered from 1, so the list is sized to 2 to hold entry 1 in list[1].
  list.resize(2);
  list[1].layers[0] = record;
  figure::table_counts.proportion_candidates_count = 1;
  // The upright form AB : BC = DE : EF finds the candidate built from its inverted form, so a
  // candidate put aside is matched in any arrangement.
  EXPECT_EQ(find_proportion_candidate({A, B, B, C, D, E, E, F}, entry, found), -1);
  EXPECT_EQ(entry, 1);

  equal_segments_layer_rec key;
  // EF = BA is not filed yet; the call still fills key so it can be filed below.
  EXPECT_EQ(find_equal_segment_candidate(E, F, B, A, entry, key), 0);
  auto& equalities = segment_candidates.equal_segment_candidates;
  equalities.resize(2);
  equalities[1].layers[0] = key;
  figure::table_counts.equal_segment_candidates_count = 1;
  // AB = FE finds the filed EF = BA, even though the sides are swapped and each segment is read
  // backwards.
  EXPECT_EQ(find_equal_segment_candidate(A, B, F, E, entry, key), -1);
  EXPECT_EQ(entry, 1);
}

}  // namespace
}  // namespace facts::testing
