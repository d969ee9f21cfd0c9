// A trapezoid's area once its height is known: half the sum of its bases,
// from their lengths or their stored sum, or its midline, times the height;
// it rests on the trapezoid and on the perpendicular its height stands on.
#include "resources/theorem_list.h"
#include "rules/trapezoid_areas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "facts/data/area_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgement_fixture.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "support/theorem_choice.h"

namespace {

using facts::premise_rec;

// Trapezoid ABCD with bases AB = 6 and CD = 4 on parallel lines, M and N
// the midpoints of its legs, XY a height of 4.
class TrapezoidAreas : public facts::testing::JudgementTest {
 protected:
  // The platform is reset before the base fixture's SetUp, and some tests call SetUp again inside
  // their loops, so each call rebuilds the whole figure from nothing. M = ((300+250)/2,
  // (100+200)/2) = (275, 150) is the midpoint of BC and N = (125, 150) that of AD. The stored
  // lengths carry the values, not the pixel distances: (6 + 4) / 2 × 4 = 20 is the area every
  // successful case expects.
  void SetUp() override {
    platform::reset_platform();
    JudgementTest::SetUp();
    facts::state.derive_areas = -1;
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 250, 200);
    d = point("D", 150, 200);
    x = point("X", 200, 100);
    y = point("Y", 200, 200);
    m = point("M", 275, 150);
    n = point("N", 125, 150);
    // X lies on AB and Y on DC, so XY crosses both base lines; the parallel pair below is stored
    // on these two line numbers.
    const int ab = line({a, x, b}), dc = line({d, y, c});
    line({x, y});
    line({n, m});
    facts::reason_rec given;
    const facts::store_result pair = facts::add_parallel_lines({ab, dc}, given, facts::budget_store_only);
    ASSERT_EQ(pair.result, 1);
    parallel = pair.record;
    // The sum is 1·AB + 1·CD = 10, the same total as the two base lengths, so the sum and the
    // lengths lead to one area.
    const facts::store_result stored = facts::add_segment_sum({a, b, c, d, "1", "1", "10"}, given, facts::budget_store_only);
    ASSERT_EQ(stored.result, 1);
    sum = stored.record;
    base_ab = length(a, b, "6");
    base_cd = length(c, d, "4");
    height = length(x, y, "4");
    midline = length(m, n, "5");
    const facts::store_result stored_trapezoid =
        facts::add_trapezoid({a, b, c, d, facts::class_trapezoid}, given, facts::budget_store_only);
    ASSERT_EQ(stored_trapezoid.result, 1);
    trapezoid = stored_trapezoid.record;
    // Base facts are emptied after the trapezoid is stored so each test decides whether the rule
    // may use the base lengths, the base sum or the midline; no height is set here.
    record().base_parallel_fact = parallel;
    record().base_facts = {};
  }
  // derive_areas goes back to 0 so later suites do not run with the -1 set in SetUp.
  void TearDown() override {
    facts::state.derive_areas = 0;
    platform::reset_platform();
  }
  // EXPECT is used instead of ASSERT because gtest's ASSERT macros cannot be used in a function
  // that returns a value; a failed store still hands back its record number.
  static int length(int p, int q, const char* value) {
    const facts::store_result stored = facts::add_segment_length({p, q, value}, {}, facts::budget_store_only);
    EXPECT_EQ(stored.result, 1);
    return stored.record;
  }
  // Returns a reference into the live table, so every write through record() changes the stored
  // trapezoid itself.
  facts::trapezoid_layer_rec& record() const { return facts::trapezoids_table::live(trapezoid); }
  // An empty text means the quadrilateral has no area yet, which the tests check with "".
  const std::string& area_text() const { return facts::quadrilateral_at(record().quadrilateral).area; }
  // The premises of the stored area of the trapezoid's quadrilateral.
  std::vector<premise_rec> area_premises() const {
    // Scans every stored area and takes the first whose component is this trapezoid's
    // quadrilateral. The copied premises are sorted by kind, then record, so the comparison does
    // not depend on the order in which the rule added them. An empty vector means no area was
    // found.
    for (int r = 1; r <= figure::table_counts.areas_count; ++r) {
      const auto& area = facts::areas_table::live(r);
      if (area.component_kind != facts::kind_quadrilateral || area.component != record().quadrilateral) continue;
      std::vector<premise_rec> premises(area.head.premises.begin(), area.head.premises.begin() + area.head.premise_count);
      std::sort(premises.begin(), premises.end(),
                [](const premise_rec& p, const premise_rec& q) { return std::pair(p.kind, p.record) < std::pair(q.kind, q.record); });
      return premises;
    }
    return {};
  }
  int a = 0, b = 0, c = 0, d = 0, x = 0, y = 0, m = 0, n = 0;
  int parallel = 0, base_ab = 0, base_cd = 0, height = 0, midline = 0, sum = 0, trapezoid = 0;
};

