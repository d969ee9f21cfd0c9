// What a new segment length gives when its consequences run: the perimeter
// of a triangle whose other two sides are known together, a rhombus's
// diagonal from a side by Pythagoras, and a ratio of two lengths with a
// common end kept by their triangle.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/judgement_fixture.h"
#include "facts/rule_selection.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/quadrilateral_classes.h"
#include "resources/theorem_list.h"
#include "rules/length_rules.h"
#include "support/fact_audit.h"

namespace facts {
namespace {

class LengthConsequences : public testing::JudgementTest {
 protected:
  static int length(int a, int b, const std::string& value) {
    return add_segment_length({a, b, value}, facts::reason_rec{}, budget_store_only).record;
  }
  static int consequences(int record) {
    int budget = budget_store_only;
    return rules::length_consequences(record, budget);
  }
  static facts::reason_head_rec reason_of(int kind, int record) {
    facts::reason_rec reason;
    fact_reason(kind, record, reason, false, reason_access::read);
    return reason.head;
  }
  static bool cites(const facts::reason_head_rec& head, int kind, int record) {
    for (int i = 0; i < head.premise_count; ++i)
      if (head.premises[i] == facts::premise_rec{kind, record}) return true;
    return false;
  }
};

TEST_F(LengthConsequences, ASideCompletesThePerimeterOfATriangleWhoseOtherSidesAreKnownTogether) {
  // AB 5, AC 3 and BC 4 at 20 pixels.
  const int a = point("A", 100, 100), b = point("B", 200, 100), c = point("C", 136, 52);
  line({a, b});
  line({a, c});
  line({b, c});
  const int sum = add_segment_sum({a, c, b, c, "1", "1", "7"}, facts::reason_rec{}, budget_store_only).record;
  ASSERT_GT(sum, 0);
  const int ab = length(a, b, "5");
  EXPECT_LE(consequences(ab), 1);
  int code = 0;
  const auto& t = triangles_table::live(find_or_add_triangle(a, b, c, code));
  EXPECT_EQ(t.perimeter, "12");
  EXPECT_TRUE(cites(t.perimeter_premises, facts::kind_segment_sums, sum));
  EXPECT_TRUE(cites(t.perimeter_premises, facts::kind_segment_lengths, ab));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(LengthConsequences, ARhombusSideAndOneDiagonalGiveTheOtherDiagonalByPythagoras) {
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "Pythagoras chosen" : "Pythagoras not chosen");
    figure::reset_for_new_problem();
    // A rhombus of side 5 and diagonals 6 and 8 at 50 pixels.
    const int p = point("A", 100, 300), q = point("B", 250, 100), r = point("C", 400, 300), s = point("D", 250, 500);
    for (const auto& [x, y] : {std::array{p, q}, std::array{q, r}, std::array{r, s}, std::array{s, p},
                               std::array{p, r}, std::array{q, s}})
      line({x, y});
    const testing::only_rules rules(chosen ? std::vector<int>{resources::rule_pythagoras} : std::vector<int>{});
    const int rhombus = add_rhombus({p, q, r, s}, facts::reason_rec{}, budget_store_only).record;
    ASSERT_GT(rhombus, 0);
    const auto v = quadrilateral_at(rhombi_table::live(rhombus).quadrilateral).vertices;
    const int diagonal = length(v[0], v[2], "6");
    const int side = length(v[0], v[1], "5");
    EXPECT_LE(consequences(side), 1);
    std::string value;
    const int other = known_segment_length(v[1], v[3], value);
    if (!chosen) {
      EXPECT_EQ(other, 0);
      continue;
    }
    ASSERT_GT(other, 0);
    EXPECT_EQ(value, "8");
    const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, other);
    EXPECT_EQ(reason.rule, resources::rule_pythagoras);
    EXPECT_TRUE(cites(reason, facts::kind_segment_lengths, side));
    EXPECT_TRUE(cites(reason, facts::kind_segment_lengths, diagonal));
    EXPECT_TRUE(cites(reason, facts::kind_rhombi, rhombus));
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

TEST_F(LengthConsequences, TwoLengthsWithACommonEndGiveTheirTriangleItsSideRatio) {
  // AB 3 and AC 6 at 50 pixels.
  const int a = point("A", 100, 100), b = point("B", 250, 100), c = point("C", 100, 400);
  line({a, b});
  line({a, c});
  line({b, c});
  const int ab = length(a, b, "3");
  // The triangle stands before AC's length, so it does not read the ratio
  // when it is made.
  int code = 0;
  const int triangle = find_or_add_triangle(a, b, c, code);
  ASSERT_GT(triangle, 0);
  const int ac = length(a, c, "6");
  EXPECT_LE(consequences(ac), 1);
  const auto& t = triangles_table::live(triangle);
  // The ratio at A, read from A's neighbours in the triangle's order.
  const auto& ratio = t.side_ratio_texts[0];
  EXPECT_TRUE(ratio == "1/2" || ratio == "2") << ratio;
  // It rests on the two lengths, in either order.
  const facts::premise_rec first{facts::kind_segment_lengths, ab}, second{facts::kind_segment_lengths, ac};
  const auto& premises = t.ratio_premises[0];
  EXPECT_TRUE((premises[0] == first && premises[1] == second) || (premises[0] == second && premises[1] == first));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
}  // namespace facts
