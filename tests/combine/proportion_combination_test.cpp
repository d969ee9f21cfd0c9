// A proportion combined with stored proportions, lengths, ratios, midpoints
// and equal segments that share its segments, the combiners called as the
// stores call them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combine/proportion_chain.h"
#include "combine/proportion_known_values.h"
#include "combine/proportion_pair_procedures.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/segment_stores.h"
#include "facts/texts/equation_text.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "combine/terms_with_proportions.h"
#include "figure/data/registry.h"
#include "merge_fixture.h"

namespace combine::testing {
namespace {

using facts::budget_store_only;

// Each test builds twelve named points. The helpers read proportions as eight letters, s0s1/s2s3 =
// s4s5/s6s7, and find stored facts whatever order of ends or segments the stores chose.
class ProportionCombinationTest : public MergeTest {
 protected:
  static void reset_tables() { figure::reset_for_new_problem(); }
  void SetUp() override {
    // Tables are reset first, since some tests call SetUp again partway through to start over.
    reset_tables();
    // Twelve points, no three on a line: every segment is a line of its own.
    const char* names = "ABCDEFGHKLMN";
    // Point i sits at x = 40 + 55·i and y = 50 + (37·i²) mod 400; for example, i = 2 gives (150,
    // 198) and i = 11 gives (645, 127).
    for (int i = 0; i < 12; ++i) p[i] = point(std::string(1, names[i]), 40 + 55 * i, 50 + (i * i * 37) % 400);
  }
  // Only the twelve letters are valid names; the index into p follows their order in the string.
  int at(char name) const { return p[std::string("ABCDEFGHKLMN").find(name)]; }
  // Segment XY as its two points.
  std::array<int, 2> seg(const char* xy) const { return {at(xy[0]), at(xy[1])}; }
  // Segment k takes letters 2k and 2k+1, so "ABCDEFGH" states AB/CD = EF/GH.
  int proportion(const char* s) const {
    facts::proportion_operands o;
    for (int k = 0; k < 4; ++k) {
      o.points[2 * k] = at(s[2 * k]);
      o.points[2 * k + 1] = at(s[2 * k + 1]);
    }
    return facts::add_proportional_segments(o, {}, budget_store_only).record;
  }
  int length(const char* xy, const char* v) const {
    return facts::add_segment_length({at(xy[0]), at(xy[1]), v}, {}, budget_store_only).record;
  }
  // A segment matches with its ends in either order.
  static bool same(const std::array<int, 2>& a, int x, int y) {
    return (a[0] == x && a[1] == y) || (a[0] == y && a[1] == x);
  }
  // The equal-segments record of XY = ZW, 0 when none.
  int equal_record(const char* xy, const char* zw) const {
    const auto a = seg(xy), b = seg(zw);
    for (int r = 1; r <= figure::table_counts.equal_segments_count; ++r) {
      const auto& e = facts::equal_segments_table::live(r).points;
      // The pair may be stored with either segment first.
      if ((same(a, e[0], e[1]) && same(b, e[2], e[3])) || (same(b, e[0], e[1]) && same(a, e[2], e[3]))) return r;
    }
    return 0;
  }
  // The proportion record of s0/s1 = s2/s3 in any of its readings, 0 when none.
  int proportion_record(const char* s) const {
    const std::array<std::array<int, 2>, 4> want{seg(s), seg(s + 2), seg(s + 4), seg(s + 6)};
    // The eight readings are the equal forms of a/b = c/d: inverted, with sides swapped, and with
    // means or extremes exchanged. For example, reading {0, 2, 1, 3} checks a/c = b/d.
    static constexpr std::array<std::array<int, 4>, 8> readings{
        {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}, {0, 2, 1, 3}, {2, 0, 3, 1}, {1, 3, 0, 2}, {3, 1, 2, 0}}};
    for (int r = 1; r <= figure::table_counts.proportional_segments_count; ++r) {
      const auto& e = facts::proportional_segments_table::live(r).ends;
      for (const auto& m : readings)
        if (same(want[0], e[2 * m[0]], e[2 * m[0] + 1]) && same(want[1], e[2 * m[1]], e[2 * m[1] + 1]) &&
            same(want[2], e[2 * m[2]], e[2 * m[2] + 1]) && same(want[3], e[2 * m[3]], e[2 * m[3] + 1]))
          return r;
    }
    return 0;
  }
  // The stored value of XY : ZW ("" when none).
  std::string ratio(const char* xy, const char* zw) const {
    const auto a = seg(xy), b = seg(zw);
    for (int r = 1; r <= figure::table_counts.segment_ratios_count; ++r) {
      const auto& f = facts::segment_ratios_table::live(r);
      if (same(a, f.points[0], f.points[1]) && same(b, f.points[2], f.points[3])) return f.value;
      // A ratio stored the other way round is returned as the unsimplified text "1/(v)", which is
      // why the tests accept both spellings.
      if (same(b, f.points[0], f.points[1]) && same(a, f.points[2], f.points[3])) return "1/(" + f.value + ")";
    }
    return "";
  }
  std::string length_of(const char* xy) const {
    std::string v;
    // v stays empty when no length is known.
    facts::known_segment_length(at(xy[0]), at(xy[1]), v);
    return v;
  }
  static std::vector<std::string> equations() {
    std::vector<std::string> texts;
    for (int e = 1; e <= figure::table_counts.equations_count; ++e) texts.push_back(facts::equation_text(e, true));
    return texts;
  }
  static bool consumed(int proportion) {
    // Consumed is a bit in the record's tail status.
    return (facts::proportional_segments_table::kind.tail(proportion).status & facts::status_consumed) != 0;
  }
  static facts::reason_head_rec reason_of(int kind, int record) {
    facts::reason_rec reason;
    facts::fact_reason(kind, record, reason, false, facts::reason_access::read);
    return reason.head;
  }
  std::array<int, 12> p{};
};

TEST_F(ProportionCombinationTest, TwoProportionsSharingTwoPairsGiveEqualSegmentsAndSharingOneGiveANewProportion) {
  // The first proportion is AB/CD = EF/GH and the second AB/CD = EF/KL. They share two segment
  // pairs, so GH = KL.
  const int first = proportion("ABCDEFGH");
  const int second = proportion("ABCDEFKL");
  // Combining the older proportion first gives no GH = KL yet; the test expects it only once the
  // newer one is combined.
  EXPECT_LE(combine_proportion_chain(first, budget_store_only), 1);
  EXPECT_EQ(equal_record("GH", "KL"), 0) << "never joined with a newer proportion";
  combine_proportion_chain(second, budget_store_only);
  const int gh_kl = equal_record("GH", "KL");
  ASSERT_NE(gh_kl, 0);
  const facts::reason_head_rec reason = reason_of(facts::kind_equal_segments, gh_kl);
  ASSERT_EQ(reason.premise_count, 2);
  // The premises name the newer proportion first.
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_proportional_segments, std::max(first, second)}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{facts::kind_proportional_segments, std::min(first, second)}));

  reset_tables();
  SetUp();
  proportion("ABCDEFGH");
  // AB/CD = EF/GH and AB/KL = EF/MN share only AB and EF. So AB/EF = CD/GH = KL/MN, which gives
  // CD/GH = KL/MN.
  const int other = proportion("ABKLEFMN");
  combine_proportion_chain(other, budget_store_only);
  EXPECT_NE(proportion_record("CDGHKLMN"), 0);
}

