// The parallel-lines store: pairs kept once with the smaller line first,
// the lines' lists of parallels, and what a new pair derives when the main
// loop runs it: transitivity, proportional intercepts, perpendiculars
// carried over and parallels from equal angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "facts/derived_facts.h"
#include "facts/data/area_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/arc_stores.h"
#include "facts/follow_ups/parallel_line_angles.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/collinear_points.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/angles.h"
#include "figure/arcs.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

using premises = std::array<facts::premise_rec, 3>;

// Returns the new record, the existing record for a known pair, or 0 when the pair is refused.
int given_parallel(int a, int b) { return add_parallel_lines({a, b}, {}, budget_store_only).record; }

// The same wrapper as given_parallel, for perpendicular lines.
int given_perpendicular(int a, int b) { return add_perpendicular_lines({a, b}, {}, budget_store_only).record; }

// The main loop's run of a stored pair: its number, budget 1.
int run_parallel(int record) { return parallel_lines_store().expand(record, {}, 1); }

const parallel_lines_layer_rec& parallel(int record) { return parallel_lines_table::live(record); }

// Parallel facts can file perpendicular records, so both tables' indexes are checked together.
bool indexes_sound() {
  return test_support::index_is_sound(parallel_lines_table::kind.index) &&
         test_support::index_is_sound(perpendicular_lines_table::kind.index);
}

class ParallelLinesStore : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    platform::set_status(1, "");
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 100, 200);
    d = point("D", 300, 200);
    e = point("E", 100, 300);
    f = point("F", 300, 300);
    ab = line({a, b});
    cd = line({c, d});
    ef = line({e, f});
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, ab = 0, cd = 0, ef = 0;
};

TEST_F(ParallelLinesStore, RefusalsStoreNothing) {
  struct case_rec {
    const char* what;
    int first, second, budget;
  };
  for (const case_rec r : {case_rec{"one line", cd, cd, budget_store_only}, case_rec{"no line", 0, ef, budget_store_only},
                           case_rec{"no such line", ab, 40, budget_store_only},
                           case_rec{"budget 255", ab, cd, budget_nothing}}) {
    EXPECT_EQ(add_parallel_lines({r.first, r.second}, {}, r.budget).result, 0) << r.what;
    EXPECT_EQ(figure::table_counts.parallel_lines_count, 0) << r.what;
  }
  // Running a record number that was never stored derives nothing.
  EXPECT_EQ(run_parallel(7), 0);
}

TEST_F(ParallelLinesStore, APairIsStoredOnceSmallerLineFirst) {
  // Given as EF, AB, the pair is filed as AB, EF, and each line's parallels list gains the other
  // line.
  const store_result stored = add_parallel_lines({ef, ab}, {}, budget_store_only);
  EXPECT_EQ(stored.result, 1);
  ASSERT_EQ(stored.record, 1);
  EXPECT_EQ(parallel(1).lines, (std::array{ab, ef}));
  EXPECT_EQ(parallel_text(1), "AB∥EF.");
  EXPECT_NE(platform::status_text(1).find("AB∥EF."), std::string::npos);
  EXPECT_TRUE(figure::line_at(ab).parallels.contains(ef));
  EXPECT_TRUE(figure::line_at(ef).parallels.contains(ab));

  // Storing the pair again returns record 1 with result 0, and the lists do not grow.
  const store_result again = add_parallel_lines({ab, ef}, {}, budget_store_only);
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 1);
  EXPECT_EQ(figure::line_at(ab).parallels.count, 1);
  EXPECT_EQ(figure::table_counts.parallel_lines_count, 1);
  EXPECT_TRUE(indexes_sound());
}

TEST_F(ParallelLinesStore, AMergedLineStandsForItsLineAndListsStayAscending) {
  ASSERT_EQ(given_parallel(ab, ef), 1);
  const int merged = line({point("G", 400, 300), point("H", 500, 300)});
  // own_index makes the new line stand for EF. Its pair with CD is therefore filed as (cd, ef),
  // and EF's list holds AB then CD.
  figure::line_at(merged).own_index = ef;
  ASSERT_EQ(given_parallel(merged, cd), 2);
  EXPECT_EQ(parallel(2).lines, (std::array{cd, ef}));
  const auto& list = figure::line_at(ef).parallels;
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.at(1), ab);
  EXPECT_EQ(list.at(2), cd);
  EXPECT_TRUE(indexes_sound());
}

