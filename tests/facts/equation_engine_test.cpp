// Equations turned into the facts their shapes mean, terms filed once with
// their values and alternatives, and the compaction of coefficient lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "arith/plain_operations.h"
#include "arith/value_string.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/texts/equation_text.h"
#include "figure/angles.h"
#include "platform/ui.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/equation_store.h"
#include "facts/data/equations.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "equation_engine_fixture.h"
#include "rules/equation_to_facts.h"
#include "rules/term_values.h"

namespace facts::testing {
namespace {

TEST_F(EquationEngineTest, AProductEqualToANumberBecomesTheValueOfItsTerm) {
  // AB·CD is one product term. The equation below puts coefficient 1 on it, "0" on the other three
  // slots and constant 12.
  const int ab_cd = term(A, B, term_product, C, D);
  // An equation of this shape is not filed. add_equation reports result 0, the equations table
  // stays empty, and the constant moves onto the term itself.
  EXPECT_EQ(add_equation({{ab_cd, 0, 0, 0}, {"1", "0", "0", "0"}, "12"}, {}, budget_store_only).result, 0);
  EXPECT_EQ(figure::table_counts.equations_count, 0);
  // The term takes the constant as its value and is marked progress_passed_on.
  EXPECT_EQ(term_at(ab_cd).value, "12");
  EXPECT_EQ(term_at(ab_cd).progress_mark, progress_passed_on);
}

// One term with a cancelled second slot: the known length of one quantity
// gives the other; a square gives its root.
TEST_F(EquationEngineTest, OneTermWithACancelledSlotGivesTheOtherQuantity) {
  // Each case has a label for the trace and an operator. It says whether the term is AB op AB
  // rather than AB op CD, which lengths are given beforehand, and the constant. It also gives
  // whether equation_to_facts should accept the layer and the lengths expected afterwards.
  struct case_rec {
    const char* what;
    char op;
    bool square;
    std::array<const char*, 2> known;  // lengths of AB, CD ("" unknown)
    const char* constant;
    bool handled;
    std::array<const char*, 2> lengths;  // of AB and CD afterwards
  };
  // Traced: AB·CD = 12 with AB = 3 leaves CD = 12/3 = 4, and AB/CD = 2 with CD = 3 gives AB = 2·3
  // = 6. AB·AB = 8 gives the root of 8, written 2'2 in the value notation whose 1+'2 is shown
  // below as (1+√2). A square equal to -4, and a product with neither length known, are refused
  // and leave both lengths unknown.
  const case_rec cases[] = {
      {"AB·CD = 12, AB = 3", term_product, false, {"3", ""}, "12", true, {"3", "4"}},
      {"AB/CD = 2, CD = 3", term_quotient, false, {"", "3"}, "2", true, {"6", "3"}},
      {"AB·AB = 8", term_product, true, {"", ""}, "8", true, {"2'2", ""}},
      {"AB·AB = -4", term_product, true, {"", ""}, "-4", false, {"", ""}},
      {"AB·CD = 12, nothing known", term_product, false, {"", ""}, "12", false, {"", ""}},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs again so each case rebuilds the eight points and five lines before filing its own
    // given lengths.
    SetUp();
    // known_ab keeps the record of the given AB length, or 0 when none is given, for the premise
    // check at the end.
    const int known_ab = c.known[0][0] ? given_length(A, B, c.known[0]) : 0;
    if (c.known[1][0]) given_length(C, D, c.known[1]);
    const int t0 = c.square ? term(A, B, c.op, A, B) : term(A, B, c.op, C, D);
    // EF's single term fills the second slot, but its coefficient below is "0", which makes it the
    // cancelled slot of the test's name.
    const int other = term(E, F, term_single);
    equation_layer_rec layer;
    layer.term_numbers = {t0, other, 0, 0};
    layer.coefficients = {"1", "0", "0", "0"};
    layer.constant = c.constant;
    int result = 0;
    // The return value says whether the layer was turned into facts; result is only an output
    // here.
    EXPECT_EQ(rules::equation_to_facts(layer, {}, result), c.handled);
    EXPECT_EQ(length(A, B), c.lengths[0]);
    EXPECT_EQ(length(C, D), c.lengths[1]);
    // Only the first case both gives AB and is handled, so only there must the derived CD length
    // cite AB's given length among its premises.
    if (known_ab == 0 || !c.handled) continue;
    std::string value;
    const int cd = known_segment_length(C, D, value);
    // known_segment_length returns the record of CD's stored length, and that fact's head lists
    // its premises.
    const auto& head = segment_lengths_table::live(cd).head;
    bool cites = false;
    for (int i = 0; i < head.premise_count; ++i)
      cites = cites || head.premises[i] == facts::premise_rec{facts::kind_segment_lengths, known_ab};
    EXPECT_TRUE(cites);
  }
}

// Equations with constant 0: which are kept and which become a relation of
// segments or a proportion.
TEST_F(EquationEngineTest, EquationsOfZeroBecomeRelationsOrStay) {
  // equations counts the equations that stay filed. sums counts facts landing in the segment sum,
  // relation and ratio tables together, and proportions counts proportional-segment facts.
  struct case_rec {
    const char* what;
    int equations, sums, proportions;
  };
  // 2·AB − 3·CD = 0 becomes one segment fact, and AB·CD − EF·GH = 0 becomes a proportion. With
  // coefficient -2 on EF·GH it stays an equation, and the quotient form also gives a proportion.
  // The product form whose three terms all hold AB gives one segment fact, while its quotient
  // counterpart stays an equation.
  const case_rec cases[] = {
      {"2·AB − 3·CD = 0", 0, 1, 0},          {"AB·CD − EF·GH = 0", 0, 0, 1},
      {"AB·CD − 2·EF·GH = 0", 1, 0, 0},      {"AB/CD − EF/GH = 0", 0, 0, 1},
      {"AB·CD + 2·AB·EF − AB = 0", 0, 1, 0}, {"AB/CD + 2·AB/EF − AB = 0", 1, 0, 0},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The equation is chosen by comparing the case's label with the table's labels, so each label
    // must stay unique and match exactly one branch below.
    const std::string what = c.what;
    equation_operands e;
    // Terms here are made with the literal operator characters '~', '*' and '/'. Unused slots hold
    // term 0 with coefficient "0".
    if (what == cases[0].what) e = {{term(A, B, '~'), term(C, D, '~'), 0, 0}, {"2", "-3", "0", "0"}, "0"};
    if (what == cases[1].what)
      e = {{term(A, B, '*', C, D), term(E, F, '*', G, H), 0, 0}, {"1", "-1", "0", "0"}, "0"};
    if (what == cases[2].what)
      e = {{term(A, B, '*', C, D), term(E, F, '*', G, H), 0, 0}, {"1", "-2", "0", "0"}, "0"};
    if (what == cases[3].what)
      e = {{term(A, B, '/', C, D), term(E, F, '/', G, H), 0, 0}, {"1", "-1", "0", "0"}, "0"};
    if (what == cases[4].what)
      e = {{term(A, B, '*', C, D), term(A, B, '*', E, F), term(A, B, '~'), 0}, {"1", "2", "-1", "0"}, "0"};
    if (what == cases[5].what)
      e = {{term(A, B, '/', C, D), term(A, B, '/', E, F), term(A, B, '~'), 0}, {"1", "2", "-1", "0"}, "0"};
    add_equation(e, {}, budget_store_only);
    const auto& n = figure::table_counts;
    EXPECT_EQ(n.equations_count, c.equations);
    // The three tables are summed, so the test does not pin which of them receives the segment
    // fact.
    EXPECT_EQ(n.segment_sums_count + n.segment_relations_count + n.segment_ratios_count, c.sums);
    EXPECT_EQ(n.proportional_segments_count, c.proportions);
  }
}

TEST_F(EquationEngineTest, ATermIsFiledOnceAndKeepsItsAlternativesAndValue) {
  const int ab = term(A, B, term_single);
  // Filing the single term AB a second time returns the record already filed and adds no term.
  EXPECT_EQ(term(A, B, term_single), ab);
  EXPECT_EQ(figure::table_counts.terms_count, 1);

  facts::reason_rec given;
  given.head.premise_count = 1;
  given.head.premises[0] = {facts::kind_segment_lengths, 1};
  // CD's key is a copy of AB's layer with only the first factor changed, so every other field
  // matches AB's.
  term_layer_rec cd_key = term_at(ab);
  cd_key.factor1 = {C, D};
  // Combining CD with factor 2 against AB files CD as a new term. It also records CD on AB as an
  // alternative carrying that factor and the given reason's premises.
  const int cd = combine_new_term({cd_key, "2", "", 0, ab}, given).record;
  ASSERT_GT(cd, 0);
  // Again, and as itself: no second alternative.
  combine_new_term({cd_key, "2", "", 0, ab}, given);
  // Combining AB's own layer against AB returns AB's record instead of a new term.
  EXPECT_EQ(combine_new_term({term_at(ab), "1", "", 0, ab}, given).record, ab);
  ASSERT_EQ(term_at(ab).alternatives.size(), 1u);
  EXPECT_EQ(term_at(ab).alternatives[0].other_term, cd);
  EXPECT_EQ(term_at(ab).alternatives[0].factor, "2");
  EXPECT_EQ(term_at(ab).alternatives[0].premises.premises[0], given.head.premises[0]);
  // The alternative is kept only on the term combined against; CD gets none back.
  EXPECT_TRUE(term_at(cd).alternatives.empty());

  // A term standing second in an alternative is not appended either.
  term_layer_rec ef_key = term_at(ab);
  ef_key.factor1 = {E, F};
  const int ef = term(E, F, term_single);
  // EF is made the second term of AB's only alternative by hand, with factor 1, before EF is
  // combined against AB with factor 3.
  term_at(ab).alternatives[0].second_term = ef;
  term_at(ab).alternatives[0].second_factor = "1";
  combine_new_term({ef_key, "3", "", 0, ab}, given);
  EXPECT_EQ(term_at(ab).alternatives.size(), 1u);
}

// A new term whose equal term has the value 6, factor 2: value 3 on the
// equal term's premises and the new reason's.
TEST_F(EquationEngineTest, ANewTermTakesItsEqualTermsValueDividedByTheFactor) {
  // AB's value and its single value premise are set by hand, and the given reason adds a
  // segment-ratio premise.
  const int ab = term(A, B, term_single);
  term_at(ab).value = "6";
  term_at(ab).value_premises.premise_count = 1;
  term_at(ab).value_premises.premises[0] = {facts::kind_segment_lengths, 7};
  facts::reason_rec given;
  given.head.premise_count = 1;
  given.head.premises[0] = {facts::kind_segment_ratios, 4};
  // EF's key starts from AB's layer, so its value, value premises and alternatives are cleared to
  // keep it from inheriting AB's.
  term_layer_rec ef_key = term_at(ab);
  ef_key.factor1 = {E, F};
  ef_key.value.clear();
  ef_key.value_premises = {};
  ef_key.alternatives.clear();
  const int ef = combine_new_term({ef_key, "2", "", 0, ab}, given).record;
  // The value 6 divided by factor 2 gives 3.
  EXPECT_EQ(term_at(ef).value, "3");
  const auto& p = term_at(ef).value_premises;
  // The value premises join AB's value premise with the reason's premise, two in all.
  ASSERT_EQ(p.premise_count, 2);
  const auto cites = [&p](facts::premise_rec premise) {
    // Only the first premise_count entries are searched, since the array may hold more slots.
    return std::find(p.premises.begin(), p.premises.begin() + 2, premise) != p.premises.begin() + 2;
  };
  EXPECT_TRUE(cites({facts::kind_segment_lengths, 7}));
  EXPECT_TRUE(cites({facts::kind_segment_ratios, 4}));
}

// A valued sum of a segment and an angle is kept as an equation over the
// two quantities' own single terms.
TEST_F(EquationEngineTest, ASegmentAndAnAngleMeetInAnEquationOfTheirOwnTerms) {
  std::string text;
  // The absolute value of angle_number's result numbers the angle BAC; text is only an output.
  const int angle = std::abs(figure::angle_number(B, A, C, text, 0));
  ASSERT_GT(angle, 0);
  // The second factor pair is the angle number with quantity_angle, so the term is AB plus angle
  // BAC.
  const int sum = term(A, B, term_sum, angle, quantity_angle);
  ASSERT_GT(sum, 0);
  facts::reason_rec given;
  // Combining the sum with constant 7 and no equal term turns it into an equation, and it must be
  // the first and only equation filed.
  combine_new_term({term_at(sum), "1", "7", 0, 0}, given);
  ASSERT_EQ(figure::table_counts.equations_count, 1);
  const auto& e = equations_table::live(1);
  EXPECT_EQ(e.constant, "7");
  int segments = 0, angles = 0;
  // Both filled slots must be valid single terms, one over AB and one over the angle, counted so
  // that their order does not matter.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(valid_term(e.term_numbers[i]));
    const term_layer_rec& t = term_at(e.term_numbers[i]);
    EXPECT_EQ(t.operator_char, term_single);
    segments += t.factor1 == std::array<int, 2>{A, B};
    angles += t.factor1 == std::array<int, 2>{angle, quantity_angle};
  }
  EXPECT_EQ(segments, 1);
  EXPECT_EQ(angles, 1);
}

// An equation derived from conclusion 1's expression is reported as the
// step from it: the expression, "=", and the new equation times the factor
// taken out of it.
TEST_F(EquationEngineTest, AStepFromAnExpressionIsReportedWithItsFactor) {
  struct case_rec {
    const char* factor;
    const char* shown;
  };
  // Factor 2 is shown bare before the parenthesis, while the sum 1+'2 is shown in parentheses with
  // its root sign, as (1+√2).
  for (const case_rec& c : {case_rec{"2", "=2("}, case_rec{"1+'2", "=(1+\u221a2)("}}) {
    SCOPED_TRACE(c.factor);
    SetUp();
    const int ab_cd = term(A, B, term_product, C, D), ef_gh = term(E, F, term_product, G, H);
    // One conclusion of the equation kind is registered before the expression is filed, so that
    // the equation derived from it is reported as a step.
    auto& goals = goal_registry;
    goals.conclusion_kinds[0] = facts::kind_equations;
    figure::table_counts.conclusions_count = 1;
    const int expression =
        add_equation({{ab_cd, ef_gh, 0, 0}, {"1", "1", "0", "0"}, "", 1}, {}, budget_store_only).record;
    ASSERT_GT(expression, 0);
    facts::reason_rec from;
    from.head.premise_count = 1;
    from.head.premises[0] = {facts::kind_equations, expression};
    // times scales a coefficient by the case's factor. The derived equation is AB·CD + 2·AB·EF = 7
    // multiplied through, e.g. 2·AB·CD + 4·AB·EF = 14 for factor 2.
    const auto times = [&c](const char* k) { return arith::multiply(c.factor, k); };
    const int derived = add_equation({{ab_cd, term(A, B, term_product, E, F), 0, 0}, {c.factor, times("2"), "0", "0"},
                                      times("7"), 1},
                                     from, budget_store_only)
                            .record;
    // The derived equation must be filed after the expression.
    ASSERT_GT(derived, expression);
    const std::string before = equation_text(expression, true), after = equation_text(derived, true);
    // The status line is read from where the expression's text starts. It must show the
    // expression, then "=" with the factor and an opening parenthesis, then the derived equation's
    // text and a closing parenthesis.
    EXPECT_EQ(platform::status_text(1).substr(platform::status_text(1).find(before)),
              before + c.shown + after + ")");
  }
}

// drop_zero_terms packs the entries with a nonzero coefficient to the front of both arrays, in
// order, and fills the rest with "0" and 0.
TEST(DropZeroTerms, EntriesOfCoefficientZeroLeaveTheLists) {
  struct case_rec {
    std::array<std::string, 5> k;
    std::array<int, 5> t;
    std::array<std::string, 5> k_after;
    std::array<int, 5> t_after;
    int count_after;
  };
  // Traced: coefficients 2, 0, 3 keep terms 5 and 9, and count goes from 4 to 1. When every
  // coefficient is 0, all terms are cleared and count becomes -1. In both cases count ends one
  // less than the number of entries kept.
  const case_rec cases[] = {
      {{"2", "0", "3", "0", "0"}, {5, 7, 9, 0, 0}, {"2", "3", "0", "0", "0"}, {5, 9, 0, 0, 0}, 1},
      {{"0", "0", "0", "0", "0"}, {5, 7, 9, 4, 3}, {"0", "0", "0", "0", "0"}, {0, 0, 0, 0, 0}, -1},
  };
  for (const case_rec& c : cases) {
    // The arrays are copied because the cases are const and the function changes its arguments.
    auto k = c.k;
    auto t = c.t;
    int count = 4;
    rules::drop_zero_terms(k, t, count);
    EXPECT_EQ(k, c.k_after);
    EXPECT_EQ(t, c.t_after);
    EXPECT_EQ(count, c.count_after);
  }
}

TEST(NegativeValue, AMinusOrAUnaryAtLeadsTheTextOrTheSumIsBelowZero) {
  // A leading - or @ makes a text negative; otherwise the sum is compared with zero. So '3-2 and
  // '3@2 are below zero, while '2-1 and 2@'3 are not.
  for (const auto& [text, negative] :
       {std::pair{"-3", true}, std::pair{"@'2", true}, std::pair{"'3@2", true}, std::pair{"'3-2", true},
        std::pair{"5", false}, std::pair{"'2-1", false}, std::pair{"2@'3", false}, std::pair{"", false}})
    EXPECT_EQ(arith::negative_value(text), negative) << text;
}

}  // namespace
}  // namespace facts::testing
