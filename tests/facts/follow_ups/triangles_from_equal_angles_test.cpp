// Two equal angles and the triangles standing on them: each congruence and
// similarity criterion that the stored facts meet stores the pair once,
// under its own theorem.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/follow_ups/triangles_from_equal_angles.h"
#include "figure/angles.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"
#include "resources/theorem_selection.h"
#include "facts/rule_selection.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

// ABC and DEF: the same triangle moved to the right.
class TrianglesFromEqualAngles : public JudgementTest {
 protected:
  // DEF is ABC shifted 200 to the right, so the two triangles agree in every side and angle of the
  // drawing. The loop test calls SetUp again for each case, so this must rebuild the whole figure.
  // JudgementTest::SetUp resets the problem first, which also restarts the record numbers.
  void SetUp() override {
    JudgementTest::SetUp();
    platform::set_status(1, "");
    a = point("A", 100, 100);
    b = point("B", 60, 200);
    c = point("C", 180, 200);
    d = point("D", 300, 100);
    e = point("E", 260, 200);
    f = point("F", 380, 200);
    // The six sides as separate lines, each one ended at its two points.
    for (auto [p, q] : {std::pair{a, b}, std::pair{a, c}, std::pair{b, c}, std::pair{d, e}, std::pair{d, f},
                        std::pair{e, f}})
      line({p, q});
    // The equality of BAC and EDF is the first angle relation stored after a reset, so it is
    // record 1. run() cites it by that number.
    ASSERT_EQ(equal_angles(angle(b, a, c), angle(e, d, f)), 1);
  }
  // angle_number can return a signed number, and the absolute value is kept as the angle's index.
  // The text it fills is ignored.
  static int angle(int p, int v, int q) {
    std::string text;
    return std::abs(figure::angle_number(p, v, q, text, 0));
  }
  // Stores the relation 1·x − 1·y = 0, that is x = y, with budget_store_only. Returns the store's
  // result code, which the tests expect to be 1 when a new record is stored.
  static int equal_angles(int x, int y) {
    return add_angle_relation({{x, y, 0}, {"1", "-1", "0"}, "0"}, {}, budget_store_only).result;
  }
  // A failed ASSERT here returns only from this helper. The calling test goes on.
  static void equal_sides(int p, int q, int r, int s) {
    ASSERT_EQ(add_equal_segments({p, q, r, s}, {}, budget_store_only).result, 1);
  }
  // Builds a reason whose only premise is angle relation 1, then asks the follow-up for triangles
  // standing on angles BAC and EDF. Returns the follow-up's result, which is 0 when nothing was
  // stored.
  int run() const {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_angle_relations, 1, 0, 0, reason.head);
    return triangles_from_equal_angles(angle(b, a, c), angle(e, d, f), reason, 0, 1, 1);
  }

 public:
  // Public so that the captureless lambdas in the case table can read the points through a const
  // reference.
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