TEST_F(ProportionCombinationTest, AThreePointProportionIsJoinedThroughTheWholesOfItsRatios) {
  reset_tables();
  // A, B, C on one line and E, F, G on another, AB : BC = EF : FG = 1 : 2.
  const int a = point("A", 100, 100), b = point("B", 200, 100), c = point("C", 400, 100);
  const int e = point("E", 100, 300), f = point("F", 150, 350), g = point("G", 250, 450);
  const int k = point("K", 600, 120), l = point("L", 650, 260), m = point("M", 700, 500), n = point("N", 760, 520);
  line({a, b, c});
  line({e, f, g});
  const auto prop = [](std::array<int, 8> points) {
    facts::proportion_operands o;
    o.points = points;
    return facts::add_proportional_segments(o, {}, budget_store_only).record;
  };
  // AC/KL = EG/MN is stored first. Since AC = AB + BC and EG = EF + FG, AB/EF = BC/FG = AC/EG =
  // KL/MN, which gives the two proportions expected below.
  prop({a, c, k, l, e, g, m, n});
  const int fresh = prop({a, b, b, c, e, f, f, g});
  ASSERT_NE(fresh, 0);
  combine_proportion_chain(fresh, budget_store_only);
  // The four segments are compared as sorted sets, so any arrangement of the stored proportion
  // matches.
  const auto stored = [&](std::array<int, 8> points) {
    for (int r = 1; r <= figure::table_counts.proportional_segments_count; ++r) {
      const auto& x = facts::proportional_segments_table::live(r).ends;
      std::array<std::array<int, 2>, 4> have, want;
      for (int s = 0; s < 4; ++s) {
        have[s] = {std::min(x[2 * s], x[2 * s + 1]), std::max(x[2 * s], x[2 * s + 1])};
        want[s] = {std::min(points[2 * s], points[2 * s + 1]), std::max(points[2 * s], points[2 * s + 1])};
      }
      std::sort(have.begin(), have.end());
      std::sort(want.begin(), want.end());
      if (have == want) return true;
    }
    return false;
  };
  EXPECT_TRUE(stored({a, b, e, f, k, l, m, n})) << "through AC/AB = EG/EF";
  EXPECT_TRUE(stored({b, c, f, g, k, l, m, n})) << "through AC/BC = EG/FG";
}

