// The stores of segment facts on one small figure: A, C, B, D in this
// order on one line, E, F, G a triangle off it, AB's line older than EF's.
// Every case starts from empty tables and ends with sound sort orders.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/midpoint_judgement.h"
#include "facts/stores/segment_stores.h"
#include "facts/judgement_fixture.h"
#include "platform/platform.h"
#include "resources/theorem_selection.h"
#include "support/index_checker.h"
#include "support/nested_roots.h"

namespace facts::testing {
namespace {

using facts::premise_rec;
using facts::reason_rec;

// The text of the last fact announced in the status bar.
std::string last_report() {
  const std::string text = platform::status_text(1);
  const std::string mark = "新增信息:";
  const auto at = text.find(mark);
  // Returns the text after the marker, or an empty string when no report has been made.
  return at == std::string::npos ? std::string() : text.substr(at + mark.size());
}

bool tables_sound() {
  // Each segment table keeps sort indexes beside its records. The fixture's TearDown checks all
  // five after every case.
  return test_support::index_is_sound(segment_lengths_table::kind.index) &&
         test_support::index_is_sound(midpoints_table::kind.index, true) &&
         test_support::index_is_sound(equal_segments_table::kind.index) &&
         test_support::index_is_sound(segment_ratios_table::kind.index) &&
         test_support::index_is_sound(proportional_segments_table::kind.index);
}

class SegmentStoreTest : public JudgementTest {
 protected:
  // A, C, B and D share y = 300 at x = 100, 200, 300 and 400, so their order along row is A, C, B,
  // D. E, F and G are off that line.
  void SetUp() override {
    JudgementTest::SetUp();
    A = point("A", 100, 300);
    B = point("B", 300, 300);
    C = point("C", 200, 300);
    D = point("D", 400, 300);
    E = point("E", 150, 100);
    F = point("F", 350, 100);
    G = point("G", 250, 20);
    row = line({A, C, B, D});
    ef = line({E, F});
    eg = line({E, G});
    fg = line({F, G});
  }
  // Every case must leave the sort indexes consistent, refusals included.
  void TearDown() override { EXPECT_TRUE(tables_sound()); }

  using outcome = segment_store_result;
  // Lengths return a plain store_result. It is wrapped with an empty lengths pair so every helper
  // gives the same outcome type.
  static outcome length(int p, int q, const std::string& v, int budget = budget_store_only,
                        const reason_rec& reason = {}) {
    return {add_segment_length({p, q, v}, reason, budget), {}};
  }
  static outcome equal(int p, int q, int r, int s, int budget = budget_store_only, const reason_rec& reason = {}) {
    return add_equal_segments({p, q, r, s}, reason, budget);
  }
  static outcome ratio(int p, int q, int r, int s, const std::string& v, int budget = budget_store_only) {
    return add_segment_ratio({p, q, r, s, v}, {}, budget);
  }
  // hidden marks a midpoint that is stored but kept out of the regular index.
  static outcome midpoint(int p, int m, int q, bool hidden = false, int budget = budget_store_only) {
    return add_midpoint({.a = p, .m = m, .b = q, .hidden = hidden}, {}, budget);
  }
  static const segment_length_layer_rec& length_record(int r) { return segment_lengths_table::live(r); }

  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
  int row = 0, ef = 0, eg = 0, fg = 0;
};

TEST_F(SegmentStoreTest, ALengthIsStoredOnceAndAnotherValueIsAContradiction) {
  // The ends are given as B, A and kept as A, B. The squared value 25 comes from 5 × 5.
  const outcome first = length(B, A, "5");
  EXPECT_EQ(first.result, 1);
  ASSERT_EQ(first.record, 1);
  const auto& r = length_record(1);
  EXPECT_EQ(r.points, (std::array{A, B}));
  EXPECT_EQ(r.value, "5");
  EXPECT_EQ(r.current_value, "5");
  EXPECT_EQ(r.squared_value, "25");
  EXPECT_EQ(last_report(), "AB=5");

  // A repeat gives back no record under budget_store_only. With budget 2 it returns the existing
  // record 1.
  const outcome again = length(A, B, "5");
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 0);
  EXPECT_EQ(length(A, B, "5", 2).record, 1);