TEST_F(TrapezoidAreas, AHeightOnTheBasesParallelGivesTheArea) {
  // Selects the triangle-area rule with true for the whole test; every test below that expects an
  // area does this first.
  const test_support::theorem_choice area_rule{{resources::rule_triangle_area, true}};
  enum class known { base_lengths, base_sum, midline };
  for (const known what : {known::base_lengths, known::base_sum, known::midline}) {
    // Runs again for each case so the base facts, midline and area written by the previous case do
    // not leak. The expected premises always hold the trapezoid and the height.
    SetUp();
    std::vector<premise_rec> expected{{facts::kind_trapezoids, trapezoid}, {facts::kind_segment_lengths, height}};
    if (what == known::base_lengths) {
      record().base_facts = {premise_rec{facts::kind_segment_lengths, base_ab},
                             premise_rec{facts::kind_segment_lengths, base_cd}};
      expected.push_back({facts::kind_segment_lengths, base_ab});
      expected.push_back({facts::kind_segment_lengths, base_cd});
    } else if (what == known::base_sum) {
      // The second slot is left default so only the sum counts as a base fact: (10 / 2) × 4 = 20.
      record().base_facts = {premise_rec{facts::kind_segment_sums, sum}, premise_rec{}};
      expected.push_back({facts::kind_segment_sums, sum});
    } else {
      // With no base facts at all, the midline alone gives 5 × 4 = 20.
      record().midline_length = midline;
      expected.push_back({facts::kind_segment_lengths, midline});
    }
    // Sorted with the same key as area_premises so the two vectors compare element by element.
    std::sort(expected.begin(), expected.end(), [](const premise_rec& p, const premise_rec& q) {
      return std::pair(p.kind, p.record) < std::pair(q.kind, q.record);
    });
    // The call returns 1 when it stores an area, and it records XY as the height because the pair
    // number matches base_parallel_fact.
    EXPECT_EQ(rules::update_trapezoids_of_line(parallel, height), 1);
    EXPECT_EQ(record().height_fact, height);
    EXPECT_EQ(area_text(), "20");
    EXPECT_EQ(area_premises(), expected);
  }
}

TEST_F(TrapezoidAreas, NoAreaWithoutBasesOrForAnotherParallelOrAKnownArea) {
  // Without base facts or a midline no area is stored and the call returns 0. The height is still
  // recorded on the trapezoid.
  EXPECT_EQ(rules::update_trapezoids_of_line(parallel, height), 0);
  EXPECT_EQ(record().height_fact, height);
  EXPECT_EQ(area_text(), "");

  // The height is cleared and a midline supplied, so only the pair number can stop the next call.
  record().height_fact = 0;
  record().midline_length = midline;
  // parallel + 1 names a record other than the pair in base_parallel_fact, so the trapezoid is
  // left as it was, height included.
  EXPECT_EQ(rules::update_trapezoids_of_line(parallel + 1, height), 0);
  EXPECT_EQ(record().height_fact, 0);
  EXPECT_EQ(area_text(), "");

  // An area already present is kept: the call returns 0 and does not overwrite "7".
  facts::quadrilateral_at(record().quadrilateral).area = "7";
  EXPECT_EQ(rules::update_trapezoids_of_line(parallel, height), 0);
  EXPECT_EQ(area_text(), "7");
}