TEST_F(ParallelLinesStore, LinesWithACommonPointAreNoPair) {
  // The new line and AB both pass through A, so no parallel pair is stored.
  const int through_a = line({a, point("G", 200, 400)});
  EXPECT_EQ(given_parallel(through_a, ab), 0);
  EXPECT_EQ(figure::table_counts.parallel_lines_count, 0);
}

// Records 1 (AB ∥ CD) and 2 (CD ∥ EF). Running 1 files AB ∥ EF as record 3, citing 2 then 1 at
// depth 2, and marks record 1 deleted. A second run then derives nothing.
TEST_F(ParallelLinesStore, TwoLinesParallelToAThirdAreParallel) {
  only_rules rules({resources::rule_transitive_parallels});
  ASSERT_EQ(given_parallel(ab, cd), 1);
  ASSERT_EQ(given_parallel(cd, ef), 2);
  EXPECT_EQ(run_parallel(1), 1);
  ASSERT_EQ(figure::table_counts.parallel_lines_count, 3);
  EXPECT_EQ(parallel(3).lines, (std::array{ab, ef}));
  const auto& head = parallel(3).head;
  EXPECT_EQ(head.premise_count, 2);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_parallel_lines, 2}));
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_parallel_lines, 1}));
  EXPECT_EQ(head.rule, resources::rule_transitive_parallels);
  EXPECT_EQ(head.depth, 2);
  EXPECT_EQ(parallel_lines_traits::records()[1].tail.status, facts::status_deleted);
  EXPECT_EQ(run_parallel(1), 0);
  EXPECT_EQ(figure::table_counts.parallel_lines_count, 3);
  EXPECT_TRUE(indexes_sound());
}

TEST_F(ParallelLinesStore, ThreeParallelsCutProportionalSegmentsOnTwoTransversals) {
  struct case_rec {
    const char* what;
    std::vector<int> rules;
    bool proportion;
  };
  for (const case_rec& r : {case_rec{"intercept theorem", {resources::rule_intercepts_proportional}, true},
                            case_rec{"transitivity only", {resources::rule_transitive_parallels}, false}}) {
    SCOPED_TRACE(r.what);
    // Each case rebuilds the fixture, then adds the transversals ACE and BDF and stores their
    // collinear points.
    SetUp();
    line({a, c, e});
    line({b, d, f});
    for (const auto& [p, q, s] : {std::array{a, c, e}, std::array{b, d, f}}) {
      ASSERT_EQ(facts::add_collinear_points({p, q, s}, facts::reason_rec{}, budget_store_only).result, 1);
    }
    only_rules rules(r.rules);
    ASSERT_EQ(given_parallel(ab, cd), 1);
    ASSERT_EQ(given_parallel(cd, ef), 2);
    run_parallel(1);
    // With the intercept rule, no third parallel pair is filed. With transitivity only, AB ∥ EF is
    // added as record 3.
    EXPECT_EQ(figure::table_counts.parallel_lines_count, r.proportion ? 2 : 3);
    proportion_judgement_rec out;
    out.mode = position_test_only;
    facts::reason_head_rec reason;
    // Asks whether AC : CE = BD : DF is known. It should be known only with the intercept rule, as
    // proportional-segments record 1 citing parallels 2 then 1.
    const bool known = judge_proportional_segments({a, c, c, e, b, d, d, f}, {}, {}, out, reason);
    EXPECT_EQ(known, r.proportion);
    if (r.proportion) {
      ASSERT_EQ(figure::table_counts.proportional_segments_count, 1);
      const auto& head = proportional_segments_table::live(1).head;
      EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_parallel_lines, 2}));
      EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_parallel_lines, 1}));
      EXPECT_EQ(head.rule, resources::rule_intercepts_proportional);
    }
    EXPECT_TRUE(indexes_sound());
    EXPECT_TRUE(test_support::index_is_sound(proportional_segments_table::kind.index));
  }
}