  // A different value for a known length is refused and sets the diagnosis flag.
  EXPECT_EQ(length(A, B, "4").result, 0);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 1);
  EXPECT_EQ(facts::state.diagnosis, 1);

  facts::state.diagnosis = 0;
  // With approximate computation selected, the same clash is not flagged. The rule is reset so
  // later tests see the default.
  resources::rule(resources::rule_approximate_computation).selected = 1;
  length(A, B, "4");
  resources::rule(resources::rule_approximate_computation).selected = 0;
  EXPECT_EQ(facts::state.diagnosis, 0);
}

TEST_F(SegmentStoreTest, ALengthAskedForWaitsForTheEquationSolver) {
  // A value of "x" is a length still to be solved. A later number for AB neither replaces it nor
  // counts as a contradiction.
  length(A, B, "x");
  EXPECT_EQ(length(A, B, "3").result, 0);
  EXPECT_EQ(length_record(1).value, "x");
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 1);
  EXPECT_EQ(facts::state.diagnosis, 0);
}

TEST_F(SegmentStoreTest, ARatioAnOpenGoalStatesIsStoredDespiteAMidpoint) {
  midpoint(A, C, B);
  // One open conclusion is set up by hand in the goal registry, stating the ratio AC:CB.
  figure::table_counts.conclusions_count = 1;
  goal_registry.conclusion_kinds[0] = facts::kind_segment_ratios;
  goal_registry.conclusion_segment_ratios[0][0].points = {A, C, C, B};
  // With C the midpoint of AB, the ratio 2 would otherwise be refused as a contradiction, as the
  // ratio test further down shows.
  const outcome o = ratio(A, C, C, B, "2");
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(o.kind, facts::kind_segment_ratios);
  EXPECT_EQ(facts::state.diagnosis, 0);
}

TEST_F(SegmentStoreTest, ALengthOfZeroRecordsACoincidenceAndGivesZero) {
  // H stands a pixel from C: the figure shows them as one point.
  const int H = point("H", 201, 300);
  line({A, C, H, B, D});
  // A zero length between points drawn one pixel apart returns 0. It still leaves one length
  // record and one coincidence.
  EXPECT_EQ(length(C, H, "0").result, 0);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 1);
  EXPECT_EQ(figure::table_counts.coincidences_count, 1);
}

TEST_F(SegmentStoreTest, ALengthOfZeroBetweenPointsDrawnApartIsRefused) {
  // A and C stand 100 px apart: they are not made one point.
  EXPECT_EQ(length(A, C, "0").result, 0);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 0);
  EXPECT_EQ(figure::table_counts.coincidences_count, 0);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
}

TEST_F(SegmentStoreTest, RefusalsChangeNothing) {
  // Freedom 3 makes G a refused point, so every fact naming G below is refused.
  figure::point_at(G).freedom = 3;
  const outcome refused[] = {
      length(A, B, "5", budget_nothing), length(A, B, ""), length(A, B, "2F"), length(A, A, "2"),
      length(0, B, "2"),                 length(G, B, "2"), equal(A, B, A, B), equal(A, B, C, C),
      equal(A, B, G, E),                 ratio(A, B, E, F, ""), ratio(A, B, E, F, "F"), ratio(A, B, E, F, "1.5"),
      ratio(0, B, E, F, "2"),            ratio(A, A, E, F, "2"), midpoint(A, A, B), midpoint(A, C, A),
      midpoint(0, C, B),                 midpoint(A, G, B),     ratio(A, B, E, F, "2", budget_nothing),
  };
  for (const outcome& o : refused) EXPECT_EQ(o.result, 0);
  const auto& t = figure::table_counts;
  // No record was added to any segment table and nothing was reported.
  EXPECT_EQ(t.segment_lengths_count + t.equal_segments_count + t.segment_ratios_count + t.midpoints_count, 0);
  EXPECT_EQ(t.reported_facts_count, 0);
}