// Each case adds one further fact to the equal angles at A and D and expects exactly one stored
// pair, in the table and under the rule its criterion names. Every rule is on, so the rule that is
// recorded shows which criterion the code chose.
TEST_F(TrianglesFromEqualAngles, EachCriterionStoresThePairOnceUnderItsTheorem) {
  struct case_rec {
    const char* what;
    // Captureless lambdas convert to this function pointer, so each case gets the fixture passed
    // in.
    void (*given)(const TrianglesFromEqualAngles&);
    int kind;
    int rule;
  };
  const std::vector<case_rec> cases{
      {"two sides and the angle between",
       [](const TrianglesFromEqualAngles& t) {
         equal_sides(t.a, t.b, t.d, t.e);
         equal_sides(t.a, t.c, t.d, t.f);
       },
       facts::kind_congruent_triangles, resources::rule_sas},
      {"a side between two angles",
       [](const TrianglesFromEqualAngles& t) {
         // ASA: the angles at A and at B flank the equal sides AB and DE.
         equal_sides(t.a, t.b, t.d, t.e);
         equal_angles(angle(t.a, t.b, t.c), angle(t.d, t.e, t.f));
       },
       facts::kind_congruent_triangles, resources::rule_asa},
      {"two angles and a side",
       [](const TrianglesFromEqualAngles& t) {
         // AAS: the second pair of angles is at C, so AB is not between the two equal angles.
         equal_sides(t.a, t.b, t.d, t.e);
         equal_angles(angle(t.a, t.c, t.b), angle(t.d, t.f, t.e));
       },
       facts::kind_congruent_triangles, resources::rule_aas},
      {"two angles",
       [](const TrianglesFromEqualAngles& t) { equal_angles(angle(t.a, t.b, t.c), angle(t.d, t.e, t.f)); },
       facts::kind_similar_triangles, resources::rule_similar_by_angles},
  };
  // Enables rules 1 through resources::last_rule, all of them, for the whole loop.
  only_rules rules([] {
    std::vector<int> all;
    for (int r = 1; r <= resources::last_rule; ++r) all.push_back(r);
    return all;
  }());
  for (const case_rec& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case restarts from a fresh figure, so counts and record numbers begin again and the
    // relation at A is record 1 once more.
    SetUp();
    c.given(*this);
    run();
    const int congruent = figure::table_counts.congruent_triangles_count;
    const int similar = figure::table_counts.similar_triangles_count;
    // A congruence case must store no similarity. A pair already proven congruent is not stored a
    // second time as similar.
    if (c.kind == facts::kind_congruent_triangles) {
      ASSERT_EQ(congruent, 1);
      EXPECT_EQ(similar, 0);
      EXPECT_EQ(congruent_text(1), "△ABC≌△DEF");
      EXPECT_EQ(congruent_triangles_table::live(1).head.rule, c.rule);
    } else {
      EXPECT_EQ(congruent, 0);
      ASSERT_EQ(similar, 1);
      EXPECT_EQ(similar_text(1), "△ABC∽△DEF");
      EXPECT_EQ(similar_triangles_table::live(1).head.rule, c.rule);
    }
    // Checks both tables' indexes after every case, including the table that gained nothing.
    EXPECT_TRUE(test_support::index_is_sound(congruent_triangles_table::kind.index));
    EXPECT_TRUE(test_support::index_is_sound(similar_triangles_table::kind.index));
  }
}

// AB:AC = DE:DF around the equal angle at A gives similarity by sides and the included angle. The
// proportional record comes before the angle relation in the premises.
TEST_F(TrianglesFromEqualAngles, SidesProportionalAboutTheAngleMakeThePairSimilar) {
  only_rules rules({resources::rule_angle_sum, resources::rule_similar_by_sides_and_angle});
  const store_result stored = add_proportional_segments({{a, b, a, c, d, e, d, f}}, {}, budget_store_only);
  ASSERT_EQ(stored.result, 1);
  ASSERT_EQ(stored.kind, facts::kind_proportional_segments);
  run();
  ASSERT_EQ(figure::table_counts.similar_triangles_count, 1);
  const auto& head = similar_triangles_table::live(1).head;
  EXPECT_EQ(head.rule, resources::rule_similar_by_sides_and_angle);
  ASSERT_EQ(head.premise_count, 2);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_proportional_segments, 1}));
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_angle_relations, 1}));
  EXPECT_TRUE(test_support::index_is_sound(similar_triangles_table::kind.index));
}

// With only the angle equality, no enabled criterion is met: run() returns 0 and neither table
// changes.
TEST_F(TrianglesFromEqualAngles, WithoutAFurtherFactNothingIsStored) {
  only_rules rules({resources::rule_angle_sum, resources::rule_sas, resources::rule_asa, resources::rule_aas,
                    resources::rule_similar_by_angles, resources::rule_similar_by_sides_and_angle});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(figure::table_counts.congruent_triangles_count, 0);
  EXPECT_EQ(figure::table_counts.similar_triangles_count, 0);
}