TEST_F(ParallelLinesStore, APerpendicularToOneParallelIsPerpendicularToTheOther) {
  only_rules rules({resources::rule_perpendicular_to_parallels});
  // The vertical line x = 200, across the three horizontals. It and AB are filed perpendicular
  // before AB ∥ CD is stored.
  const int across = line({point("G", 200, 50), point("H", 200, 400)});
  ASSERT_EQ(given_perpendicular(ab, across), 1);
  ASSERT_EQ(given_parallel(ab, cd), 1);
  run_parallel(1);
  int record = 0;
  // The answer -1 means CD ⊥ across is known. Its record 2 names the parallel-perpendicular rule.
  EXPECT_EQ(lines_known_perpendicular(cd, across, record), -1);
  ASSERT_EQ(record, 2);
  EXPECT_EQ(perpendicular_lines_table::live(2).head.rule, resources::rule_perpendicular_to_parallels);
  EXPECT_TRUE(indexes_sound());
}

TEST_F(ParallelLinesStore, EqualAnglesOnAPairOfParallelsMakeTheirOtherSidesParallel) {
  struct case_rec {
    const char* what;
    int rule;
    bool parallel;
  };
  for (const case_rec& r : {case_rec{"equal directed angles", resources::rule_equal_directed_angles, true},
                            case_rec{"inscribed angles", resources::rule_angle_in_semicircle, false}}) {
    SCOPED_TRACE(r.what);
    // Calls the base SetUp rather than the fixture's, so each case has only the points made below.
    JudgementTest::SetUp();
    platform::set_status(1, "");
    const int pa = point("A", 100, 100), pb = point("B", 300, 100);
    const int pc = point("C", 100, 300), pd = point("D", 300, 300);
    // BE and DF both have direction (100, 80), so in this drawing they are parallel.
    const int pe = point("E", 400, 180), pf = point("F", 400, 380);
    const int lab = line({pa, pb}), lcd = line({pc, pd}), lbe = line({pb, pe}), ldf = line({pd, pf});
    only_rules rules({r.rule});
    ASSERT_EQ(given_parallel(lab, lcd), 1);
    std::string text;
    const int abe = std::abs(figure::angle_number(pa, pb, pe, text, 0));
    const int cdf = std::abs(figure::angle_number(pc, pd, pf, text, 0));
    // The angle relation between ABE and CDF becomes angle relation record 1. Running the parallel
    // pair then gives BE ∥ DF only under the directed-angle rule, citing the parallel first and
    // the relation second.
    ASSERT_EQ(add_angle_relation({{abe, cdf, 0}, {"1", "-1", "0"}, "0"}, {}, budget_store_only).result, 1);
    run_parallel(1);
    int record = 0;
    EXPECT_EQ(lines_known_parallel(lbe, ldf, record), r.parallel ? -1 : 0);
    if (r.parallel) {
      ASSERT_EQ(record, 2);
      EXPECT_EQ(parallel_text(2), "BE∥DF.");
      const auto& head = parallel(2).head;
      EXPECT_EQ(head.rule, resources::rule_equal_directed_angles);
      EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_parallel_lines, 1}));
      EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_angle_relations, 1}));
    }
    EXPECT_TRUE(indexes_sound());
  }
}