TEST_F(SegmentStoreTest, EqualSegmentsAndWhatTheyAmountTo) {
  // AB = CD on the line A, C, B, D shares the piece CB. Since AB = AC + CB and CD = CB + BD, it is
  // kept as AC = BD with positions 1 to 4.
  const outcome overlapping = equal(A, B, C, D);
  EXPECT_EQ(overlapping.result, 1);
  EXPECT_EQ(overlapping.kind, facts::kind_equal_segments);
  const auto& first = equal_segments_table::live(1);
  EXPECT_EQ(first.points, (std::array{A, C, B, D}));
  EXPECT_EQ(first.positions, (std::array{1, 2, 3, 4}));
  EXPECT_EQ(last_report(), "AC=BD");

  // AC = CB with C between A and B becomes the midpoint record of C on AB, not an equality.
  const outcome halves = equal(A, C, C, B);
  EXPECT_EQ(halves.result, 1);
  EXPECT_EQ(halves.kind, facts::kind_midpoints);
  EXPECT_EQ(midpoints_table::live(1).ends, (std::array{A, C, B}));
  EXPECT_EQ(last_report(), "C是AB的中点");

  EXPECT_EQ(equal(A, B, C, B).result, 0);

  // Two segments from E keep E as the shared end and F, G as the other ends.
  const outcome shared = equal(E, F, E, G);
  ASSERT_EQ(shared.result, 1);
  EXPECT_EQ(equal_segments_table::live(shared.record).shared_end, E);
  EXPECT_EQ(equal_segments_table::live(shared.record).other_ends, (std::array{F, G}));

  // DC = BA is the first fact again, so the existing record 1 is returned.
  const outcome again = equal(D, C, B, A);
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 1);
  // The two equalities are AC = BD and EF = EG. The midpoint went to its own table.
  EXPECT_EQ(figure::table_counts.equal_segments_count, 2);
}

TEST_F(SegmentStoreTest, HalvesAnOpenGoalStatesAreKeptAsEqualSegments) {
  // The open goal states AC = CB itself, so the halves are kept as equal segments and not as a
  // midpoint.
  figure::table_counts.conclusions_count = 1;
  goal_registry.conclusion_kinds[0] = facts::kind_equal_segments;
  goal_registry.conclusion_equal_segments[0][0].points = {A, C, C, B};
  const outcome halves = equal(A, C, C, B);
  EXPECT_EQ(halves.result, 1);
  EXPECT_EQ(halves.kind, facts::kind_equal_segments);
  EXPECT_EQ(figure::table_counts.midpoints_count, 0);
  EXPECT_EQ(last_report(), "AC=CB");
}

TEST_F(SegmentStoreTest, EqualKnownLengthsStoreNoEquality) {
  const int ab = length(A, B, "3").record;
  const int e_f = length(E, F, "3").record;
  // Both lengths are already known to be 3, so no equality is stored. The outcome names both
  // length records instead.
  const outcome o = equal(A, B, E, F);
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.kind, facts::kind_segment_lengths);
  EXPECT_EQ(o.lengths.first, ab);
  EXPECT_EQ(o.lengths.second, e_f);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
}

TEST_F(SegmentStoreTest, RatiosAndWhatTheyAmountTo) {
  // A ratio of 1 is stored as an equality.
  const outcome one = ratio(A, B, E, F, "1");
  EXPECT_EQ(one.result, 1);
  EXPECT_EQ(one.kind, facts::kind_equal_segments);

  // AB/CB = 2 with C between A and B makes C the midpoint of AB.
  const outcome halves = ratio(A, B, C, B, "2");
  EXPECT_EQ(halves.result, 1);
  EXPECT_EQ(halves.kind, facts::kind_midpoints);
  EXPECT_EQ(midpoints_table::live(1).ends, (std::array{A, C, B}));

  // C being the midpoint makes AC/CB equal to 1, so the ratio 2 contradicts it and nothing is
  // stored.
  EXPECT_EQ(ratio(A, C, C, B, "2").result, 0);
  EXPECT_EQ(facts::state.diagnosis, 1);
  EXPECT_EQ(figure::table_counts.segment_ratios_count, 0);
}