TEST_F(TrapezoidAreas, TheTrapezoidsOwnConsequencesGiveItsArea) {
  const test_support::theorem_choice area_rule{{resources::rule_triangle_area, true}};
  record().height_fact = height;
  record().base_facts = {premise_rec{facts::kind_segment_lengths, base_ab},
                         premise_rec{facts::kind_segment_lengths, base_cd}};
  // Running the trapezoid's own consequences with a height and both base lengths set is enough;
  // update_trapezoids_of_line is not called here.
  facts::trapezoid_store().expand(trapezoid, {}, 1);
  EXPECT_EQ(area_text(), "20");
  EXPECT_EQ(area_premises(), (std::vector<premise_rec>{{facts::kind_trapezoids, trapezoid},
                                                       {facts::kind_segment_lengths, base_ab},
                                                       {facts::kind_segment_lengths, base_cd},
                                                       {facts::kind_segment_lengths, height}}));
}

TEST_F(TrapezoidAreas, ASumOfTheBasesGivesTheAreaOfATrapezoidWithAHeight) {
  const test_support::theorem_choice area_rule{{resources::rule_triangle_area, true}};
  // The fixture's sum AB + CD = 10 or a sum of a base and a leg, AB + BC = 9.
  for (const bool of_bases : {true, false}) {
    SCOPED_TRACE(of_bases ? "the bases" : "a base and a leg");
    // SetUp rebuilds the figure so the extra sum stored in the previous round is gone.
    SetUp();
    record().height_fact = height;
    facts::reason_rec given;
    int fact = sum;
    if (!of_bases) {
      // AB + BC = 9 joins a base with a leg, so it is not a sum of the bases and must give no
      // area.
      const facts::store_result stored = facts::add_segment_sum({a, b, b, c, "1", "1", "9"}, given, facts::budget_store_only);
      ASSERT_EQ(stored.result, 1);
      fact = stored.record;
    }
    // The main loop runs the stored sum's consequences.
    facts::segment_sum_store().expand(fact, given, 1);
    // Only the sum of both bases gives (10 / 2) × 4 = 20. The other round leaves the area empty
    // and skips the remaining checks.
    EXPECT_EQ(area_text(), of_bases ? "20" : "");
    if (!of_bases) continue;
    // Expanding the sum writes it into the first base-fact slot, which SetUp had emptied.
    EXPECT_EQ(record().base_facts[0], (premise_rec{facts::kind_segment_sums, sum}));
    EXPECT_EQ(area_premises(), (std::vector<premise_rec>{{facts::kind_trapezoids, trapezoid},
                                                         {facts::kind_segment_lengths, height},
                                                         {facts::kind_segment_sums, sum}}));
  }
}