// A, X, B on line a; P, Y, Q on line b; m through X and Y.
class RightIsoscelesBetweenParallels : public JudgementTest {
 protected:
  // A, X, B lie on la at y = 300 and P, Y, Q on lb at y = 200; m is vertical through X and Y. With
  // AYB = 90° and YA = YB, triangle AYB is right isosceles with altitude XY = 100 on base AB =
  // 200.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 300);
    x = point("X", 200, 300);
    b = point("B", 300, 300);
    p = point("P", 100, 200);
    y = point("Y", 200, 200);
    q = point("Q", 300, 200);
    la = line({a, x, b});
    lb = line({p, y, q});
    m = line({x, y});
    line({a, y});
    line({b, y});
    ASSERT_EQ(given_parallel(la, lb), 1);
    ASSERT_EQ(given_perpendicular(m, la), 1);
    std::string text;
    facts::reason_rec given;
    ASSERT_EQ(add_angle_value(std::abs(figure::angle_number(a, y, b, text, 0)), "90", given, budget_store_only).result, 1);
    ASSERT_EQ(add_equal_segments({y, a, y, b}, given, budget_store_only).result, 1);
  }
  // Runs parallel_line_angles on record 1's two lines from each line's first point, with a reason
  // that cites the parallel record.
  static int angles_of_the_pair() {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_parallel_lines, 1, 0, 0, reason.head);
    const auto lines = parallel(1).lines;
    return parallel_line_angles(lines[0], lines[1], figure::line_at(lines[0]).points_on.first(),
                                figure::line_at(lines[1]).points_on.first(), reason, budget_store_only);
  }
  int a = 0, x = 0, b = 0, p = 0, y = 0, q = 0, la = 0, lb = 0, m = 0;
};

TEST_F(RightIsoscelesBetweenParallels, TheBaseIsTwiceTheDistance) {
  only_rules rules({});
  angles_of_the_pair();
  // The right angle's own rules add the ratios of the legs to the base.
  int twice = 0;
  // The last ratio record with value "2" is kept.
  for (int r = 1; r <= figure::table_counts.segment_ratios_count; ++r)
    if (segment_ratios_table::live(r).value == "2") twice = r;
  ASSERT_GT(twice, 0);
  const auto& ratio = segment_ratios_table::live(twice);
  EXPECT_EQ(ratio.value, "2");
  auto ends = ratio.points;
  // Each pair of ends is sorted on its own, so the check does not depend on the order within a
  // pair. The point numbers put A before B and X before Y.
  std::sort(ends.begin(), ends.begin() + 2);
  std::sort(ends.begin() + 2, ends.end());
  EXPECT_EQ(ends, (std::array{a, b, x, y}));
  EXPECT_EQ(ratio.head.rule, resources::rule_none);
  ASSERT_EQ(ratio.head.premise_count, 4);
  EXPECT_EQ(ratio.head.premises[0], (facts::premise_rec{facts::kind_parallel_lines, 1}));
  EXPECT_EQ(ratio.head.premises[1], (facts::premise_rec{facts::kind_perpendicular_lines, 1}));
  EXPECT_EQ(ratio.head.premises[2], (facts::premise_rec{facts::kind_equal_segments, 1}));
  EXPECT_EQ(ratio.head.premises[3], (facts::premise_rec{facts::kind_angle_relations, 1}));
  EXPECT_TRUE(test_support::index_is_sound(segment_ratios_table::kind.index));
}

TEST_F(RightIsoscelesBetweenParallels, AKnownMidpointOfTheBaseGivesNothing) {
  only_rules rules({});
  facts::reason_rec given;
  // With X given as the midpoint of AB, the same run must file no ratio "2".
  ASSERT_EQ(add_midpoint({a, x, b}, given, budget_store_only).result, 1);
  angles_of_the_pair();
  for (int r = 1; r <= figure::table_counts.segment_ratios_count; ++r)
    EXPECT_NE(segment_ratios_table::live(r).value, "2") << r;
  EXPECT_TRUE(test_support::index_is_sound(segment_ratios_table::kind.index));
}

// A, E, B on line 1; H, E on line 2; F, H, G on line 3.
class ParallelDistance : public JudgementTest {
 protected:
  // Line AEB at y = 100, FHG at y = 300, and HE vertical at x = 200. Only the stored length EH = 4
  // counts, not the drawn 200.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    e = point("E", 200, 100);
    b = point("B", 300, 100);
    h = point("H", 200, 300);
    f = point("F", 100, 300);
    g = point("G", 300, 300);
    ab = line({a, e, b});
    he = line({h, e});
    fg = line({f, h, g});
  }
  int a = 0, e = 0, b = 0, h = 0, f = 0, g = 0, ab = 0, he = 0, fg = 0;
};

