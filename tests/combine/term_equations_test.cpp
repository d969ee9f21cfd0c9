// Term values and forms put into the equations over them, equations
// eliminating a shared term, and segment relations and lengths rewriting
// the terms over their segments.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <string>

#include "arith/plain_operations.h"
#include "combine/equation_elimination.h"
#include "combine/segment_lengths_in_terms.h"
#include "combine/term_rewriting.h"
#include "combine/term_substitution.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/equation_engine_fixture.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "prover/main_loop.h"
#include "rules/product_of_sides.h"
#include "facts/data/area_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/rule_selection.h"
#include "facts/stores/angle_relation_store.h"
#include "figure/angles.h"
#include "figure/data/tables.h"

namespace facts::testing {
namespace {

using combine::replace_by_value;

// Extends the equation-engine fixture with two three-point lines. Its helpers file equations
// directly, give terms values on a stated premise, and read back the reasons of derived lengths.
class TermEquationsTest : public EquationEngineTest {
 protected:
  void SetUp() override {
    EquationEngineTest::SetUp();
    // P, M, Q and K, L, N in this order on two more lines; LN is drawn
    // longer than KL.
    P = point("P", 100, 500);
    M = point("M", 300, 500);
    Q = point("Q", 500, 500);
    line({P, M, Q});
    // At x = 100, 200 and 400, KL = 100 and LN = 200 pixels.
    K = point("K", 100, 560);
    L = point("L", 200, 560);
    N = point("N", 400, 560);
    line({K, L, N});
  }
  // Files the equation as stated, in its place in every sort order,
  // without the judgement (which would put in what is known).
  static int file(const std::array<int, 4>& terms, const std::array<std::string, 4>& k, const std::string& constant,
                  int conclusion = 0) {
    equation_layer_rec layer;
    layer.term_numbers = terms;
    layer.coefficients = k;
    layer.constant = constant;
    // The factor is fixed at 1, so coefficients and constant are stored exactly as given.
    layer.factor = "1";
    std::array<int, facts::sort_slot_capacity> after{};
    // With give_position, find writes the insertion position for each of the four sort orders,
    // keeping every order sorted.
    for (int order = 0; order < 4; ++order) equations_table::find(layer, order, after[order], give_position);
    const int record = store<equations_traits>(layer, after);
    // A nonzero conclusion number marks the equation as an asked expression; the default is 0.
    equations_table::kind.tail(record).conclusion_number = conclusion;
    return record;
  }
  // Term t takes `value` on the premise of the given length `premise`.
  static void valued(int t, const std::string& value, int premise) {
    // Value and premises are reset first, so calling valued twice, as the area test does, leaves
    // one premise, not two.
    term_at(t).value = value;
    term_at(t).value_premises = {};
    facts::add_premise(facts::kind_segment_lengths, premise, 0, 0, term_at(t).value_premises);
  }
  static facts::reason_head_rec reason_of_length(int p, int q) {
    std::string value;
    const int record = known_segment_length(p, q, value);
    return segment_lengths_table::live(record).head;
  }
  static bool has_premise(const facts::reason_head_rec& head, int kind, int record) {
    // Linear search over the premises in the head.
    for (int i = 0; i < head.premise_count; ++i)
      if (head.premises[i].kind == kind && head.premises[i].record == record) return true;
    return false;
  }
  static void ask_one_value() {
    // Declares one asked conclusion of equation kind; an equation filed with conclusion number 1
    // is the one that answers it.
    goal_registry.conclusion_kinds[0] = facts::kind_equations;
    figure::table_counts.conclusions_count = 1;
  }
  int P = 0, M = 0, Q = 0, K = 0, L = 0, N = 0;
};

TEST_F(TermEquationsTest, AKnownProductLeavesTheRestOfTheEquation) {
  const int product = term(A, B, term_product, C, D), ef = term(E, F, term_single);
  // 2·(AB·CD) + EF = 10. With AB·CD = 3 this leaves EF = 10 − 6 = 4.
  const int e = file({product, ef, 0, 0}, {"2", "1", "0", "0"}, "10");
  const int given = given_length(G, H, "1");
  valued(product, "3", given);
  // At most one fact comes out of the substitution.
  EXPECT_LE(combine::substitute_term_value_into_equation(product, replace_by_value, e, 0, 0), 1);
  // 1·EF = 4 reached the store, which keeps it as the length.
  EXPECT_EQ(length(E, F), "4");
  EXPECT_TRUE(has_premise(reason_of_length(E, F), facts::kind_equations, e));
  EXPECT_TRUE(has_premise(reason_of_length(E, F), facts::kind_segment_lengths, given));
  // What it gave went to the lengths, not to another equation: it stays a
  // partner of the equations.
  EXPECT_EQ(equations_table::kind.tail(e).status & facts::status_consumed, 0);
}

TEST_F(TermEquationsTest, TwoEqualProductsAreAProportionOnlyWithOppositeCoefficients) {
  // The equation reads T + k·(GH·AB) = 0. With T = CD·EF, k = −1 gives CD·EF = GH·AB, a
  // proportion; k = −2 gives none.
  for (const char* k : {"-1", "-2"}) {
    SCOPED_TRACE(k);
    // Tables are reset and SetUp rerun so each coefficient starts from an empty problem.
    figure::reset_for_new_problem();
    SetUp();
    const int t = term(A, C, term_single);
    const int cd_ef = term(C, D, term_product, E, F), gh_ab = term(G, H, term_product, A, B);
    file({t, gh_ab, 0, 0}, {"1", k, "0", "0"}, "0");
    const int proportions = figure::table_counts.proportional_segments_count;
    const int equations = figure::table_counts.equations_count;
    // T = 1·(CD·EF), put into the equation as it is recorded.
    ASSERT_GE(combine_new_term({term_at(cd_ef), "1", "", 0, t}, {}).record, 1);
    if (std::string(k) == "-1") {
      ASSERT_EQ(figure::table_counts.proportional_segments_count, proportions + 1);
      // CD / GH = AB / EF, in the store's normal form.
      const auto& ends = proportional_segments_table::live(proportions + 1).ends;
      // Comparing unordered segments makes the check indifferent to how the normal form orders the
      // ends and the four segments.
      std::set<std::set<int>> segments;
      for (int i = 0; i < 4; ++i) segments.insert({ends[2 * i], ends[2 * i + 1]});
      EXPECT_EQ(segments, (std::set<std::set<int>>{{C, D}, {G, H}, {A, B}, {E, F}}));
    } else {
      // With k = −2 neither a proportion nor a new equation is filed.
      EXPECT_EQ(figure::table_counts.proportional_segments_count, proportions);
      EXPECT_EQ(figure::table_counts.equations_count, equations);
    }
  }
}

TEST_F(TermEquationsTest, AnAskedExpressionWithNoTermLeftTakesItsValueAndAnswers) {
  ask_one_value();
  const int ab = term(A, B, term_single);
  // 2·AB = ?, with an empty constant and conclusion number 1: an asked expression.
  const int e = file({ab, 0, 0, 0}, {"2", "0", "0", "0"}, "", 1);
  valued(ab, "3", given_length(A, B, "3"));
  // After substituting AB = 3 the constant becomes 2 · 3 = 6 and the equation answers conclusion
  // 0.
  EXPECT_EQ(combine::substitute_term_into_equations(ab, replace_by_value), 2);
  EXPECT_EQ(equations_table::live(e).constant, "6");
  EXPECT_EQ(goal_registry.conclusion_status[0][0], e);
}

TEST_F(TermEquationsTest, AFormIsMergedWithItsLikeTermAndAFiveTermRewriteStoresNothing) {
  const int t = term(A, B, term_single), u = term(C, D, term_single);
  // 3·AB + CD = 14.
  const int e = file({t, u, 0, 0}, {"3", "1", "0", "0"}, "14");
  ASSERT_GE(combine_new_term({term_at(u), "2", "", 0, t}, {}).record, 1);  // T = 2·U
  // 7·U = 14.
  EXPECT_EQ(length(C, D), "2");
  EXPECT_TRUE(has_premise(reason_of_length(C, D), facts::kind_equations, e));

  const int w = term(E, F, term_single), x = term(G, H, term_single), y = term(A, C, term_single);
  const int s = term(K, L, term_single);
  // W + X + Y + S = 9 already fills all four term slots.
  const int four = file({w, x, y, s}, {"1", "1", "1", "1"}, "9");
  const int equations = figure::table_counts.equations_count;
  const int lengths = figure::table_counts.segment_lengths_count;
  // W = 1·(PM) + 1·(MQ) with both new: five terms.
  const int pm = term(P, M, term_single), mq = term(M, Q, term_single);
  // The form is pushed by hand rather than found, so only this substitution meets it.
  term_at(w).alternatives.push_back({{}, pm, mq, "1", "1"});
  EXPECT_EQ(combine::substitute_term_value_into_equation(w, 1, four, 0, 0), 0);
  // Nothing is stored: neither a new equation nor a length.
  EXPECT_EQ(figure::table_counts.equations_count, equations);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, lengths);
}

TEST_F(TermEquationsTest, TwoKnownEquationsLoseTheirSharedTermAndAreBothConsumed) {
  const int x = term(A, B, term_single), y = term(C, D, term_single);
  // x − y = 2 and 2x + y = 7. Doubling the first and subtracting the second removes x.
  const int older = file({x, y, 0, 0}, {"1", "-1", "0", "0"}, "2");
  const int fresh = file({x, y, 0, 0}, {"2", "1", "0", "0"}, "7");
  // The combination is started from the newer equation, which is paired with the older one.
  ASSERT_GT(fresh, older);
  combine::combine_equation(fresh, 0);
  // −3·y = −3.
  EXPECT_EQ(length(C, D), "1");
  EXPECT_TRUE(has_premise(reason_of_length(C, D), facts::kind_equations, older));
  EXPECT_TRUE(has_premise(reason_of_length(C, D), facts::kind_equations, fresh));
  // Both equations used in the elimination are marked consumed.
  for (int e : {older, fresh})
    EXPECT_EQ(equations_table::kind.tail(e).status & facts::status_consumed, facts::status_consumed) << e;
}

TEST_F(TermEquationsTest, DeepEquationsAreCombinedWhenAPassAddsNothing) {
  const int x = term(A, B, term_single), y = term(C, D, term_single);
  const int u = term(E, F, term_single), v = term(G, H, term_single);
  // Already settled: x − y = 2 with 2x + y = 7 gives y = 1, and u − v = 1 with 2u + v = 5 gives v
  // = 1.
  file({x, y, 0, 0}, {"1", "-1", "0", "0"}, "2");
  file({u, v, 0, 0}, {"1", "-1", "0", "0"}, "1");
  // Both combined already by their store; one deep enough for the pass.
  const int deep = file({x, y, 0, 0}, {"2", "1", "0", "0"}, "7");
  const int shallow = file({u, v, 0, 0}, {"2", "1", "0", "0"}, "5");
  for (const auto& [e, depth] : {std::pair{deep, 5}, std::pair{shallow, 4}}) {
    // Both are marked as already processed. Only their depths differ, 5 against 4, so the final
    // pass takes up just the deep one.
    equations_table::live(e).head.depth = depth;
    equations_table::kind.tail(e).status = facts::status_rules_applied | facts::status_combined;
  }
  EXPECT_LE(prover::final_theorem_pass(1), 1);
  EXPECT_EQ(length(C, D), "1");
  // The shallow pair is not combined, so GH stays unknown.
  EXPECT_EQ(length(G, H), "");
  // Each equation is handed over once.
  const int count = figure::table_counts.reported_facts_count;
  // A second pass reports nothing further.
  prover::final_theorem_pass(1);
  EXPECT_EQ(figure::table_counts.reported_facts_count, count);
}

TEST_F(TermEquationsTest, EquationsArePairedOnlyWithOlderOnesWithAConstantAndAtMostFourTermsLeft) {
  const auto single = [](int p, int q) { return term(p, q, term_single); };
  const int x = single(A, B), y = single(C, D), z = single(E, F);
  const int u = single(G, H), v = single(A, C);
  const int w = single(P, M), a = single(M, Q), b = single(K, L), c = single(L, N), d = single(K, N), e = single(P, Q);
  // Two asked expressions.
  file({x, y, 0, 0}, {"1", "1", "0", "0"}, "");
  // Equations with an empty constant are asked expressions and are not paired.
  const int open = file({x, z, 0, 0}, {"1", "1", "0", "0"}, "");
  // A known equation and a newer one.
  const int known = file({u, v, 0, 0}, {"1", "1", "0", "0"}, "5");
  file({u, v, 0, 0}, {"1", "-1", "0", "0"}, "1");
  // Five terms left: a, b against c, d, e.
  file({w, a, b, 0}, {"1", "1", "1", "0"}, "5");
  // Removing w against w + a + b = 5 would leave a, b, c, d and e: five terms, more than the four
  // slots.
  const int five = file({w, c, d, e}, {"1", "1", "1", "1"}, "7");
  const int count = figure::table_counts.equations_count;
  for (int equation : {open, known, five}) {
    EXPECT_EQ(combine::combine_equation(equation, 0), 0) << equation;
    EXPECT_EQ(figure::table_counts.equations_count, count);
  }
  // No length, sum or relation was derived from any of the three.
  EXPECT_EQ(figure::table_counts.segment_lengths_count + figure::table_counts.segment_sums_count +
                figure::table_counts.segment_relations_count,
            0);
}

TEST_F(TermEquationsTest, AnEqualSegmentCarriesASquaresValueOrAProductsForm) {
  const int square = term(A, B, term_product, A, B);
  const int given = given_length(G, H, "1");
  // AB² = 9, so with AB = CD, CD = 3 on the square's premise.
  valued(square, "9", given);
  const int product = term(A, B, term_product, E, F);
  const int equal = add_equal_segments({A, B, C, D}, {}, budget_store_only).record;
  ASSERT_GT(equal, 0);
  combine::combine_equal_segments_with_terms(equal, 0);
  EXPECT_EQ(length(C, D), "3");
  EXPECT_TRUE(has_premise(reason_of_length(C, D), facts::kind_equal_segments, equal));
  EXPECT_TRUE(has_premise(reason_of_length(C, D), facts::kind_segment_lengths, given));
  // AB·EF = 1·(CD·EF).
  const int cd_ef = term(C, D, term_product, E, F);
  // The product gets exactly one form, AB·EF = 1·(CD·EF).
  ASSERT_EQ(term_at(product).alternatives.size(), 1u);
  EXPECT_EQ(term_at(product).alternatives[0].other_term, cd_ef);
  EXPECT_EQ(term_at(product).alternatives[0].factor, "1");
}

TEST_F(TermEquationsTest, AMidpointGivesTheRatioOfTheHalvesItsValue) {
  add_midpoint({P, M, Q}, {}, budget_store_only);
  // PM : MQ = 1 because M is the filed midpoint of PQ.
  const int halves = term(P, M, term_quotient, M, Q);
  // The term met the midpoint when it was filed.
  EXPECT_EQ(term_at(halves).value, "1");
}

TEST_F(TermEquationsTest, AKnownFactorGivesAValuedProductsOtherFactorOnce) {
  const int product = term(A, B, term_product, C, D);
  // AB·CD = 12, so AB = 3 gives CD = 12 / 3 = 4.
  valued(product, "12", given_length(G, H, "1"));
  const int ab = given_length(A, B, "3");
  combine::combine_segment_length_with_terms(ab, 0);
  EXPECT_EQ(length(C, D), "4");
  // A resolved mark of −1 is what keeps the product from being resolved again.
  EXPECT_EQ(term_at(product).resolved, -1);
  const int lengths = figure::table_counts.segment_lengths_count;
  std::string value;
  const int cd = known_segment_length(C, D, value);
  // Putting CD's length back into the product gives nothing and files no length.
  EXPECT_EQ(combine::substitute_segment_lengths_into_term(cd, product, 1, 0), 0);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, lengths);
}