TEST_F(ProportionCombinationTest, KnownLengthsCarryThroughAProportion) {
  {
    const int pr = proportion("ABCDEFGH");
    // With only AB = 6 known, AB·GH = CD·EF becomes one equation, and the proportion is consumed.
    const int ab = length("AB", "6");
    EXPECT_LE(combine_proportion_with_segment_length(pr, budget_store_only), 1);
    (void)ab;
    ASSERT_EQ(figure::table_counts.equations_count, 1);
    EXPECT_TRUE(consumed(pr));
  }
  reset_tables();
  SetUp();
  {
    const int pr = proportion("ABCDEFGH");
    length("AB", "6");
    // AB = 6 and GH = 2 give AB·GH = 12, which the test expects as the value of term 1, a product.
    length("GH", "2");
    combine_proportion_with_segment_length(pr, budget_store_only);
    // The equation of the one product is kept as the product's value.
    ASSERT_GE(figure::table_counts.terms_count, 1) << "CD·EF, and AB·GH its form";
    EXPECT_EQ(facts::term_at(1).operator_char, facts::term_product);
    EXPECT_EQ(facts::term_at(1).value, "12");
    EXPECT_TRUE(consumed(pr));
  }
  reset_tables();
  SetUp();
  {
    const int pr = proportion("ABCDEFGH");
    length("AB", "6");
    // AB/CD = EF/GH gives CD/GH = AB/EF = 6/4 = 3/2.
    length("EF", "4");
    combine_proportion_with_segment_length(pr, budget_store_only);
    const std::string cd_gh = ratio("CD", "GH");
    EXPECT_TRUE(cd_gh == "3/2" || cd_gh == "1/(2/3)") << cd_gh;
  }
  reset_tables();
  SetUp();
  {
    const int pr = proportion("ABCDEFGH");
    length("AB", "6");
    length("CD", "3");
    length("EF", "4");
    // GH = CD·EF/AB = 3·4/6 = 2.
    combine_proportion_with_segment_length(pr, budget_store_only);
    EXPECT_EQ(length_of("GH"), "2");
  }
}

TEST_F(ProportionCombinationTest, ANewLengthTurnsAProportionHoldingItTwiceIntoTheSquareOfTheLength) {
  // AB/CD = EF/AB, so CD·EF = AB², and AB = 5 gives 25.
  const int pr = proportion("ABCDEFAB");
  ASSERT_NE(pr, 0);
  const int ab = length("AB", "5");
  EXPECT_LE(combine_segment_length_with_proportion(ab, budget_store_only), 1);
  // CD·EF = AB², kept as the product's value.
  ASSERT_GE(figure::table_counts.terms_count, 1);
  EXPECT_EQ(facts::term_at(1).operator_char, facts::term_product);
  EXPECT_EQ(facts::term_at(1).value, "25");
  EXPECT_TRUE(consumed(pr));
}

