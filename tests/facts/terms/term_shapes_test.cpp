// Terms and equations judged for what they are: the square of a segment,
// a doubled product that with both squares is the square of a third
// segment, a stored term's place in its order, a root chosen by the drawn
// lengths of a sum's segments, and the answer of an expression conclusion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "facts/data/equations.h"
#include "facts/data/goal_registry.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/terms/drawn_term_value.h"
#include "facts/terms/equation_answers.h"
#include "facts/judgements/line_judgements.h"
#include "facts/terms/term_factor_values.h"
#include "facts/judgements/term_judgement.h"
#include "facts/terms/term_shapes.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/angles.h"
#include "figure/lines.h"
#include "rules/trig_values_store.h"
#include "facts/judgement_fixture.h"

namespace facts::testing {
namespace {

// Fixture: A, B and C sit on one line at x 100, 200 and 400, so AB is drawn 100, BC 200 and AC
// 300. X and Y sit on a second line, with XY drawn 200. Each test files its own terms and
// equations on this figure.
class TermShapes : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    A = point("A", 100, 100);
    B = point("B", 200, 100);
    C = point("C", 400, 100);
    X = point("X", 100, 300);
    Y = point("Y", 300, 300);
    line({A, B, C});
    line({X, Y});
  }
  // Files a term through add_equation_of_terms with both coefficients "1" and returns the number
  // it reports, or 0 when nothing is filed. The settled operator lands only in the local copy
  // `op`, and the factor is dropped.
  static int term(int a, int b, char op, int c = 0, int d = 0) {
    std::string factor;
    int t = 0;
    add_equation_of_terms(a, b, c, d, op, {}, 0, 0, "1", "1", factor, t);
    return t;
  }
  // An equation filed as it stands, tied to `conclusion`.
  static int equation(const std::array<int, 4>& terms, const std::array<std::string, 4>& k, const std::string& constant,
                      int conclusion = 0) {
    // Grows the equations table by one record and writes it directly rather than through
    // add_equation, so the terms and coefficients stay exactly as given and no rewriting runs. The
    // factor is set to "1", and the conclusion number goes into the kind's tail record.
    const int n = ++figure::table_counts.equations_count;
    equations_table::grow(n);
    auto& e = equations_table::live(n);
    e = {};
    e.term_numbers = terms;
    e.coefficients = k;
    e.constant = constant;
    e.factor = "1";
    equations_table::kind.tail(n).conclusion_number = conclusion;
    return n;
  }
  int A = 0, B = 0, C = 0, X = 0, Y = 0;
};

TEST_F(TermShapes, ADoubledProductWithBothSquaresIsTheSquareOfTheRest) {
  // AB² + AC² − 2·AB·AC = 9: B and C lie on one side of A, so it is BC².
  const int ab2 = term(A, B, '*', A, B), ac2 = term(A, C, '*', A, C), abac = term(A, B, '*', A, C);
  // Outputs: `square` gets the term of the square the three terms make and `k` its coefficient;
  // `other` and `other_k` get whatever fourth term is left over.
  int square = 0, other = 0;
  std::string k, other_k;
  ASSERT_TRUE(rewrite_doubled_product_term(equation({ab2, ac2, abac, 0}, {"1", "1", "-2", "0"}, "9"), square, other,
                                           k, other_k));
  // BC² follows from the drawn figure: AC − AB = 300 − 100 = 200 = BC, so (AC − AB)² is BC².
  EXPECT_TRUE(term_is_segment_square(square, B, C, 0, 0, 0, 0));
  EXPECT_EQ(k, "1");
  // The fourth slot is empty, so nothing is left over: term 0 with coefficient "0".
  EXPECT_EQ(other, 0);
  EXPECT_EQ(other_k, "0");

  // With 3, 3, −6 the products of coefficients are −18: nothing.
  EXPECT_FALSE(rewrite_doubled_product_term(equation({ab2, ac2, abac, 0}, {"3", "3", "-6", "0"}, "27"), square, other,
                                            k, other_k));

  // B between A and C: AB² + BC² + 2·AB·BC + X = 5 is AC² + X.
  const int bc2 = term(B, C, '*', B, C), abbc = term(A, B, '*', B, C), xy = term(X, Y, '~');
  // AB + BC = 100 + 200 = 300 = AC, so AB² + BC² + 2·AB·BC is AC². The fourth term XY is carried
  // over with its coefficient 1.
  ASSERT_TRUE(rewrite_doubled_product_term(equation({ab2, bc2, abbc, xy}, {"1", "1", "2", "1"}, "5"), square, other,
                                           k, other_k));
  EXPECT_TRUE(term_is_segment_square(square, A, C, 0, 0, 0, 0));
  EXPECT_EQ(k, "1");
  EXPECT_EQ(other, xy);
  EXPECT_EQ(other_k, "1");
}