TEST_F(SegmentStoreTest, ARatioWithAKnownLengthIsStoredAsALength) {
  length(A, B, "6");
  // With AB = 6 known, AB/EF = 2 gives EF = 3. It is stored as a length citing length record 1.
  const outcome o = ratio(A, B, E, F, "2");
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(figure::table_counts.segment_ratios_count, 0);
  ASSERT_EQ(figure::table_counts.segment_lengths_count, 2);
  EXPECT_EQ(length_record(2).points, (std::array{E, F}));
  EXPECT_EQ(length_record(2).value, "3");
  EXPECT_EQ(segment_lengths_table::live(2).head.premises[0], (premise_rec{facts::kind_segment_lengths, 1}));
}

TEST_F(SegmentStoreTest, AStoredRatioIsNotStoredAgainInAnyForm) {
  const outcome stored = ratio(A, B, E, F, "3");
  EXPECT_EQ(stored.result, 1);
  EXPECT_EQ(stored.kind, facts::kind_segment_ratios);
  EXPECT_EQ(last_report(), "AB/EF=3");
  // EF/AB = 1/3 is the stored ratio inverted, so it is not stored again. A different value, 4, is
  // refused without setting the diagnosis, unlike a length.
  EXPECT_EQ(ratio(E, F, A, B, "1/3").result, 0);
  EXPECT_EQ(ratio(A, B, E, F, "4").result, 0);
  EXPECT_EQ(figure::table_counts.segment_ratios_count, 1);
  EXPECT_EQ(facts::state.diagnosis, 0);
  // With budget 2 the same ratio with both segments reversed returns record 1.
  EXPECT_EQ(ratio(B, A, F, E, "3", 2).record, 1);
}

TEST_F(SegmentStoreTest, AMidpointIsOneFactAndContradictsARatioOfItsHalves) {
  EXPECT_EQ(midpoint(A, C, B).result, 1);
  // B, C, A names the same midpoint as A, C, B.
  EXPECT_EQ(midpoint(B, C, A).result, 0);
  EXPECT_EQ(figure::table_counts.midpoints_count, 1);
  EXPECT_EQ(midpoint(A, A, B).result, 0);
}

TEST_F(SegmentStoreTest, AMidpointWithAStoredRatioOfItsHalvesIsAContradiction) {
  // The ratio AC/CB = 2 is stored first, so the later midpoint is the fact that clashes.
  ASSERT_EQ(ratio(A, C, C, B, "2").kind, facts::kind_segment_ratios);
  EXPECT_EQ(midpoint(A, C, B).result, 0);
  EXPECT_EQ(facts::state.diagnosis, 1);
  EXPECT_EQ(figure::table_counts.midpoints_count, 0);
}

TEST_F(SegmentStoreTest, HalvesWhoseRatioIsOneWrittenOtherwiseAreNoContradiction) {
  // one_with_nested_roots gives a value that the check below confirms is not written as "1".
  const std::string one = test_support::one_with_nested_roots();
  ASSERT_NE(one, "1");
  midpoint(A, C, B);
  // Such a value is neither stored as a ratio nor taken to contradict the midpoint.
  EXPECT_EQ(ratio(A, C, C, B, one).result, 0);
  EXPECT_EQ(figure::table_counts.segment_ratios_count, 0);
  EXPECT_EQ(facts::state.diagnosis, 0);
}

TEST_F(SegmentStoreTest, AMidpointBesideARatioOfOneWrittenOtherwiseIsStored) {
  // The same value stored first as a ratio does not block the midpoint either.
  ASSERT_EQ(ratio(A, C, C, B, test_support::one_with_nested_roots()).kind, facts::kind_segment_ratios);
  EXPECT_EQ(midpoint(A, C, B).result, 1);
  EXPECT_EQ(facts::state.diagnosis, 0);
  EXPECT_EQ(figure::table_counts.midpoints_count, 1);
}

