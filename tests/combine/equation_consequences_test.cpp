// What a stored equation gives when it is expanded, how the quantities of a
// valued term are related, and which root of a quadratic in a term of
// lengths is recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "arith/plain_operations.h"

#include "combine/equation_consequences.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/collinear_points.h"
#include "facts/stores/equation_store.h"
#include "resources/theorem_list.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "facts/equation_engine_fixture.h"
#include "platform/ui.h"

namespace facts::testing {
namespace {

class EquationConsequencesTest : public EquationEngineTest {
 protected:
  // Files the equation as it stands, the way the store keeps it, and runs
  // its consequences.
  static int expand(const std::array<int, 4>& terms, const std::array<std::string, 4>& k, const std::string& constant,
                    int conclusion = 0) {
    equation_layer_rec layer;
    layer.term_numbers = terms;
    layer.coefficients = k;
    layer.constant = constant;
    layer.factor = "1";
    const int record = store<equations_traits>(layer, {});
    equations_table::kind.tail(record).conclusion_number = conclusion;
    int budget = 2;
    combine::equation_consequences(record, {}, budget);
    return record;
  }
  static int compound(int u) {
    std::string factor;
    int t = 0;
    char op = term_product;
    add_equation_of_terms(u, quantity_other_term, u, quantity_other_term, op, {}, 0, 0, "1", "1", factor, t);
    return t;
  }
};

// Known values are put in first; once one was, nothing else is tried.
TEST_F(EquationConsequencesTest, KnownTermValuesArePutInAndEndTheRun) {
  const int ab = term(A, B, term_single), cd = term(C, D, term_single), ef = term(E, F, term_single);
  add_equation({{ab, 0, 0, 0}, {"1", "0", "0", "0"}, "3"}, {}, budget_store_only);
  ASSERT_EQ(term_at(ab).value, "3");
  // AB = 2·EF is an alternative of AB that would give 4·EF + 3·CD = 12.
  facts::reason_rec given;
  combine_new_term({term_at(ef), "2", "", 0, ab}, given);
  ASSERT_EQ(term_at(ab).alternatives.size(), 1u);

  expand({ab, cd, 0, 0}, {"2", "3", "0", "0"}, "12");
  EXPECT_EQ(length(C, D), "2");
  EXPECT_EQ(length(E, F), "");
  EXPECT_EQ(figure::table_counts.equations_count, 1);
  EXPECT_EQ(figure::table_counts.segment_sums_count + figure::table_counts.segment_relations_count, 0);
}

TEST_F(EquationConsequencesTest, AnExpressionOfValuedTermsAnswersItsConclusion) {
  const int ab = term(A, B, term_single), cd = term(C, D, term_single);
  add_equation({{ab, 0, 0, 0}, {"1", "0", "0", "0"}, "3"}, {}, budget_store_only);
  add_equation({{cd, 0, 0, 0}, {"1", "0", "0", "0"}, "4"}, {}, budget_store_only);
  auto& goals = goal_registry;
  goals.conclusion_kinds[0] = facts::kind_equations;
  figure::table_counts.conclusions_count = 1;

  const int expression = expand({ab, cd, 0, 0}, {"1", "1", "0", "0"}, "", 1);
  EXPECT_EQ(equations_table::live(expression).constant, "7");
  EXPECT_EQ(goals.conclusion_status[0][0], expression);
  EXPECT_EQ(figure::table_counts.equations_count, 1);
}

// Two terms in one quantity: a quadratic whose negative root a length never
// takes, whatever the term's flag says; a product with a common factor.
TEST_F(EquationConsequencesTest, TwoTermShapesGiveTheQuantity) {
  for (const bool flagged : {false, true}) {
    SCOPED_TRACE(flagged);
    SetUp();
    const int ab = term(A, B, term_single), square = term(A, B, term_product, A, B);
    term_at(ab).lengths_substituted = flagged ? -1 : 0;
    expand({square, ab, 0, 0}, {"1", "1", "0", "0"}, "6");
    EXPECT_EQ(length(A, B), "2");
  }
  SetUp();
  const int ab = term(A, B, term_single);
  expand({ab, term(A, B, term_product, C, D), 0, 0}, {"2", "-1", "0", "0"}, "0");
  EXPECT_EQ(length(C, D), "2");

  SetUp();
  const int u = term(A, B, term_quotient, C, D);
  const int uu = compound(u);
  ASSERT_GT(uu, 0);
  expand({uu, u, 0, 0}, {"1", "1", "0", "0"}, "6");
  EXPECT_EQ(term_at(u).value, "2");
}

// An equation whose rules ran when it was stored, but whose run ended
// before it was combined, is combined when its pass expands it:
// AB·CD − AB·EF = 1 against AB·CD + EF·GH = 10 leaves EF·GH + AB·EF = 9.
TEST_F(EquationConsequencesTest, AnEquationWhoseRulesRanIsCombinedWhenItsPassExpandsIt) {
  const int p1 = term(A, B, term_product, C, D), p2 = term(E, F, term_product, G, H);
  const int p3 = term(A, B, term_product, E, F);
  add_equation({{p1, p2, 0, 0}, {"1", "1", "0", "0"}, "10"}, {}, budget_store_only);
  const int second = add_equation({{p1, p3, 0, 0}, {"1", "-1", "0", "0"}, "1"}, {}, budget_store_only).record;
  ASSERT_GT(second, 0);
  int& status = equations_table::kind.tail(second).status;
  status = facts::status_rules_applied;
  equation_store().expand(second, {}, 1);
  EXPECT_GE(status, facts::status_combined);
  int left = 0;
  for (int e = 1; e <= figure::table_counts.equations_count; ++e) {
    const auto& t = equations_table::live(e).term_numbers;
    if (std::count(t.begin(), t.end(), p2) == 1 && std::count(t.begin(), t.end(), p3) == 1) left = e;
  }
  ASSERT_GT(left, 0);
  const auto& k = equations_table::live(left);
  EXPECT_EQ(arith::divide(k.constant, k.coefficients[0]), "9");
}

// x² − 5x + 6 = 0 has the roots 3 and 2, both possible lengths: only the
// one the drawing shows is recorded, measured against a known length (EF,
// 100 pixels, is 2); a drawing between the two, or no length to measure
// against, records nothing.
TEST_F(EquationConsequencesTest, OfTwoPositiveRootsOnlyTheDrawnOneIsRecorded) {
  struct case_rec {
    int b_x;  // A is at x 100, EF is drawn 100 pixels long
    bool scale;
    const char* ab;
  };
  for (const case_rec& c : {case_rec{200, true, "2"}, case_rec{250, true, "3"}, case_rec{225, true, ""},
                            case_rec{200, false, ""}}) {
    for (const bool product_first : {true, false}) {
      SCOPED_TRACE(std::to_string(c.b_x) + (product_first ? " product first" : " single first"));
      SetUp();
      figure::point_at(B).x = c.b_x;
      figure::point_at(E).x = 400;
      figure::point_at(F).x = 500;
      figure::point_at(F).y = figure::point_at(E).y;
      if (c.scale) given_length(E, F, "2");
      const int ab = term(A, B, term_single), square = term(A, B, term_product, A, B);
      if (product_first)
        expand({square, ab, 0, 0}, {"1", "-5", "0", "0"}, "-6");
      else
        expand({ab, square, 0, 0}, {"-5", "1", "0", "0"}, "-6");
      EXPECT_EQ(length(A, B), c.ab);
    }
  }
}

// A, B, C on one line 100, 200 and 100 pixels apart; CD and DE elsewhere.
class CollinearTest : public EquationEngineTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    A = point("A", 100, 300);
    B = point("B", 300, 300);
    C = point("C", 400, 300);
    D = point("D", 150, 450);
    E = point("E", 350, 500);
    line({A, B, C});
    line({C, D});
    line({D, E});
  }
};

