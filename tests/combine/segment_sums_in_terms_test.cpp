/*
 * Checks that a stored sum or difference of AB and CD, together with a value of the product AB·CD,
 * fixes both lengths, or fixes none when no real root exists. Each case starts from a reset
 * problem with two separate lines. A length that is found must cite the sum as its first premise
 * under rule_vieta.
 */
#include <gtest/gtest.h>

#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/segment_sum_store.h"
#include "figure/data/registry.h"
#include "resources/theorem_list.h"
#include "term_fixture.h"

namespace combine::testing {
namespace {

using facts::term_product;

class SegmentSumsInTermsTest : public TermTest {
 protected:
  static std::string length_of(int p, int q, int* record = nullptr) {
    std::string value;
    // known_segment_length returns the record of the stored length, or 0 with no value when none
    // is known.
    const int found = facts::known_segment_length(p, q, value);
    if (record) *record = found;
    return value;
  }
};

// AB·CD with a value and AB ± CD stored, the segments drawn 50 pixels to
// the unit: the lengths the two relations fix, or none.
TEST_F(SegmentSumsInTermsTest, AProductWithAKnownSumOrDifferenceFixesBothLengths) {
  struct Case {
    const char* what;
    int ab_pixels, cd_pixels;
    const char *c2, *sum, *product;
    const char *ab, *cd;
  };
  // AB + CD = 5 and AB·CD = 6 give roots 3 and 2, and the segment drawn longer takes 3. AB − CD =
  // 1 with AB·CD = 6 gives AB = 3 and CD = 2. A sum of 5 with a product of 7 has 25 − 28 < 0, so
  // there are no real roots.
  const Case cases[] = {
      {"AB drawn longer", 150, 100, "1", "5", "6", "3", "2"},
      {"CD drawn longer", 100, 150, "1", "5", "6", "2", "3"},
      {"a difference", 150, 100, "-1", "1", "6", "3", "2"},
      {"no real root", 150, 100, "1", "5", "7", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from empty tables, so no length survives from the case before.
    figure::reset_for_new_problem();
    const int a = point("A", 100, 100), b = point("B", 100 + c.ab_pixels, 100);
    const int cp = point("C", 100, 400), d = point("D", 100 + c.cd_pixels, 400);
    line({a, b});
    line({cp, d});
    const int sum = facts::add_segment_sum({a, b, cp, d, "1", c.c2, c.sum}, {}, facts::budget_store_only).record;
    ASSERT_GT(sum, 0);
    ASSERT_GT(file_term({a, b}, term_product, {cp, d}, c.product), 0);
    int record = 0;
    EXPECT_EQ(length_of(a, b, &record), c.ab);
    EXPECT_EQ(length_of(cp, d), c.cd);
    // With no length found there is no reason to check.
    if (record == 0) continue;
    facts::reason_rec reason;
    facts::fact_reason(facts::kind_segment_lengths, record, reason, false, facts::reason_access::read);
    EXPECT_EQ(reason.head.rule, resources::rule_vieta);
    EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_segment_sums, sum}));
  }
}

}  // namespace
}  // namespace combine::testing