// The distance is expected once the second perpendicular is stored. The premises are the length,
// then fg ⊥ he (record 1), then ab ⊥ he (record 2).
TEST_F(ParallelDistance, APerpendicularOfKnownLengthBetweenTheFeetGivesTheDistance) {
  ASSERT_EQ(given_parallel(ab, fg), 1);
  ASSERT_EQ(given_perpendicular(fg, he), 1);
  ASSERT_EQ(add_segment_length({e, h, "4"}, {}, budget_store_only).result, 1);
  ASSERT_EQ(given_perpendicular(ab, he), 2);
  EXPECT_EQ(parallel(1).distance_reference, "1");
  EXPECT_EQ(parallel(1).distance_premises, (premises{{{facts::kind_segment_lengths, 1},
                                                      {facts::kind_perpendicular_lines, 1},
                                                      {facts::kind_perpendicular_lines, 2}}}));
  EXPECT_TRUE(indexes_sound());
}

// Here both perpendiculars and the length come before the parallel pair, and the expected premise
// order is the length, then perpendicular 2, then perpendicular 1.
TEST_F(ParallelDistance, ANewPairTakesAKnownDistance) {
  ASSERT_EQ(given_perpendicular(fg, he), 1);
  ASSERT_EQ(given_perpendicular(ab, he), 2);
  ASSERT_EQ(add_segment_length({e, h, "4"}, {}, budget_store_only).result, 1);
  ASSERT_EQ(given_parallel(ab, fg), 1);
  EXPECT_EQ(parallel(1).distance_reference, "1");
  EXPECT_EQ(parallel(1).distance_premises, (premises{{{facts::kind_segment_lengths, 1},
                                                      {facts::kind_perpendicular_lines, 2},
                                                      {facts::kind_perpendicular_lines, 1}}}));
  EXPECT_TRUE(indexes_sound());
}