// 2·AB² + 2·AB·AC = 10 with BC known: AC is AB + BC, so the product term
// becomes AB² + BC·AB.
TEST_F(CollinearTest, ASquareAndAProductOnOneLineBecomeAnEquationInOneSegment) {
  given_length(B, C, "1");
  add_equation({{term(A, B, term_product, A, B), term(A, B, term_product, A, C), 0, 0}, {"2", "2", "0", "0"}, "10"}, {},
               budget_store_only);
  ASSERT_EQ(figure::table_counts.equations_count, 1);
  const auto& e = equations_table::live(1);
  EXPECT_EQ(e.term_numbers[0], term(A, B, term_product, A, B));
  EXPECT_EQ(e.term_numbers[1], term(A, B, term_single));
  EXPECT_EQ(e.coefficients[1], arith::multiply(e.coefficients[0], "1/2"));
  EXPECT_EQ(e.constant, arith::multiply(e.coefficients[0], "5/2"));

  // With BC = 2 the squares cancel: AB² − AB·(AB + 2) = −6 gives AB = 3,
  // resting on BC's length.
  SetUp();
  const int bc = given_length(B, C, "2");
  add_equation({{term(A, B, term_product, A, B), term(A, B, term_product, A, C), 0, 0}, {"1", "-1", "0", "0"}, "-6"},
               {}, budget_store_only);
  EXPECT_EQ(figure::table_counts.equations_count, 0);
  std::string value;
  const int ab = known_segment_length(A, B, value);
  EXPECT_EQ(value, "3");
  ASSERT_GT(ab, 0);
  const auto& head = segment_lengths_table::live(ab).head;
  EXPECT_NE(std::find(head.premises.begin(), head.premises.begin() + head.premise_count,
                      facts::premise_rec{facts::kind_segment_lengths, bc}),
            head.premises.begin() + head.premise_count);

  // No piece between them known: nothing derived, the equation is kept.
  SetUp();
  add_equation({{term(A, B, term_product, A, B), term(A, B, term_product, A, C), 0, 0}, {"2", "2", "0", "0"}, "10"}, {},
               budget_store_only);
  EXPECT_EQ(figure::table_counts.equations_count, 1);
  EXPECT_EQ(length(A, B), "");
}