TEST_F(ProportionCombinationTest, EqualSegmentsARatioOrAMidpointSharingASegmentGiveANewRatioOrProportion) {
  {
    const int pr = proportion("ABCDEFGH");
    facts::add_equal_segments({at('A'), at('B'), at('K'), at('L')}, {}, budget_store_only);
    // Replacing AB by KL gives KL/CD = EF/GH, whose reason the test expects in product form 1.
    combine_proportion_with_equal_segments(pr, budget_store_only);
    const int derived = proportion_record("KLCDEFGH");
    ASSERT_NE(derived, 0);
    EXPECT_EQ(reason_of(facts::kind_proportional_segments, derived).product_form, 1);
  }
  reset_tables();
  SetUp();
  {
    const int pr = proportion("ABCDEFAB");
    facts::add_equal_segments({at('A'), at('B'), at('K'), at('L')}, {}, budget_store_only);
    // Both copies of AB are replaced.
    combine_proportion_with_equal_segments(pr, budget_store_only);
    EXPECT_NE(proportion_record("KLCDEFKL"), 0);
  }
  reset_tables();
  SetUp();
  {
    proportion("ABCDEFGH");
    // AB : CD = 2 gives EF : GH = 2 through the proportion.
    const int r = facts::add_segment_ratio({at('A'), at('B'), at('C'), at('D'), "2"}, {}, budget_store_only).record;
    ASSERT_NE(r, 0);
    combine_ratio_with_proportion(r, budget_store_only);
    const std::string ef_gh = ratio("EF", "GH");
    EXPECT_TRUE(ef_gh == "2" || ef_gh == "1/(1/2)") << ef_gh;
  }
  reset_tables();
  SetUp();
  {
    proportion("ABCDCDGH");
    // AB/CD = CD/GH means AB·GH = CD². With AB = 4·GH, CD² = 4·GH², so CD : GH = 2.
    const int r = facts::add_segment_ratio({at('A'), at('B'), at('G'), at('H'), "4"}, {}, budget_store_only).record;
    combine_ratio_with_proportion(r, budget_store_only);
    const std::string cd_gh = ratio("CD", "GH");
    EXPECT_TRUE(cd_gh == "2" || cd_gh == "1/(1/2)") << cd_gh;
  }
}

TEST_F(ProportionCombinationTest, AMidpointOfASegmentOfAProportionPutsTheOtherHalfInItsPlace) {
  reset_tables();
  // M = (200, 150) halves AB, so AM/CD = EF/GH becomes MB/CD = EF/GH. The loop below looks for a
  // stored proportion without A that has M and B once each.
  const int a = point("A", 100, 100), m = point("M", 200, 150), b = point("B", 300, 200);
  const int c = point("C", 120, 400), d = point("D", 220, 480), e = point("E", 500, 100);
  const int f = point("F", 560, 260), g = point("G", 640, 420), h = point("H", 700, 470);
  line({a, b, m});
  facts::add_midpoint({a, m, b}, {}, budget_store_only);
  facts::proportion_operands o;
  o.points = {a, m, c, d, e, f, g, h};
  const int pr = facts::add_proportional_segments(o, {}, budget_store_only).record;
  ASSERT_NE(pr, 0);
  combine_proportion_with_midpoint(pr, budget_store_only);
  bool found = false;
  for (int r = 1; r <= figure::table_counts.proportional_segments_count; ++r) {
    const auto& x = facts::proportional_segments_table::live(r).ends;
    found |= std::count(x.begin(), x.begin() + 8, a) == 0 &&
             std::count(x.begin(), x.begin() + 8, m) == 1 && std::count(x.begin(), x.begin() + 8, b) == 1;
  }
  EXPECT_TRUE(found) << "MB/CD = EF/GH";
}

TEST_F(ProportionCombinationTest, TheSpecialOneLineArrangementAddsTheRatioOfItsOtherTwoSegments) {
  const int pr = proportion("ABCDEFGH");
  // The form field of the record's first layer is set by hand to 1, and later back to 0, to show
  // the call acts only on that form.
  facts::segment_facts.proportional_segments[pr].layers[0].form = 1;
  // Given "1/3" and this segment order, the test expects one ratio, segment 1 to segment 3, equal
  // to 1/2.
  EXPECT_LE(apply_form1_proportion_ratio("1/3", pr, {0, 2, 1, 3}, {}), 1);
  const segment_rec s1 = proportion_segment(pr, 1), s3 = proportion_segment(pr, 3);
  ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
  const auto& r = facts::segment_ratios_table::live(1);
  EXPECT_TRUE(same({r.points[0], r.points[1]}, s1.p, s1.q) && same({r.points[2], r.points[3]}, s3.p, s3.q));
  EXPECT_EQ(r.value, "1/2");
  facts::segment_facts.proportional_segments[pr].layers[0].form = 0;
  EXPECT_EQ(apply_form1_proportion_ratio("1/3", pr, {0, 2, 1, 3}, {}), 0) << "only that arrangement";
}