// AB = AC and AD halving the angle at A.
class TrianglesOnASharedSide : public JudgementTest {};

// AB = AC, the two angles at A are equal, and AD is the side both triangles share. SAS is met by
// ABD and ACD with just two stored premises, because the shared side needs no equal-segments fact.
TEST_F(TrianglesOnASharedSide, TheSharedSideIsEqualInBoth) {
  const int a = point("A", 200, 100), b = point("B", 100, 300), c = point("C", 300, 300), d = point("D", 200, 250);
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{a, c}, std::pair{a, d}, std::pair{b, d}, std::pair{c, d}})
    line({p, q});
  only_rules rules({resources::rule_angle_sum, resources::rule_sas, resources::rule_asa, resources::rule_aas,
                    resources::rule_hl, resources::rule_similar_by_angles});
  ASSERT_EQ(add_equal_segments({a, b, a, c}, {}, budget_store_only).result, 1);
  std::string text;
  const int left = std::abs(figure::angle_number(b, a, d, text, 0));
  const int right = std::abs(figure::angle_number(c, a, d, text, 0));
  const store_result equal = add_angle_relation({{left, right, 0}, {"1", "-1", "0"}, "0"}, {}, budget_store_only);
  ASSERT_EQ(equal.result, 1);
  // The relation's record number is taken from the store result rather than assumed.
  const int fact = equal.record;
  facts::reason_rec reason;
  facts::add_premise(facts::kind_angle_relations, fact, 0, 0, reason.head);
  triangles_from_equal_angles(left, right, reason, 0, 1, 1);
  ASSERT_EQ(figure::table_counts.congruent_triangles_count, 1);
  const auto& head = congruent_triangles_table::live(1).head;
  EXPECT_EQ(head.rule, resources::rule_sas);
  ASSERT_EQ(head.premise_count, 2);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_equal_segments, 1}));
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_angle_relations, fact}));
}

// Right angles at A and D, each given "90".
class RightTrianglesFromEqualAngles : public JudgementTest {
 protected:
  // Triangles with right angles at A and at D. BC and EF, opposite those angles, are the
  // hypotenuses.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 100, 300);
    c = point("C", 300, 100);
    d = point("D", 400, 100);
    e = point("E", 400, 200);
    f = point("F", 500, 100);
    for (auto [p, q] : {std::pair{a, b}, std::pair{a, c}, std::pair{b, c}, std::pair{d, e}, std::pair{d, f},
                        std::pair{e, f}})
      line({p, q});
    // Each "90" value is stored as its own angle relation. The test then cites records 1 and 2.
    for (int x : {right_at_a(), right_at_d()}) {
      ASSERT_EQ(add_angle_value(x, "90", {}, budget_store_only).result, 1);
    }
  }
  int right_at_a() const {
    std::string text;
    return std::abs(figure::angle_number(b, a, c, text, 0));
  }
  int right_at_d() const {
    std::string text;
    return std::abs(figure::angle_number(e, d, f, text, 0));
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

// AB:BC = DE:EF pairs a leg with the hypotenuse. The stored premises list the angle relations as 2
// then 1, the reverse of their order in the reason.
TEST_F(RightTrianglesFromEqualAngles, ALegAndTheHypotenuseInProportionMakeThePairSimilar) {
  only_rules rules({resources::rule_angle_sum, resources::rule_similar_by_hypotenuse_leg});
  ASSERT_EQ(add_proportional_segments({{a, b, b, c, d, e, e, f}}, {}, budget_store_only).result, 1);
  facts::reason_rec both_right;
  facts::add_premise(facts::kind_angle_relations, 1, 2, 0, both_right.head);
  triangles_from_equal_angles(right_at_a(), right_at_d(), both_right, 0, 1, 1);
  ASSERT_EQ(figure::table_counts.similar_triangles_count, 1);
  const auto& head = similar_triangles_table::live(1).head;
  EXPECT_EQ(head.rule, resources::rule_similar_by_hypotenuse_leg);
  ASSERT_EQ(head.premise_count, 3);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_proportional_segments, 1}));
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_angle_relations, 2}));
  EXPECT_EQ(head.premises[2], (facts::premise_rec{facts::kind_angle_relations, 1}));
  EXPECT_TRUE(test_support::index_is_sound(similar_triangles_table::kind.index));
}

