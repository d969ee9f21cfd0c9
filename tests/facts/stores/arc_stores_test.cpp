// The equal-arcs store: pairs of arcs kept once, smaller arc first, and
// what equal arcs of one circle give: the radius to a shared end
// perpendicular to the chord, equal chords, equal central and inscribed
// angles, and further equal arcs.
#include <gtest/gtest.h>

#include "facts/angle_figure_fixture.h"
#include "facts/derived_facts.h"
#include "facts/data/premises.h"
#include "facts/stores/arc_stores.h"
#include "figure/arcs.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

// Circle 1 round O through A, B, C, D; AOC and BOD its diameters; arcs 1
// (AB), 2 (AD) and 3 (CD).
class EqualArcsStore : public AngleFigureTest {
 protected:
  // Builds a circle of radius 50 round O at (100, 100) with A, B, C and D at its four axis points,
  // so that AC and BD are diameters crossing at right angles at O. The circle record is filled in
  // by hand: its centre, radius and the points on it.
  void SetUp() override {
    JudgementTest::SetUp();
    o = point("O", 100, 100);
    a = point("A", 150, 100);
    b = point("B", 100, 50);
    c = point("C", 50, 100);
    d = point("D", 100, 150);
    circle = figure::append_circle_record();
    auto& layer = figure::circle_at(circle);
    layer.cx = layer.cy = 100;
    layer.radius = 50;
    layer.centre = o;
    for (int p : {a, b, c, d}) layer.points_on.append(p);
    line({a, o, c});
    line({b, o, d});
    // These asserts fix which arc each number names. Every test below refers to arcs only by the
    // numbers 1, 2 and 3, so a change in how figure::arc_number numbers arcs would make them test
    // other arcs.
    ASSERT_EQ(figure::arc_number(a, circle, b), 1);
    ASSERT_EQ(figure::arc_number(a, circle, d), 2);
    ASSERT_EQ(figure::arc_number(c, circle, d), 3);
  }
  // Stores the pair with an empty reason. It returns 1 when a record is filed and 0 when none is,
  // and passes the record number out through fact_number.
  static int store(int first, int second, int budget, int& fact_number) {
    const store_result stored = add_equal_arcs({first, second}, {}, budget);
    fact_number = stored.record;
    return stored.result;
  }
  // Runs a stored record's consequences as the main loop would: empty reason, budget 1.
  static int expand(int record) { return equal_arcs_store().expand(record, {}, 1); }
  static cited by(std::vector<facts::premise_rec> premises, int rule) { return cited{std::move(premises), rule}; }
  int o = 0, d = 0, circle = 0;
};

// Arc 1 starts at B and arc 3 at D, which is why the texts read BA and AD rather than AB and DA.
TEST_F(EqualArcsStore, APairIsKeptOnceSmallerArcFirst) {
  EXPECT_EQ(figure::arc_at(1).first_end, b);
  EXPECT_EQ(figure::arc_at(3).first_end, d);
  int record = 0;
  // Given as 2, 1, the pair is filed as arcs 1, 2, with the smaller number first.
  EXPECT_EQ(store(2, 1, budget_store_only, record), 1);
  ASSERT_EQ(record, 1);
  EXPECT_EQ(equal_arcs_table::live(1).first_arc, 1);
  EXPECT_EQ(equal_arcs_table::live(1).second_arc, 2);
  EXPECT_TRUE(platform::status_text(1).ends_with("弧BA=弧AD"));
  EXPECT_EQ(equal_arcs_text(1), "弧BA=弧AD");
  int again = 0;
  // The same pair in the other order counts as a duplicate: result 0 and still one record.
  EXPECT_EQ(store(1, 2, budget_store_only, again), 0);
  EXPECT_EQ(figure::table_counts.equal_arcs_count, 1);
  int third = 0;
  // Arc 1 again, but with a new partner, so this is a new pair and is stored.
  EXPECT_EQ(store(3, 1, budget_store_only, third), 1);
  EXPECT_TRUE(test_support::index_is_sound(equal_arcs_table::kind.index));
}

TEST_F(EqualArcsStore, RefusalsStoreNothing) {
  struct bad {
    const char* what;
    int first, second, budget;
  };
  // The three refusals are an arc numbered 0, one arc paired with itself, and budget 255. None of
  // them may leave a record, which the count after the loop checks.
  for (const bad& k : {bad{"an arc 0", 0, 1, 0}, bad{"one arc twice", 2, 2, 0}, bad{"budget 255", 1, 2, 255}}) {
    int record = 0;
    EXPECT_EQ(store(k.first, k.second, k.budget, record), 0) << k.what;
  }
  EXPECT_EQ(figure::table_counts.equal_arcs_count, 0);
}