// Here the equation goes through add_equation with budget_rerun, so the doubled-product rewriting
// runs as part of storing it.
TEST_F(TermShapes, AStoredEquationWithADoubledProductGivesTheSquareOfTheRest) {
  const int ab2 = term(A, B, '*', A, B), ac2 = term(A, C, '*', A, C), abac = term(A, B, '*', A, C);
  const int bc2 = term(B, C, '*', B, C);
  add_equation({{ab2, ac2, abac, 0}, {"1", "1", "-2", "0"}, "9"}, {}, budget_rerun);
  // BC² = 9, and so BC = 3.
  EXPECT_EQ(term_at(bc2).value, "9");
  // Exactly one segment length is stored, with value 3, the root of 9.
  ASSERT_EQ(figure::table_counts.segment_lengths_count, 1);
  EXPECT_EQ(segment_lengths_table::live(1).value, "3");
}

TEST_F(TermShapes, ASquareIsAProductOfASegmentWithItself) {
  const int ab2 = term(A, B, '*', A, B), abac = term(A, B, '*', A, C);
  int p = 0, q = 0;
  // Accepts a product whose two factors are the same segment and gives back its endpoints in
  // either order; AB·AC has different factors and is refused.
  EXPECT_TRUE(segment_of_square_term(term_at(ab2), p, q));
  EXPECT_TRUE((p == A && q == B) || (p == B && q == A));
  EXPECT_FALSE(segment_of_square_term(term_at(abac), p, q));
  // term_is_segment_square checks against up to three segments and matches if any of them, named
  // either way round, is the squared one. XY does not match here but BA does, and term number 0
  // never matches.
  EXPECT_TRUE(term_is_segment_square(ab2, X, Y, B, A, 0, 0));
  EXPECT_FALSE(term_is_segment_square(ab2, X, Y, A, C, 0, 0));
  EXPECT_FALSE(term_is_segment_square(0, A, B, 0, 0, 0, 0));
  // equation_has_segment_square looks through the equation's terms: AB·AC is not a square, but AB²
  // in the second slot is.
  const int e = equation({abac, ab2, 0, 0}, {"1", "1", "0", "0"}, "4");
  EXPECT_TRUE(equation_has_segment_square(e, X, Y, A, B, 0, 0));
  EXPECT_FALSE(equation_has_segment_square(e, X, Y, A, C, 0, 0));
}

TEST_F(TermShapes, AStoredTermAskedWhereItSitsGivesItsPlace) {
  // Three single-segment terms are filed, so AB has neighbours on both sides in the sort order.
  term(X, Y, '~');
  const int ab = term(A, B, '~');
  term(A, C, '~');
  term_judgement_rec found;
  // In the default mode the judgement finds the stored term and reports its record.
  ASSERT_TRUE(judge_term(term_at(ab), found));
  EXPECT_EQ(found.record, ab);
  term_judgement_rec where;
  where.mode = position_store_unindexed;
  // With position_store_unindexed the judgement reports no match and record 0, yet it still fills
  // after[0]; the sort slot one past it holds AB, as the next line checks.
  EXPECT_FALSE(judge_term(term_at(ab), where));
  EXPECT_EQ(where.record, 0);
  EXPECT_EQ(term_at(where.after[0] + 1).sort_slots[0], ab);
}

TEST_F(TermShapes, ARootIsChosenByTheDrawnLengthsOfTheSum) {
  // With no segment sum stored, the first candidate, "3", is returned.
  EXPECT_EQ(pick_value_by_drawn_length(A, C, "3", "2", "5"), "3");
  int pa = 0, pc = 0, px = 0, py = 0;
  const int l1 = figure::line_of_two_points(A, C, pa, pc);
  const int l2 = figure::line_of_two_points(X, Y, px, py);
  // Stores AC + XY = 5 with the store-only budget; the line numbers and point positions come from
  // line_of_two_points.
  add_segment_sum({A, C, X, Y, "1", "1", "5", {pa, pc, px, py}, {l1, l2}}, {}, budget_store_only);
  // AC (300) is drawn longer than XY (200).
  EXPECT_EQ(pick_value_by_drawn_length(A, C, "3", "2", "5"), "3");
  EXPECT_EQ(pick_value_by_drawn_length(X, Y, "3", "2", "5"), "2");
  // Another sum value: no matching sum.
  EXPECT_EQ(pick_value_by_drawn_length(X, Y, "3", "2", "7"), "3");
}