TEST_F(ParallelDistance, ADistanceFoundGivesTheTrapezoidsOnThePairTheirArea) {
  only_rules rules({resources::rule_triangle_area});
  facts::state.derive_areas = -1;
  ASSERT_EQ(given_parallel(ab, fg), 1);
  facts::reason_rec given;
  ASSERT_EQ(add_segment_length({a, b, "6"}, given, budget_store_only).result, 1);
  ASSERT_EQ(add_segment_length({f, h, "4"}, given, budget_store_only).result, 1);
  // Trapezoid ABHF on the pair, with bases AB = 6 and FH = 4. Expanding it links the trapezoid to
  // parallel record 1.
  const store_result stored = add_trapezoid({a, b, h, f, class_trapezoid}, given, budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int trapezoid = stored.record;
  ASSERT_LE(trapezoid_store().expand(trapezoid, given, 1), 1);
  ASSERT_EQ(trapezoids_table::live(trapezoid).base_parallel_fact, 1);
  ASSERT_EQ(given_perpendicular(fg, he), 1);
  const store_result height_length = add_segment_length({e, h, "4"}, given, budget_store_only);
  ASSERT_EQ(height_length.result, 1);
  const int height = height_length.record;
  const int areas_before = figure::table_counts.areas_count;

  // This perpendicular makes EH the height: (6 + 4)/2 · 4 = 20. That gives exactly one new area
  // record, also written into the trapezoid's quadrilateral.
  ASSERT_EQ(given_perpendicular(ab, he), 2);
  EXPECT_EQ(trapezoids_table::live(trapezoid).height_fact, height);
  const int quadrilateral = trapezoids_table::live(trapezoid).quadrilateral;
  EXPECT_EQ(quadrilateral_at(quadrilateral).area, "20");
  ASSERT_EQ(figure::table_counts.areas_count, areas_before + 1);
  const auto& area = areas_table::live(areas_before + 1);
  EXPECT_EQ(area.value, "20");
  EXPECT_EQ(area.head.rule, resources::rule_none);
  // The trapezoid, the height's perpendicular on a base and the three
  // lengths.
  EXPECT_EQ(area.head.premise_count, 5);
  // The five premises may appear in any order, so each is searched for among the first
  // premise_count entries.
  for (const facts::premise_rec premise :
       {facts::premise_rec{facts::kind_trapezoids, trapezoid}, facts::premise_rec{facts::kind_perpendicular_lines, 2},
        facts::premise_rec{facts::kind_segment_lengths, 1}, facts::premise_rec{facts::kind_segment_lengths, 2},
        facts::premise_rec{facts::kind_segment_lengths, height}})
    EXPECT_NE(std::find(area.head.premises.begin(), area.head.premises.begin() + area.head.premise_count, premise),
              area.head.premises.begin() + area.head.premise_count)
        << premise.kind << " " << premise.record;
  // Sets derive_areas back to 0 after the -1 set at the start of this test.
  facts::state.derive_areas = 0;
  EXPECT_TRUE(indexes_sound());
}

// A circle round (200, 200) through A and B on one chord, C and D on a
// parallel chord; the four given concyclic.
class ParallelChords : public JudgementTest {
 protected:
  // A and B, and C and D, sit mirror-wise about x = 200 on the parallel chords AB and CD. The
  // concyclic record 1 holds their circle, and the pair is parallel record 1.
  void SetUp() override {
    JudgementTest::SetUp();
    platform::set_status(1, "");
    a = point("A", 120, 140);
    b = point("B", 280, 140);
    c = point("C", 140, 280);
    d = point("D", 260, 280);
    ab = line({a, b});
    cd = line({c, d});
    ASSERT_EQ(facts::add_concyclic_points({a, b, c, d}, facts::reason_rec{}, budget_store_only).result, 1);
    ASSERT_EQ(given_parallel(ab, cd), 1);
  }
  // Numbers arcs PQ and RS on the concyclic record's circle. It returns the equal-arcs record when
  // judge_equal_arcs answers -1 (known), and 0 otherwise.
  static int equal_arcs_record(int p, int q, int r, int s) {
    const int circle = concyclic_points_table::live(1).circle;
    equal_arcs_layer_rec key;
    int record = 0;
    std::array<int, 2> after{};
    const int first = figure::arc_number(p, circle, q), second = figure::arc_number(r, circle, s);
    return judge_equal_arcs(first, second, key, record, after) == -1 ? record : 0;
  }
  int a = 0, b = 0, c = 0, d = 0, ab = 0, cd = 0;
};

TEST_F(ParallelChords, ParallelChordsCutEqualChordsAndEqualArcsBetweenThem) {
  const cited by_the_chords{{{facts::kind_concyclic_points, 1}, {facts::kind_parallel_lines, 1}},
                            resources::rule_parallel_chords};
  for (const bool selected : {false, true}) {
    SetUp();
    only_rules rules(selected ? std::vector<int>{resources::rule_parallel_chords} : std::vector<int>{});
    run_parallel(1);
    if (!selected) {
      EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
      EXPECT_EQ(figure::table_counts.equal_arcs_count, 0);
      continue;
    }
    // With the parallel-chords rule, both AC = BD and AD = BC are expected, as equal chords and as
    // equal arcs, each citing the concyclic and parallel records. That makes exactly two arc
    // records.
    for (const auto& [p, q, r, s] : {std::array{a, c, b, d}, std::array{a, d, b, c}}) {
      const int chords = equal_segments_record(p, q, r, s);
      ASSERT_NE(chords, 0);
      EXPECT_EQ(citation(facts::kind_equal_segments, chords), by_the_chords);
      const int arcs = equal_arcs_record(p, q, r, s);
      ASSERT_NE(arcs, 0);
      EXPECT_EQ(citation(facts::kind_equal_arcs, arcs), by_the_chords);
    }
    EXPECT_EQ(figure::table_counts.equal_arcs_count, 2);
    EXPECT_TRUE(test_support::index_is_sound(equal_arcs_table::kind.index));
  }
}

TEST_F(ParallelLinesStore, TheCheckedEntryTakesTheLinesOfTwoPointPairs) {
  facts::reason_rec reason;
  // A, B and B, A name one line, and budget_nothing stores nothing, so neither call files a pair.
  EXPECT_EQ(add_parallel_lines_checked(a, b, b, a, reason, budget_store_only), 0);
  EXPECT_EQ(add_parallel_lines_checked(a, c, b, d, reason, budget_nothing), 0);
  EXPECT_EQ(figure::table_counts.parallel_lines_count, 0);
  const int lines_before = figure::table_counts.lines_count;
  // Lines AC and BD did not exist yet. The checked entry makes both (line count + 2) and stores
  // the pair, announced as CA∥DB.
  EXPECT_EQ(add_parallel_lines_checked(a, c, b, d, reason, budget_store_only), 1);
  EXPECT_EQ(figure::table_counts.lines_count, lines_before + 2);
  EXPECT_EQ(figure::table_counts.parallel_lines_count, 1);
  EXPECT_TRUE(platform::status_text(1).ends_with("CA∥DB.")) << platform::status_text(1);
  EXPECT_TRUE(indexes_sound());
}

// A and B on line a; P, Q, R on the parallel b; the area of △AQB given.
class AreasBetweenParallels : public JudgementTest {
 protected:
  // AB lies on y = 300 and PQR on the parallel y = 200. △AQB's area 100 is area record 1.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 300);
    b = point("B", 300, 300);
    p = point("P", 100, 200);
    q = point("Q", 200, 200);
    r = point("R", 300, 200);
    la = line({a, b});
    lb = line({p, q, r});
    ASSERT_EQ(given_parallel(la, lb), 1);
    ASSERT_EQ(add_triangle_area({triangle(a, q, b), "100"}, facts::reason_rec{}, budget_store_only).result, 1);
  }
  static int triangle(int x, int y, int z) {
    int code = 0;
    return find_or_add_triangle(x, y, z, code);
  }
  static std::string area_of(int x, int y, int z) { return triangles_table::live(triangle(x, y, z)).area; }
  // Runs parallel_line_angles on the pair from A and P, with a reason that cites parallel record
  // 1.
  int run() const {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_parallel_lines, 1, 0, 0, reason.head);
    return parallel_line_angles(la, lb, a, p, reason, budget_store_only);
  }
  int a = 0, b = 0, p = 0, q = 0, r = 0, la = 0, lb = 0;
};