TEST_F(TermEquationsTest, AValuedProductOfAdjoiningPiecesOfAKnownWholeIsAQuadraticInOnePiece) {
  // KL·LN = 2 with KN = 3. Since LN = 3 − KL, this is KL·(3 − KL) = 2, with roots 1 and 2.
  const int product = term(K, L, term_product, L, N);
  valued(product, "2", given_length(G, H, "1"));
  const int whole = given_length(K, N, "3");
  const int equations = figure::table_counts.equations_count;
  combine::combine_segment_length_with_terms(whole, 0);
  ASSERT_EQ(figure::table_counts.equations_count, equations + 1);
  const equation_layer_rec& e = equations_table::live(figure::table_counts.equations_count);
  // −KL² + 3·KL = 2, the square and the single quantity of KL.
  const int square = term(K, L, term_product, K, L), single = term(K, L, term_single);
  std::array<std::pair<int, std::string>, 2> found{};
  // Only the first two slots are read, and coefficient_of returns "none" for a term not among
  // them.
  for (int i = 0; i < 2; ++i) found[i] = {e.term_numbers[i], e.coefficients[i]};
  const auto coefficient_of = [&](int t) {
    for (const auto& [number, k] : found)
      if (number == t) return k;
    return std::string("none");
  };
  const std::string a = coefficient_of(square), b = coefficient_of(single);
  // Kept divided by a common factor: read against the square's coefficient.
  EXPECT_EQ(arith::divide(b, a), "-3");
  EXPECT_EQ(arith::divide(e.constant, a), "-2");
  // LN is drawn longer than KL: KL takes the smaller root.
  EXPECT_EQ(term_at(single).lengths_substituted, -1);
  // The mark chooses a root and nothing more: KL's length, once known, is
  // still put into its term.
  EXPECT_EQ(term_at(single).resolved, 0);
  // Given KL = 1, the smaller root, the single term takes the value 1.
  combine::combine_segment_length_with_terms(given_length(K, L, "1"), 0);
  EXPECT_EQ(term_at(single).value, "1");
}

