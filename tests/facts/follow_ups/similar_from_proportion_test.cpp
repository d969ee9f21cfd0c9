// A proportion of two sides of one triangle to two sides of another, with
// the angles between them equal: the triangles are similar, and the
// proportion remembers the pair.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "rules/proportion_consequences.h"
#include "figure/angles.h"
#include "facts/judgement_fixture.h"
#include "resources/theorem_selection.h"
#include "facts/rule_selection.h"

namespace facts::testing {
namespace {

// DEF is ABC enlarged twice, apart from it; angles BAC and EDF stated
// equal, and AB : AC = DE : DF stored.
class SimilarFromProportion : public JudgementTest {
 protected:
  void SetUp() override {
    // DEF is ABC scaled by 2 and shifted: E = D + 2·(B − A) = (300−80, 100+200) = (220,300), and F
    // = (300+160, 300) = (460,300).
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 60, 200);
    c = point("C", 180, 200);
    d = point("D", 300, 100);
    e = point("E", 220, 300);
    f = point("F", 460, 300);
    // Every side is made a line, so that the angles between sides can be numbered.
    for (auto [p, q] : {std::pair{a, b}, std::pair{a, c}, std::pair{b, c}, std::pair{d, e}, std::pair{d, f},
                        std::pair{e, f}})
      line({p, q});
    // Stores the relation between BAC and EDF with coefficients 1 and -1 and a constant of 0. This
    // is the stated equality of the included angles, and it becomes relation record 1.
    ASSERT_EQ(add_angle_relation({{angle(b, a, c), angle(e, d, f), 0}, {"1", "-1", "0"}, "0"}, {}, budget_store_only)
                  .result,
              1);
    // AB : AC = DE : DF becomes proportion record 1, the record that consequences() cites.
    ASSERT_EQ(add_proportional_segments({.points = {a, b, a, c, d, e, d, f}}, {}, budget_store_only).result, 1);
  }
  static int angle(int p, int v, int q) {
    std::string text;
    // The absolute value is taken, so the angle number is the same whichever way the angle is
    // named.
    return std::abs(figure::angle_number(p, v, q, text, 0));
  }
  // Cites proportion record 1 as the sole premise and runs the proportion's consequences on a copy
  // of the stored record.
  static void consequences() {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_proportional_segments, 1, 0, 0, reason.head);
    const proportion_layer_rec proportion = proportional_segments_table::live(1);
    rules::proportion_consequences(proportion, 1, reason, 0);
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

TEST_F(SimilarFromProportion, EqualIncludedAnglesMakeTheTrianglesSimilarAndMarkTheProportion) {
  // Both the side-and-angle similarity rule and angle sum are enabled, and no other rule applies.
  const only_rules rules{{resources::rule_similar_by_sides_and_angle, resources::rule_angle_sum}};
  consequences();
  ASSERT_EQ(figure::table_counts.similar_triangles_count, 1);
  const auto pair = similar_triangles_table::live(1);
  EXPECT_EQ(pair.head.rule, resources::rule_similar_by_sides_and_angle);
  // Only the presence of each premise kind is checked, not the order of the premises.
  bool from_proportion = false, from_angles = false;
  for (int i = 0; i < pair.head.premise_count; ++i) {
    from_proportion = from_proportion || pair.head.premises[i].kind == facts::kind_proportional_segments;
    from_angles = from_angles || pair.head.premises[i].kind == facts::kind_angle_relations;
  }
  EXPECT_TRUE(from_proportion);
  EXPECT_TRUE(from_angles);
  EXPECT_EQ(similar_text(1), "△ABC∽△DEF");
  // The proportion's similar_pair points at similar pair record 1 once the pair is found.
  EXPECT_EQ(proportional_segments_table::live(1).similar_pair, 1);
}

TEST_F(SimilarFromProportion, NothingWithoutTheTheoremAndThePairOnlyOnce) {
  {
    // Scoped: without the similarity rule no pair is stored. The narrower selection ends at this
    // block's close.
    const only_rules rules{{resources::rule_angle_sum}};
    consequences();
    EXPECT_EQ(figure::table_counts.similar_triangles_count, 0);
  }
  const only_rules rules{{resources::rule_similar_by_sides_and_angle, resources::rule_angle_sum}};
  consequences();
  // A second run on the same proportion must not store a second pair.
  consequences();
  EXPECT_EQ(figure::table_counts.similar_triangles_count, 1);
  EXPECT_EQ(proportional_segments_table::live(1).similar_pair, 1);
}

TEST_F(SimilarFromProportion, AThirdSideInTheSameProportionMakesTheTrianglesSimilarWithoutTheAngle) {
  for (const bool third : {false, true}) {
    // SetUp is run again on each pass, so each pass starts from a fresh figure.
    SetUp();
    // Only the all-sides rule is enabled, so the stored equal angle cannot help. Similarity needs
    // the third sides in proportion.
    const only_rules rules{{resources::rule_similar_by_sides, resources::rule_angle_sum}};
    // BC : EF in the proportion too, as a second proportion AB : BC = DE : EF.
    if (third)
      ASSERT_GT(add_proportional_segments({.points = {a, b, b, c, d, e, e, f}}, {}, budget_store_only).record, 0);
    consequences();
    ASSERT_EQ(figure::table_counts.similar_triangles_count, third ? 1 : 0);
    if (!third) continue;
    const auto pair = similar_triangles_table::live(1);
    EXPECT_EQ(pair.head.rule, resources::rule_similar_by_sides);
    EXPECT_EQ(similar_text(1), "△ABC∽△DEF");
    // The proportion of the third sides remembers the pair.
    EXPECT_EQ(proportional_segments_table::live(2).similar_pair, 1);
  }
}

// ABC right-angled at B and DEF at E, twice as large: a leg and the
// hypotenuse of one in proportion to those of the other.
class RightTrianglesFromProportion : public JudgementTest {
 protected:
  void SetUp() override {
    // ABC has its right angle at B(100,200), and DEF has its right angle at E(300,300). DEF's legs
    // are twice as long as ABC's.
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 100, 200);
    c = point("C", 200, 200);
    d = point("D", 300, 100);
    e = point("E", 300, 300);
    f = point("F", 500, 300);
    for (auto [p, q] : {std::pair{a, b}, std::pair{a, c}, std::pair{b, c}, std::pair{d, e}, std::pair{d, f},
                        std::pair{e, f}})
      line({p, q});
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

TEST_F(RightTrianglesFromProportion, ALegAndTheHypotenuseInProportionMakeRightTrianglesSimilar) {
  const only_rules rules{{resources::rule_similar_by_sides_and_angle, resources::rule_angle_sum}};
  // The proportion compares leg AB and hypotenuse AC with leg DE and hypotenuse DF. It stores no
  // angle, unlike the fixture above.
  ASSERT_EQ(add_proportional_segments({.points = {a, b, a, c, d, e, d, f}}, {}, budget_store_only).result, 1);
  const auto run = [] {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_proportional_segments, 1, 0, 0, reason.head);
    const proportion_layer_rec proportion = proportional_segments_table::live(1);
    rules::proportion_consequences(proportion, 1, reason, 0);
  };
  std::string text;
  // The numbers of the right angles at B and at E, used to state their values.
  const int at_b = std::abs(figure::angle_number(a, b, c, text, 0));
  const int at_e = std::abs(figure::angle_number(d, e, f, text, 0));
  ASSERT_EQ(add_angle_value(at_b, "90", {}, budget_store_only).result, 1);
  run();
  // With only angle B known to be 90, no pair is stored.
  EXPECT_EQ(figure::table_counts.similar_triangles_count, 0) << "one right angle is not enough";
  ASSERT_EQ(add_angle_value(at_e, "90", {}, budget_store_only).result, 1);
  // Once both right angles are known, the same proportion gives the pair under the side-and-angle
  // rule.
  run();
  ASSERT_EQ(figure::table_counts.similar_triangles_count, 1);
  EXPECT_EQ(similar_text(1), "△ABC∽△DEF");
  EXPECT_EQ(similar_triangles_table::live(1).head.rule, resources::rule_similar_by_sides_and_angle);
}

}  // namespace
}  // namespace facts::testing