// The distance of the two base lines is known before the parallel pair
// is stored: the trapezoids the pair then gives take it as their height.
TEST_F(TrapezoidAreas, ATrapezoidOnParallelsOfAKnownDistanceTakesItAsItsHeight) {
  const test_support::theorem_choice area_rule{{resources::rule_triangle_area, true}};
  // The figure is rebuilt without the fixture's pair, sum, lengths or trapezoid, so the trapezoid
  // checked here must be one created from the stored pair. M and N are not placed.
  figure::reset_for_new_problem();
  facts::state.derive_areas = -1;
  a = point("A", 100, 100);
  b = point("B", 300, 100);
  c = point("C", 250, 200);
  d = point("D", 150, 200);
  x = point("X", 200, 100);
  y = point("Y", 200, 200);
  const int ab = line({a, x, b}), dc = line({d, y, c}), xy = line({x, y});
  facts::reason_rec given;
  // Both base lines are stored perpendicular to XY before any parallel pair exists.
  for (const int base : {ab, dc})
    ASSERT_EQ(facts::add_perpendicular_lines({base, xy}, given, facts::budget_store_only).result, 1);
  height = length(x, y, "4");
  base_ab = length(a, b, "6");
  base_cd = length(c, d, "4");
  const facts::store_result stored = facts::add_parallel_lines({ab, dc}, given, facts::budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int pair = stored.record;
  // Storing the pair already takes the length of XY, the common perpendicular, as the distance
  // between the two lines.
  ASSERT_EQ(facts::parallel_lines_table::live(pair).distance_premises[0],
            (premise_rec{facts::kind_segment_lengths, height}));
  // Expanding the pair creates the trapezoids on it; the test then has to find ABCD among them.
  facts::parallel_lines_store().expand(pair, given, 1);

  trapezoid = 0;
  // The vertex list is sorted before comparing, so a match needs the point numbers of A, B, C, D
  // to ascend in that order.
  for (int t = 1; t <= figure::table_counts.trapezoids_count; ++t) {
    auto v = facts::trapezoids_table::live(t).vertices;
    std::sort(v.begin(), v.end());
    if (v == std::array{a, b, c, d}) trapezoid = t;
  }
  ASSERT_GT(trapezoid, 0);
  // Consequences left to the main loop run now; run already, nothing.
  facts::trapezoid_store().expand(trapezoid, given, 1);
  EXPECT_EQ(record().height_fact, height);
  EXPECT_EQ(area_text(), "20");
  int perpendicular = 0;
  // The perpendicular record of AB and XY is read back so its number can be listed among the
  // area's expected premises.
  ASSERT_EQ(facts::lines_known_perpendicular(ab, xy, perpendicular), -1);
  EXPECT_EQ(area_premises(), (std::vector<premise_rec>{{facts::kind_perpendicular_lines, perpendicular},
                                                       {facts::kind_trapezoids, trapezoid},
                                                       {facts::kind_segment_lengths, height},
                                                       {facts::kind_segment_lengths, base_ab},
                                                       {facts::kind_segment_lengths, base_cd}}));
}

}  // namespace

namespace {

// Trapezoid ABCD with bases AB = 4 and CD = 3 at 50 pixels, its leg
// midpoints M and N with MN = 7/2, and four facts for the midpoints: a
// reason has room for them all.
class TrapezoidMidline : public facts::testing::JudgementTest {
 protected:
  // M = ((300+300)/2, (100+300)/2) = (300, 200) and N = (125, 200) are the leg midpoints. MN = 7/2
  // gives a base sum of 2 × 7/2 = 7 and an area of 7/2 × 4 = 14; no base lengths are stored.
  void SetUp() override {
    platform::reset_platform();
    JudgementTest::SetUp();
    facts::state.derive_areas = -1;
    const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 300, 300), d = point("D", 150, 300);
    const int x = point("X", 200, 100), y = point("Y", 200, 300);
    const int m = point("M", 300, 200), n = point("N", 125, 200);
    const int ab = line({a, x, b}), dc = line({d, y, c});
    line({x, y});
    line({n, m});
    facts::reason_rec given;
    // The store result is not checked here; only the record number is kept.
    parallel = facts::add_parallel_lines({ab, dc}, given, facts::budget_store_only).record;
    height = length(x, y, "4");
    midline = length(m, n, "7/2");
    // Stand-ins for the facts of M and N: four lengths of the figure.
    const int ax = length(a, x, "2"), xb = length(x, b, "2"), bc = length(b, c, "4"), dy = length(d, y, "1");
    trapezoid = facts::add_trapezoid({a, b, c, d, facts::class_trapezoid}, given, facts::budget_store_only).record;
    ASSERT_GT(trapezoid, 0);
    auto& t = facts::trapezoids_table::live(trapezoid);
    t.base_parallel_fact = parallel;
    t.base_facts = {};
    t.midline_length = midline;
    t.leg_midpoint_facts = {premise_rec{facts::kind_segment_lengths, ax}, premise_rec{facts::kind_segment_lengths, xb},
                            premise_rec{facts::kind_segment_lengths, bc}, premise_rec{facts::kind_segment_lengths, dy}};
  }
  void TearDown() override {
    facts::state.derive_areas = 0;
    platform::reset_platform();
  }
  static int length(int p, int q, const char* value) {
    // Unlike the first fixture's helper, this one does not check the store result.
    return facts::add_segment_length({p, q, value}, {}, facts::budget_store_only).record;
  }
  // Looks only at the first premise_count entries, the part of the premises array in use.
  static bool among(const facts::reason_head_rec& head, const premise_rec& premise) {
    return std::find(head.premises.begin(), head.premises.begin() + head.premise_count, premise) !=
           head.premises.begin() + head.premise_count;
  }
  int parallel = 0, height = 0, midline = 0, trapezoid = 0;
};