TEST_F(TermEquationsTest, ASingleSegmentIsSplitAtAPointOfKnownDistance) {
  // KL = 2 with K, L and N on one line in that order, so KN = 1·LN + 2.
  const int kl = given_length(K, L, "2");
  const int kn = term(K, N, term_single);
  const int ln = term(L, N, term_single);
  ASSERT_EQ(term_at(kn).alternatives.size(), 1u);
  const term_alternative_rec& a = term_at(kn).alternatives[0];
  EXPECT_EQ(a.other_term, ln);
  EXPECT_EQ(a.second_term, 0);
  EXPECT_EQ(a.factor, "1");
  EXPECT_EQ(a.second_factor, "2");
  EXPECT_TRUE(has_premise(a.premises, facts::kind_segment_lengths, kl));
  // A segment that the known one does not cut keeps no such form.
  EXPECT_TRUE(term_at(term(P, Q, term_single)).alternatives.empty());
}

TEST_F(TermEquationsTest, AValuedProductOfTwoSidesGivesTheAreaByTheSineOfTheAngleBetween) {
  // AB ⊥ AC at A: the area of ABC is half of AB·AC.
  line({B, C});
  // Angle BAC is 90, so the sine is 1 and the area is ½ · AB·AC.
  const int angle = figure::positive_angle_number(B, A, C);
  ASSERT_GT(angle, 0);
  add_angle_value(angle, "90", {}, budget_store_only);
  const int right = figure::angle_at(angle).value_relation;
  const int product = term(A, B, term_product, A, C);
  const int given = given_length(G, H, "1");
  int code = 0;
  const int triangle = find_or_add_triangle(A, B, C, code);
  ASSERT_GT(triangle, 0);
  struct case_rec {
    bool rule;
    std::string area;
  };
  // Without the area rule no area is set; with it, ½ · 8 · 1 = 4.
  for (const case_rec& c : {case_rec{false, ""}, case_rec{true, "4"}}) {
    // only_rules allows just the listed rules; an empty list allows none.
    only_rules chosen(c.rule ? std::vector<int>{resources::rule_area_by_sine} : std::vector<int>{});
    // The value is set again on each pass so the second pass sees the product valued afresh.
    valued(product, "8", given);
    rules::apply_area_formula_to_product(product);
    EXPECT_EQ(triangles_table::live(triangle).area, c.area) << c.rule;
  }
  const int area = triangles_table::live(triangle).area_record;
  ASSERT_GT(area, 0);
  // The area cites both the length that valued the product and the right-angle relation.
  EXPECT_TRUE(has_premise(areas_table::live(area).head, facts::kind_segment_lengths, given));
  EXPECT_TRUE(has_premise(areas_table::live(area).head, facts::kind_angle_relations, right));
}

}  // namespace
}  // namespace facts::testing