TEST_F(ProportionCombinationTest, AProportionCarryingAKnownLengthIsConsumedBeforeItsEqualSegmentsStepButStillChained) {
  // Stored first are AB/CD = EF/KL, CD = 3 and AB = MN. The new AB/CD = EF/GH then runs through
  // the proportion store's pending consequences.
  proportion("ABCDEFKL");
  length("CD", "3");
  facts::add_equal_segments({at('A'), at('B'), at('M'), at('N')}, {}, budget_store_only);
  const int pr = proportion("ABCDEFGH");
  EXPECT_LE(facts::run_pending_consequences(facts::proportion_store(), pr, budget_store_only), 1);
  EXPECT_TRUE(consumed(pr));
  EXPECT_EQ(figure::table_counts.equations_count, 1) << "3·EF = AB·GH";
  // Once the length step consumes the proportion, the equal-segments step skips it, so there is no
  // MN/CD = EF/GH. Joining it with the stored proportion still gives GH = KL.
  EXPECT_EQ(proportion_record("MNCDEFGH"), 0) << "the equal-segments step passes it over";
  EXPECT_NE(equal_record("GH", "KL"), 0) << "the chain still runs";
}

// Term AB `op` XY filed as an equation's term; its number.
int file_term(int a, int b, char op, int c, int d) {
  std::string factor;
  int term = 0;
  facts::add_equation_of_terms(a, b, c, d, op, {}, 0, 0, "1", "1", factor, term);
  return term;
}

// Looks through the term's alternatives for one with this operator and these factors. The ends of
// a segment may come in either order, and only a product may have its two factors swapped.
bool has_form(int term, int a, int b, char op, int c, int d) {
  for (const auto& alternative : facts::term_at(term).alternatives) {
    const facts::term_layer_rec& t = facts::term_at(alternative.other_term);
    const auto is = [](const std::array<int, 2>& f, int x, int y) { return (f[0] == x && f[1] == y) || (f[0] == y && f[1] == x); };
    if (t.operator_char != op) continue;
    if (is(t.factor1, a, b) && is(t.factor2, c, d)) return true;
    if (op == facts::term_product && is(t.factor1, c, d) && is(t.factor2, a, b)) return true;
  }
  return false;
}

TEST_F(ProportionCombinationTest, ProductsAndQuotientsOfSegmentsGetTheFormsAProportionGives) {
  const auto ab = seg("AB"), cd = seg("CD"), ef = seg("EF"), gh = seg("GH");
  struct Case {
    const char* what;
    std::array<int, 2> x;
    char op;
    std::array<int, 2> y;
    std::array<int, 2> u;
    std::array<int, 2> v;
  };
  // Each case pairs a term with the form the proportion AB/CD = EF/GH gives: AB·GH = CD·EF, AB/CD
  // = EF/GH, AB/EF = CD/GH and CD/AB = GH/EF.
  const Case cases[] = {
      {"AB·GH gives CD·EF", ab, facts::term_product, gh, cd, ef},
      {"AB/CD gives EF/GH", ab, facts::term_quotient, cd, ef, gh},
      {"AB/EF gives CD/GH", ab, facts::term_quotient, ef, cd, gh},
      {"CD/AB gives GH/EF", cd, facts::term_quotient, ab, gh, ef},
  };
  for (const Case& c : cases)
    for (bool term_first : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (term_first ? ", term first" : ", proportion first"));
      SetUp();
      int term = 0, pr = 0;
      // With the term filed first, the proportion is then combined with terms explicitly. With the
      // proportion filed first, only the filing of the term follows, and the form is still
      // expected.
      if (term_first) {
        term = file_term(c.x[0], c.x[1], c.op, c.y[0], c.y[1]);
        pr = proportion("ABCDEFGH");
        combine_proportion_with_terms(pr, budget_store_only);
      } else {
        pr = proportion("ABCDEFGH");
        term = file_term(c.x[0], c.x[1], c.op, c.y[0], c.y[1]);
      }
      ASSERT_NE(term, 0);
      EXPECT_TRUE(has_form(term, c.u[0], c.u[1], c.op, c.v[0], c.v[1]));
      const auto& list = facts::term_at(term).alternatives;
      ASSERT_FALSE(list.empty());
      // The first alternative must rest on the proportion.
      EXPECT_EQ(list[0].premises.premises[0], (facts::premise_rec{facts::kind_proportional_segments, pr}));
    }
  SetUp();
  // A sum term gets no alternative from the proportion.
  const int sum = file_term(ab[0], ab[1], facts::term_sum, cd[0], cd[1]);
  combine_proportion_with_terms(proportion("ABCDEFGH"), budget_store_only);
  EXPECT_TRUE(facts::term_at(sum).alternatives.empty()) << "a sum is never matched";
}

}  // namespace
}  // namespace combine::testing