// Two squares of one size side by side, ABCD and EFGH, their vertex
// triangles marked by the polygons' own consequences.
class SquaresFromEqualAngles : public JudgementTest {
 protected:
  // Two 100-by-100 squares 200 apart, so triangles ABC and EFG agree in the drawing.
  void SetUp() override {
    JudgementTest::SetUp();
    platform::set_status(1, "");
    a = point("A", 100, 100);
    b = point("B", 200, 100);
    c = point("C", 200, 200);
    d = point("D", 100, 200);
    e = point("E", 300, 100);
    f = point("F", 400, 100);
    g = point("G", 400, 200);
    h = point("H", 300, 200);
    for (const auto& square : {std::array{a, b, c, d}, std::array{e, f, g, h}}) {
      for (int k = 0; k < 4; ++k) line({square[k], square[(k + 1) % 4]});
      // While each square is stored and expanded, every rule is off.
      only_rules none({});
      const store_result stored =
          add_regular_polygon({4, {square[0], square[1], square[2], square[3]}}, {}, budget_store_only);
      ASSERT_EQ(stored.result, 1);
      // Expanding the stored square files the facts that follow from it being regular. Later pairs
      // cite the square as a regular-polygon premise.
      regular_polygon_store().expand(stored.record, {}, 1);
    }
  }
  static int angle(int p, int v, int q) {
    std::string text;
    return std::abs(figure::angle_number(p, v, q, text, 0));
  }
  int run() const {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_angle_relations, 1, 0, 0, reason.head);
    // The corner angles at B and at F.
    return triangles_from_equal_angles(angle(a, b, c), angle(e, f, g), reason, 0, 1, 1);
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
};

// With the corners equal but no side known, no pair is added. Once AB = EF is stored, the one
// side, together with both squares' regularity, makes ABC and EFG congruent. That pair is stored
// under rule_none, with the side first and then the polygons 2 and 1.
TEST_F(SquaresFromEqualAngles, OnePairOfEqualSidesMakesTheTrianglesCongruent) {
  only_rules rules({resources::rule_angle_sum, resources::rule_sas, resources::rule_asa, resources::rule_aas,
                    resources::rule_hl, resources::rule_similar_by_angles});
  // The squares' expansion may already have stored pairs, so counts are taken relative to this
  // value.
  const int pairs_before = figure::table_counts.congruent_triangles_count;
  run();
  EXPECT_EQ(figure::table_counts.congruent_triangles_count, pairs_before);

  const store_result stored = add_equal_segments({a, b, e, f}, {}, budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int side = stored.record;
  run();
  ASSERT_EQ(figure::table_counts.congruent_triangles_count, pairs_before + 1);
  const int pair = pairs_before + 1;
  EXPECT_EQ(congruent_text(pair), "△ABC≌△EFG");
  const auto& head = congruent_triangles_table::live(pair).head;
  EXPECT_EQ(head.rule, resources::rule_none);
  ASSERT_EQ(head.premise_count, 3);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_equal_segments, side}));
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_regular_polygons, 2}));
  EXPECT_EQ(head.premises[2], (facts::premise_rec{facts::kind_regular_polygons, 1}));
  EXPECT_EQ(figure::table_counts.similar_triangles_count, 0);
  EXPECT_TRUE(test_support::index_is_sound(congruent_triangles_table::kind.index));
}

}  // namespace
}  // namespace facts::testing