TEST_F(TermShapes, AnExpressionConclusionTakesItsFirstAnswer) {
  // One conclusion, of the equations kind, so an equation whose conclusion number is 1 can answer
  // it.
  figure::table_counts.conclusions_count = 1;
  goal_registry.conclusion_kinds[0] = facts::kind_equations;
  const int ab = term(A, B, '~');
  const int first = equation({ab, 0, 0, 0}, {"1", "0", "0", "0"}, "7", 1);
  // Answering records the constant as the conclusion's answer and the equation's number in its
  // status slot.
  EXPECT_EQ(answer_equation_conclusion(first), result_conclusions_reached);
  EXPECT_EQ(goal_registry.conclusion_equations[0], "7");
  EXPECT_EQ(goal_registry.conclusion_status[0][0], first);
  // A second equation for the answered conclusion is ignored.
  const int second = equation({ab, 0, 0, 0}, {"1", "0", "0", "0"}, "8", 1);
  EXPECT_EQ(answer_equation_conclusion(second), result_nothing);
  EXPECT_EQ(goal_registry.conclusion_equations[0], "7");
  EXPECT_EQ(goal_registry.conclusion_status[0][0], first);
  EXPECT_EQ(all_conclusions_proved(), result_conclusions_reached);
}

TEST_F(TermShapes, AFactorIsKnownByItsLengthOrItsAnglesTrigonometricValues) {
  line({A, Y});
  std::string text;
  // angle_number can return a signed number; its absolute value names the angle ∠BAY.
  const int angle = std::abs(figure::angle_number(B, A, Y, text, 0));
  ASSERT_GT(angle, 0);
  // A term whose parts are an angle number and quantity_sine stands for the sine of that angle.
  const int sine = term(angle, quantity_sine, '~');
  const int ab = term(A, B, '~');
  int record = 0, kind = 0;
  std::string value = "untouched";
  // With nothing stored the factor has no value and the call fails, but it still reports which
  // kind of fact would supply one: trigonometric values for the sine, segment lengths for AB.
  EXPECT_FALSE(term_factor_value(sine, 0, record, kind, value));
  EXPECT_EQ(kind, facts::kind_trig_values);
  EXPECT_FALSE(term_factor_value(ab, 0, record, kind, value));
  EXPECT_EQ(kind, facts::kind_segment_lengths);

  // ∠BAY is drawn 45°.
  rules::add_trig_values({angle, "'2/2", "", "", ""}, {}, budget_store_only);
  // The sine "'2/2" is written in the code's radical notation, where "'" marks a square root.
  int after = 0;
  ASSERT_TRUE(find_trig_values_of_angle(angle, record, after));
  ASSERT_TRUE(term_factor_value(sine, 0, record, kind, value));
  EXPECT_EQ(value, "'2/2");
  // The lookup is by exact angle number, so angle + 1 has no stored values.
  EXPECT_FALSE(find_trig_values_of_angle(angle + 1, record, after));

  int pa = 0, pb = 0;
  // A stored length of 5 for AB then gives the segment factor its value.
  const int l = figure::line_of_two_points(A, B, pa, pb);
  add_segment_length({A, B, "5", pa, pb, l}, {}, budget_store_only);
  ASSERT_TRUE(term_factor_value(ab, 0, record, kind, value));
  EXPECT_EQ(value, "5");
}

TEST_F(TermShapes, ATermBuiltFromItsPartsIsJudgedInItsCanonicalForm) {
  // AB·XY is filed once here; the judgements below look for it.
  const int product = term(A, B, '*', X, Y);
  term_judgement_rec out;
  term_layer_rec key;
  // The same product named the other way round.
  EXPECT_TRUE(judge_built_term(Y, X, B, A, '*', {}, 0, 0, out, key));
  EXPECT_EQ(out.record, product);
  // No term A C·X Y is stored, so the judgement fails, but it leaves the built layer in `key`,
  // with its operator.
  EXPECT_FALSE(judge_built_term(A, C, X, Y, '*', {}, 0, 0, out, key));
  EXPECT_EQ(key.operator_char, '*');
}

}  // namespace
}  // namespace facts::testing