TEST_F(TrapezoidMidline, AKnownMidlineGivesTheSumOfTheBases) {
  EXPECT_EQ(rules::trapezoid_midline_sum(trapezoid), 1);
  // Exactly one sum is stored, so record 1 is the one the rule made.
  ASSERT_EQ(figure::table_counts.segment_sums_count, 1);
  const auto& stored = facts::segment_sums_table::live(1);
  EXPECT_EQ(stored.value, "7");
  EXPECT_EQ(stored.coefficients, (std::array<std::string, 2>{"1", "1"}));
  // Six premises: the trapezoid, the midline and the four midpoint facts, each of which is checked
  // below.
  EXPECT_EQ(stored.head.premise_count, 6);
  EXPECT_TRUE(among(stored.head, {facts::kind_trapezoids, trapezoid}));
  EXPECT_TRUE(among(stored.head, {facts::kind_segment_lengths, midline}));
  for (const premise_rec& leg : facts::trapezoids_table::live(trapezoid).leg_midpoint_facts)
    EXPECT_TRUE(among(stored.head, leg));

  // With the midline cleared, the rule has nothing to work from and returns 0.
  facts::trapezoids_table::live(trapezoid).midline_length = 0;
  EXPECT_EQ(rules::trapezoid_midline_sum(trapezoid), 0);
}

TEST_F(TrapezoidMidline, TheTrapezoidsConsequencesGiveTheSum) {
  // The trapezoid's own consequences reach the same midline sum without a direct call of
  // trapezoid_midline_sum.
  facts::trapezoid_store().expand(trapezoid, {}, 1);
  ASSERT_GE(figure::table_counts.segment_sums_count, 1);
  EXPECT_EQ(facts::segment_sums_table::live(1).value, "7");
}

TEST_F(TrapezoidMidline, TheMidlineAreaKeepsTheHeightAndTheMidline) {
  const test_support::theorem_choice area_rule{{resources::rule_triangle_area, true}};
  // No base facts are set, so the area comes from the midline: 7/2 × 4 = 14.
  EXPECT_EQ(rules::update_trapezoids_of_line(parallel, height), 1);
  const int quadrilateral = facts::trapezoids_table::live(trapezoid).quadrilateral;
  EXPECT_EQ(facts::quadrilateral_at(quadrilateral).area, "14");
  ASSERT_EQ(figure::table_counts.areas_count, 1);
  const auto& head = facts::areas_table::live(1).head;
  // The seven premises hold the height, the midline and the four midpoint facts, all of which are
  // checked, plus one more that is not.
  EXPECT_EQ(head.premise_count, 7);
  EXPECT_TRUE(among(head, {facts::kind_segment_lengths, height}));
  EXPECT_TRUE(among(head, {facts::kind_segment_lengths, midline}));
  for (const premise_rec& leg : facts::trapezoids_table::live(trapezoid).leg_midpoint_facts)
    EXPECT_TRUE(among(head, leg));
}

}  // namespace