// A valued ratio or sum term relates its two segments.
TEST_F(CollinearTest, AValuedRatioOrSumTermRelatesItsSegments) {
  facts::reason_rec given;
  given.head.premise_count = 1;
  given.head.premises[0] = {facts::kind_segment_lengths, 9};
  combine_new_term({term_at(term(A, B, term_quotient, C, D)), "1", "3", 0, 0}, given);
  // −AB + 3·CD = 0 is the ratio AB : CD = 3.
  ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
  const auto& ratio = segment_ratios_table::live(1);
  EXPECT_EQ(ratio.points, (std::array<int, 4>{A, B, C, D}));
  EXPECT_EQ(ratio.value, "3");
  EXPECT_EQ(ratio.head.premises[0], (facts::premise_rec{facts::kind_segment_lengths, 9}));

  SetUp();
  combine_new_term({term_at(term(A, B, term_sum, D, E)), "1", "7", 0, 0}, given);
  ASSERT_EQ(figure::table_counts.segment_sums_count, 1);
  EXPECT_EQ(segment_sums_table::live(1).points, (std::array<int, 4>{A, B, D, E}));
  EXPECT_EQ(segment_sums_table::live(1).coefficients, (std::array<std::string, 2>{"1", "1"}));
  EXPECT_EQ(segment_sums_table::live(1).value, "7");
}

// A, B and C on one line drawn as two, AB and BC, until a fact resting on
// CD's length puts them on one line: AB/AC + BC/AC is 1 on that. The
// expression a conclusion asks for takes the value and rests on CD's length.
TEST_F(EquationConsequencesTest, AnExpressionThatAddsUpOnAFoundLineRestsOnWhatFoundIt) {
  JudgementTest::SetUp();
  A = point("A", 100, 300);
  B = point("B", 300, 300);
  C = point("C", 400, 300);
  D = point("D", 150, 450);
  line({A, B});
  line({B, C});
  line({C, D});
  const int cd = given_length(C, D, "5");
  facts::reason_rec found;
  facts::add_premise(facts::kind_segment_lengths, cd, 0, 0, found.head);
  found.head.rule = resources::rule_substitution;
  ASSERT_LE(add_collinear_points({A, B, C, 1}, found, budget_store_only).result, result_stored);
  goal_registry.conclusion_kinds[0] = facts::kind_equations;
  figure::table_counts.conclusions_count = 1;

  const int expression =
      expand({term(A, B, term_quotient, A, C), term(B, C, term_quotient, A, C), 0, 0}, {"1", "1", "0", "0"}, "", 1);
  EXPECT_EQ(equations_table::live(expression).constant, "1");
  const auto& head = equations_table::live(expression).head;
  ASSERT_EQ(head.premise_count, 1);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_segment_lengths, cd}));
}

}  // namespace
}  // namespace facts::testing