TEST_F(EqualArcsStore, EqualArcsOfOneCircleGiveTheirChordsAndAngles) {
  const std::vector<facts::premise_rec> the_arcs{{facts::kind_equal_arcs, 1}};
  struct theorems {
    std::vector<int> selected;
    int perpendicular_rule;  // 0: no perpendicular
    bool angles;
  };
  // The central angles BOA and AOD lie side by side: equal, they make the
  // diameters perpendicular, which is how the angle store files them.
  for (const theorems& k :
       {theorems{
            {resources::rule_diameter_bisecting_arc, resources::rule_central_angles, resources::rule_inscribed_angles},
            resources::rule_diameter_bisecting_arc,
            true},
        theorems{{resources::rule_diameter_bisecting_arc}, resources::rule_diameter_bisecting_arc, false},
        theorems{{resources::rule_central_angles, resources::rule_inscribed_angles},
                 resources::rule_central_angles,
                 true}}) {
    SCOPED_TRACE(k.perpendicular_rule);
    // Re-runs SetUp so each rule selection starts from its own rebuilt figure before the pair is
    // stored.
    SetUp();
    only_rules chosen(k.selected);
    int record = 0;
    ASSERT_EQ(store(2, 1, budget_store_only, record), 1);
    expand(1);
    // The radius OA to the arcs' shared end A, and the chord BD.
    const int radius = perpendicular_record(o, a, b, d);
    ASSERT_GT(radius, 0);
    // The equal-arcs record alone is cited. The rule is the diameter rule whenever it is selected,
    // and otherwise the central-angle rule, which files the perpendicular through the equal
    // side-by-side central angles.
    EXPECT_EQ(citation(facts::kind_perpendicular_lines, radius), by(the_arcs, k.perpendicular_rule));
    const int chords = equal_segments_record(b, a, a, d);
    const int inscribed = angle_relation_record(angle(b, c, a), angle(a, c, d), "-1", "0");
    // With the diameter rule alone, neither the equal chords nor any angle relation is derived.
    if (!k.angles) {
      EXPECT_EQ(chords, 0);
      EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
      continue;
    }
    ASSERT_GT(chords, 0);
    EXPECT_EQ(citation(facts::kind_equal_segments, chords), by(the_arcs, resources::rule_central_angles));
    ASSERT_GT(inscribed, 0);
    EXPECT_EQ(citation(facts::kind_angle_relations, inscribed), by(the_arcs, resources::rule_inscribed_angles));
  }
}

// Records 1 (arcs 2 = 1) and 2 (arcs 2 = 3) share arc 2. Running record 2 with budget 1 files arcs
// 1 = 3 as record 3 by substitution, citing 2 then 1, and leaves record 2 marked deleted.
TEST_F(EqualArcsStore, ArcsEqualToOneArcAreEqual) {
  only_rules none({});
  int first = 0, second = 0;
  ASSERT_EQ(store(2, 1, budget_store_only, first), 1);
  EXPECT_LE(store(2, 3, 1, second), 1);
  ASSERT_EQ(second, 2);
  ASSERT_EQ(figure::table_counts.equal_arcs_count, 3);
  const auto& derived = equal_arcs_table::live(3);
  EXPECT_EQ((std::array{derived.first_arc, derived.second_arc}), (std::array{1, 3}));
  EXPECT_EQ(citation(facts::kind_equal_arcs, 3),
            by({{facts::kind_equal_arcs, 2}, {facts::kind_equal_arcs, 1}}, resources::rule_substitution));
  EXPECT_EQ(equal_arcs_table::kind.tail(2).status, facts::status_deleted);
}

TEST_F(EqualArcsStore, EqualArcsOfAnyDepthAreStored) {
  int record = 0;
  ASSERT_EQ(store(2, 1, budget_store_only, record), 1);
  // Forces the stored record to depth 30. A reason citing only that record should then give the
  // new fact depth 31, one more than its premise, and the fact is still stored.
  equal_arcs_table::live(1).head.depth = 30;
  facts::reason_rec deep;
  facts::add_premise(facts::kind_equal_arcs, 1, 0, 0, deep.head);
  const store_result second = add_equal_arcs({2, 3}, deep, budget_store_only);
  EXPECT_EQ(second.result, 1);
  EXPECT_EQ(equal_arcs_table::live(second.record).head.depth, 31);
}

}  // namespace
}  // namespace facts::testing
