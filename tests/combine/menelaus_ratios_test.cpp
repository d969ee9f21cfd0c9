// Area-method triples on two lines through one point: where the lines
// joining their other points meet at a point of the figure, the ratios in
// which that point divides them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "figure/data/table_counts.h"
#include "resources/theorem_list.h"
#include "rules/area_method.h"
#include "segment_facts_fixture.h"
#include "support/theorem_choice.h"

namespace combine::testing {
namespace {

using facts::kind_midpoints;
using facts::kind_segment_ratios;

class MenelausRatiosTest : public SegmentFactsTest {
 protected:
  // B the midpoint of AC, E of AD, G where BD meets CE (the centroid of
  // ACD), every point and line on the board.
  void SetUp() override {
    A = point("A", 100, 500), C = point("C", 500, 500), D = point("D", 300, 110);
    B = point("B", 300, 500), E = point("E", 200, 305), G = point("G", 300, 370);
    ac = line({A, C, B});
    ad = line({A, D, E});
    line({B, D, G});
    line({C, E, G});
    mid_b = midpoint(A, B, C);
    mid_e = midpoint(A, E, D);
  }
  // The triple a, b, c on `l` with ab : bc = v, its premise the midpoint
  // record `premise`, filed as the area method files it.
  static void triple(int a, int b, int c, int l, const std::string& v, int premise) {
    facts::reason_rec reason;
    facts::add_premise(kind_midpoints, premise, 0, 0, reason.head);
    rules::apply_area_method_co_side(a, b, c, l, v, reason);
  }
  static int ratios_stored() { return facts::segment_ratios_table::kind.index.count(); }

  int A = 0, B = 0, C = 0, D = 0, E = 0, G = 0, ac = 0, ad = 0, mid_b = 0, mid_e = 0;
};

TEST_F(MenelausRatiosTest, TwoMediansMeetingAtAFigurePointAreDividedTwoToOneWhicheverTripleCameFirst) {
  test_support::theorem_choice chosen{{resources::rule_menelaus, true}, {resources::rule_common_side, false}};
  for (const bool median_to_d_first : {true, false}) {
    SCOPED_TRACE(median_to_d_first);
    if (!median_to_d_first) {
      EXPECT_TRUE(test_support::stored_facts_hold());
      figure::reset_for_new_problem();
      SetUp();
    }
    const int before = ratios_stored();
    if (median_to_d_first) {
      triple(A, E, D, ad, "1", mid_e);
      EXPECT_EQ(ratios_stored(), before);  // one triple alone pairs with nothing
      triple(A, B, C, ac, "1", mid_b);
    } else {
      triple(A, B, C, ac, "1", mid_b);
      triple(A, E, D, ad, "1", mid_e);
    }
    ASSERT_EQ(figure::table_counts.area_method_triples_count, 2);
    // BE and CD are parallel: only the pairing through G stores, two ratios.
    EXPECT_EQ(ratios_stored(), before + 2);
    for (const auto& [p, q, expected] : {std::tuple{E, C, "1/2"}, {D, B, "2"}}) {
      int record = 0;
      EXPECT_EQ(ratio_value(G, p, G, q, &record), expected);
      ASSERT_GT(record, 0);
      const facts::reason_head_rec reason = reason_of(kind_segment_ratios, record);
      EXPECT_EQ(reason.rule, resources::rule_menelaus);
      ASSERT_EQ(reason.premise_count, 2);
      EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_midpoints, std::max(mid_b, mid_e)}));
      EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_midpoints, std::min(mid_b, mid_e)}));
    }
  }
}

TEST_F(MenelausRatiosTest, NothingIsStoredWithoutTheTheoremOrForTwoTriplesOnOneLine) {
  test_support::theorem_choice off{{resources::rule_menelaus, false}, {resources::rule_common_side, false}};
  const int before = ratios_stored();
  triple(A, E, D, ad, "1", mid_e);
  triple(A, B, C, ac, "1", mid_b);
  EXPECT_EQ(figure::table_counts.area_method_triples_count, 2);
  EXPECT_EQ(ratios_stored(), before);
  EXPECT_EQ(ratio_value(G, E, G, C), "");

  EXPECT_TRUE(test_support::stored_facts_hold());
  // F the midpoint of BC: (A, B, C) and (B, F, C) share B and C on one line.
  figure::reset_for_new_problem();
  SetUp();
  test_support::theorem_choice on{{resources::rule_menelaus, true}};
  const int F = point("F", 400, 500);
  line({A, C, F});
  const int mid_f = midpoint(B, F, C);
  const int on_line_before = ratios_stored();
  triple(A, B, C, ac, "1", mid_b);
  triple(B, F, C, ac, "1", mid_f);
  EXPECT_EQ(figure::table_counts.area_method_triples_count, 2);
  EXPECT_EQ(ratios_stored(), on_line_before);
}

}  // namespace
}  // namespace combine::testing