TEST_F(AreasBetweenParallels, TrianglesOnOneBaseWithApexesOnTheParallelHaveOneArea) {
  for (const bool selected : {false, true}) {
    SetUp();
    only_rules rules(selected ? std::vector<int>{resources::rule_common_side} : std::vector<int>{});
    // In both passes, △APB and △ARB are expected to get area 100 from △AQB, citing the parallel
    // and area 1 by the common-side rule.
    run();
    for (int apex : {p, r}) {
      EXPECT_EQ(area_of(a, apex, b), "100") << selected;
      const auto& area = areas_table::live(triangles_table::live(triangle(a, apex, b)).area_record);
      EXPECT_EQ(citation(facts::kind_areas, triangles_table::live(triangle(a, apex, b)).area_record),
                (cited{{{facts::kind_parallel_lines, 1}, {facts::kind_areas, 1}}, resources::rule_common_side}));
      EXPECT_EQ(area.value, "100");
    }
    // Bases on the other line only with the theorem: △PAQ and △PBQ share
    // base PQ and a height.
    std::string ratio;
    area_relation_judgement_rec judged;
    // △PAQ and △PBQ share base PQ on lb, with apexes on la. Their ratio "1" should be known only
    // when the common-side rule is selected.
    const bool related = judge_area_relation({facts::kind_triangle, triangle(p, a, q)},
                                             {facts::kind_triangle, triangle(p, b, q)}, ratio, judged);
    EXPECT_EQ(related, selected);
    if (selected) {
      EXPECT_EQ(ratio, "1");
      ASSERT_EQ(judged.kind, facts::kind_area_relations);
      EXPECT_EQ(citation(facts::kind_area_relations, judged.record).rule, resources::rule_common_side);
      EXPECT_TRUE(test_support::index_is_sound(area_relations_table::kind.index));
    } else {
      EXPECT_EQ(figure::table_counts.area_relations_count, 0);
    }
  }
}

}  // namespace
}  // namespace facts::testing
