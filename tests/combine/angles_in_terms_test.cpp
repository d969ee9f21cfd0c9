/*
 * Checks how a fact about an angle reaches the stored terms that hold a trigonometric quantity of
 * it. Each test builds a small figure and files its terms first with file_term. It then adds an
 * angle value, a trig value or an angle equality. Finally it reads the terms back through term_at
 * and form_factor, including the (kind, record) premise each new value or alternative cites. The
 * last test runs twice so that the fact and the term are each filed first once.
 */
#include <gtest/gtest.h>

#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/stores/angle_relation_store.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "rules/trig_values_store.h"
#include "term_fixture.h"

namespace combine::testing {
namespace {

using facts::quantity_cosine;
using facts::quantity_cotangent;
using facts::quantity_sine;
using facts::quantity_tangent;
using facts::term_product;
using facts::term_quotient;
using facts::term_single;

class AnglesInTermsTest : public TermTest {};

// C is 346 right of A and 200 above it, and 200/346 is about tan 30°, so ∠CAB comes out as 30° in
// the figure too.
TEST_F(AnglesInTermsTest, AnAngleFoundToBeThirtyDegreesGivesItsSineToTheTermsThatHoldIt) {
  // ∠CAB = 30°.
  const int a = point("A", 100, 400), b = point("B", 500, 400), c = point("C", 446, 200);
  sides(a, b, c);
  const int angle_a = figure::positive_angle_number(c, a, b);
  ASSERT_GT(angle_a, 0);
  // The four terms are sin∠A alone, sin∠A·BC, BC/sin∠A and cos∠A alone; all must be filed before
  // the angle's value is added, so the value has terms to flow into.
  const int sine = file_term({angle_a, quantity_sine}, term_single);
  const int product = file_term({angle_a, quantity_sine}, term_product, {b, c});
  const int ratio = file_term({b, c}, term_quotient, {angle_a, quantity_sine});
  const int cosine = file_term({angle_a, quantity_cosine}, term_single);
  ASSERT_TRUE(sine > 0 && product > 0 && ratio > 0 && cosine > 0);

  // Stored with its rules run at once; their last result is the store's.
  facts::add_angle_value(angle_a, "30", {}, 1);
  // The angle keeps the record of the relation that fixed its size; the sine value below must cite
  // exactly this record.
  const int relation = figure::angle_at(angle_a).value_relation;
  ASSERT_GT(relation, 0);
  EXPECT_EQ(facts::term_at(sine).value, "1/2");
  ASSERT_EQ(facts::term_at(sine).value_premises.premise_count, 1);
  EXPECT_EQ(facts::term_at(sine).value_premises.premises[0],
            (facts::premise_rec{facts::kind_angle_relations, relation}));
  EXPECT_EQ(facts::term_at(cosine).value, "'3/2");
  // With sin 30° = 1/2, the product sin∠A·BC becomes 1/2 of BC, and the ratio BC/sin∠A becomes BC
  // divided by 1/2, that is 2 of BC.
  EXPECT_EQ(form_factor(product, {b, c}, term_single), "1/2");
  EXPECT_EQ(form_factor(ratio, {b, c}, term_single), "2");
}

// B(100,400) to A goes straight up and B to C straight right, so ∠ABC is 90° in the figure as well
// as by the stored value.
TEST_F(AnglesInTermsTest, ARightAngleLeavesItsTangentAndCotangentTermsAlone) {
  const int a = point("A", 100, 100), b = point("B", 100, 400), c = point("C", 500, 400);
  sides(a, b, c);
  const int angle_b = figure::positive_angle_number(a, b, c);
  const int tangent = file_term({angle_b, quantity_tangent}, term_product, {a, c});
  const int cotangent = file_term({angle_b, quantity_cotangent}, term_product, {a, c});
  const int alone = file_term({angle_b, quantity_tangent}, term_single);
  facts::add_angle_value(angle_b, "90", {}, 1);
  ASSERT_EQ(figure::angle_at(angle_b).value, "90");
  // A 90° value gives none of the three terms a value or an alternative, the cotangent product
  // included.
  for (int t : {tangent, cotangent, alone}) {
    EXPECT_TRUE(facts::term_at(t).alternatives.empty());
    EXPECT_EQ(facts::term_at(t).value, "");
  }
}

// C sits 200 right of A and 250 above it, so the angle has no standard size and only the stored
// sine can give its terms a value.
TEST_F(AnglesInTermsTest, AStoredSineOfAnAngleOfNoKnownSizeGoesIntoItsTerms) {
  const int a = point("A", 100, 400), b = point("B", 500, 400), c = point("C", 300, 150);
  sides(a, b, c);
  const int angle_a = figure::positive_angle_number(c, a, b);
  const int product = file_term({angle_a, quantity_sine}, term_product, {b, c});
  // sin∠CAB = 250 / √(200² + 250²) = 5/√41.
  const facts::store_result stored = rules::add_trig_values({angle_a, "5/41'41", "", "", ""}, {}, 1);
  // Record 1 is the first trig-values record, and the alternative checked below must cite it.
  ASSERT_EQ(stored.record, 1);
  EXPECT_EQ(form_factor(product, {b, c}, term_single), "5/41'41");
  // The sine reaches the product as an alternative form; the premise of that alternative is the
  // trig-values record.
  ASSERT_FALSE(facts::term_at(product).alternatives.empty());
  EXPECT_EQ(facts::term_at(product).alternatives[0].premises.premises[0],
            (facts::premise_rec{facts::kind_trig_values, 1}));
}

TEST_F(AnglesInTermsTest, TwoEqualAnglesMakeTheSineOfEitherInterchangeableWhicheverCameFirst) {
  for (const bool relation_first : {true, false}) {
    SCOPED_TRACE(relation_first ? "relation first" : "term first");
    // Each pass starts from an empty problem, so the second pass does not find the records of the
    // first.
    figure::reset_for_new_problem();
    // The isosceles triangle ABC: ∠CAB = ∠CBA; D halves AB.
    const int a = point("A", 100, 400), b = point("B", 500, 400), c = point("C", 300, 100);
    const int d = point("D", 300, 400);
    line({a, d, b});
    line({a, c});
    line({b, c});
    line({c, d});
    const int angle_a = figure::positive_angle_number(c, a, b), angle_b = figure::positive_angle_number(a, b, c);
    const auto equal_angles = [&] {
      // Coefficients 1 and −1 with value 0 encode ∠CAB − ∠CBA = 0; storing only, with no rules
      // run, leaves just the relation and the term to meet each other.
      return facts::add_angle_relation({{angle_a, angle_b, 0}, {"1", "-1", "0"}, "0"}, {}, facts::budget_store_only)
          .record;
    };
    int relation = 0, term = 0;
    if (relation_first) relation = equal_angles();
    term = file_term({angle_a, quantity_sine}, term_product, {c, d});
    if (!relation_first) relation = equal_angles();
    ASSERT_GT(relation, 0);
    EXPECT_EQ(facts::angle_relation_at(relation).sub_kind, facts::sub_kind_equal_angles);
    // Rewritten through the equality, sin∠CAB·CD equals sin∠CBA·CD with factor 1, in both orders
    // of filing.
    EXPECT_EQ(form_factor(term, {angle_b, quantity_sine}, term_product, {c, d}), "1");
    ASSERT_FALSE(facts::term_at(term).alternatives.empty());
    EXPECT_EQ(facts::term_at(term).alternatives[0].premises.premises[0],
              (facts::premise_rec{facts::kind_angle_relations, relation}));
  }
}

}  // namespace
}  // namespace combine::testing