TEST_F(SegmentStoreTest, WhileProvingAKnownHalfTurnsAMidpointIntoALength) {
  // prover_phase 1 changes what a new midpoint becomes when one of its halves is already known.
  facts::state.prover_phase = 1;
  length(A, C, "3");
  // C would be the midpoint of AB. AC = 3 being known, the store keeps CB = 3 as a length instead.
  const outcome o = ratio(A, B, C, B, "2");
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(o.kind, facts::kind_segment_lengths);
  EXPECT_EQ(figure::table_counts.midpoints_count, 0);
  ASSERT_EQ(figure::table_counts.segment_lengths_count, 2);
  EXPECT_EQ(length_record(2).points, (std::array{C, B}));
  EXPECT_EQ(length_record(2).value, "3");
  // The phase is reset so it does not carry into later cases.
  facts::state.prover_phase = 0;
}

TEST_F(SegmentStoreTest, APointOutsideItsEndsHalvesNothing) {
  // On the line A, C, B, D: A and D lie outside CB and AC; with AC known
  // while proving, the midpoint of CB would once have turned into the
  // length AB = 3, and one of AD into DC = 3.
  facts::state.prover_phase = 1;
  length(A, C, "3");
  // Each triple has a middle point outside its ends on the line, or ends that coincide. Each is
  // refused whether hidden or not.
  for (const auto& [p, m, q] : {std::array{C, A, B}, std::array{B, A, C}, std::array{A, D, C}, std::array{A, D, D}}) {
    const outcome o = midpoint(p, m, q);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.record, 0);
    EXPECT_EQ(midpoint(p, m, q, true).result, 0);
  }
  EXPECT_EQ(figure::table_counts.midpoints_count, 0);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 1);
  // The one reported fact is the length AC = 3.
  EXPECT_EQ(figure::table_counts.reported_facts_count, 1);
  facts::state.prover_phase = 0;
}

TEST_F(SegmentStoreTest, AHiddenMidpointIsFoundInTheFirstOrderOnly) {
  // A hidden midpoint is stored as record 1 but marked deleted and counted as unindexed.
  const outcome hidden = midpoint(A, C, B, true);
  EXPECT_EQ(hidden.result, 1);
  ASSERT_EQ(hidden.record, 1);
  EXPECT_EQ(segment_facts.midpoints[1].tail.status, facts::status_deleted);
  EXPECT_EQ(figure::unindexed_counts.midpoints_count, 1);
  midpoint_layer_rec key = midpoints_table::live(1);
  int q = 0;
  // It can be found through the first sort order only. The other two orders return 0.
  EXPECT_NE(midpoints_table::find(key, 0, q, give_record), 0);
  EXPECT_EQ(midpoints_table::find(key, 1, q, give_record), 0);
  EXPECT_EQ(midpoints_table::find(key, 2, q, give_record), 0);
}

TEST_F(SegmentStoreTest, ARatioGoalIsFiledAsStated) {
  length(A, B, "6");
  // insert_segment_ratio files the ratio as written, E, F, A, B, even though AB = 6 is known.
  // add_segment_ratio would turn it into a length.
  const store_result filed = insert_segment_ratio(E, F, A, B, "1/2", {});
  EXPECT_EQ(filed.result, 1);
  EXPECT_EQ(filed.record, 1);
  EXPECT_EQ(filed.kind, facts::kind_segment_ratios);
  EXPECT_EQ(segment_ratios_table::live(1).points, (std::array{E, F, A, B}));
  // FE/BA = 1/2 is the same ratio, and insert returns 1 with the existing record, not 0.
  const store_result again = insert_segment_ratio(F, E, B, A, "1/2", {});
  EXPECT_EQ(again.result, 1);
  EXPECT_EQ(again.record, 1);
  // A ratio of 1 is not filed, and the kind comes back as 0.
  const store_result one = insert_segment_ratio(E, F, E, G, "1", {});
  EXPECT_EQ(one.result, 0);
  EXPECT_EQ(one.kind, 0);
  EXPECT_EQ(figure::table_counts.segment_ratios_count, 1);
  // insert_segment_ratio files without making a report.
  EXPECT_EQ(figure::table_counts.reported_facts_count, 1);  // the length only
}

}  // namespace
}  // namespace facts::testing
