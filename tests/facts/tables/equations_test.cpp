// Equations over terms and the terms themselves, on the figure of the
// segment-sum tests: A, B, C, D in this order on line 1, triangle EFG off
// it. Terms 1 to 6 are filed by the tests; term 4 has the value 3.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/fact_texts.h"
#include "arith/plain_operations.h"
#include "facts/data/aid_state.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/equation_judgement.h"
#include "facts/judgements/line_judgements.h"
#include "facts/terms/quadratic_equations.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/terms/equation_check.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/term_builder.h"
#include "facts/terms/terms.h"
#include "figure/angles.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

using facts::premise_rec;

// The fixture puts A to D on one line and joins E, F, G pairwise into a triangle. Terms 1 to 6 are
// usable, and index 0 of `terms` is left empty.
class EquationTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    A = point("A", 100, 100);
    B = point("B", 160, 100);
    C = point("C", 220, 100);
    D = point("D", 340, 100);
    E = point("E", 100, 300);
    F = point("F", 200, 300);
    G = point("G", 300, 250);
    line({A, B, C, D});
    line({E, F});
    line({F, G});
    line({E, G});
    // The count of 6 and a size of 7 keep term numbers 1-based, so term_at(6) is the last valid
    // entry.
    figure::table_counts.terms_count = 6;
    terms.resize(7);
    auto& four = term_at(4);
    // Term 4 is a known value. Judgements that meet it move 3 times its coefficient into the
    // constant and cite segment length 1 as a premise.
    four.value = "3";
    four.value_premises.premise_count = 1;
    four.value_premises.premises[0] = {facts::kind_segment_lengths, 1};
  }
  // Every test, including those that only judge, must leave the equations table's index sound.
  void TearDown() override { EXPECT_TRUE(test_support::index_is_sound(equations_table::kind.index)); }

  struct judged {
    int result = 0;
    equation_judgement_rec out;
    facts::reason_head_rec reason;
  };
  // The mode is written into `out` before the call because it changes the outcome. Mode
  // position_normal_form_only turns a found match into result 0 with mode 1.
  static judged judge(std::array<int, 4> t, std::array<std::string, 4> k, const std::string& c, int mode = 0) {
    judged j;
    j.out.mode = mode;
    j.result = judge_equation(t, k, c, j.out, j.reason);
    return j;
  }
  // Files the equation where its judgement says.
  static int file(std::array<int, 4> t, std::array<std::string, 4> k, const std::string& c) {
    judged j = judge(t, k, c);
    // The sort slots start with the judged mode in slot 0, followed by the three positions the
    // judgement found. store files the key there and returns its record number.
    std::array<int, facts::sort_slot_capacity> after{};
    after[0] = j.out.mode;
    for (int order = 1; order <= 3; ++order) after[order] = j.out.positions[order - 1];
    return store<equations_traits>(j.out.key, after);
  }

  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
};

TEST_F(EquationTest, AnEquationIsBroughtToItsNormalForm) {
  struct test_case {
    const char* what;
    std::array<int, 4> terms;
    std::array<std::string, 4> coefficients;
    std::string constant;
    std::array<int, 4> normal_terms;
    std::array<std::string, 4> normal_coefficients;
    std::string normal_constant, factor;
    std::array<premise_rec, 1> premises;
  };
  const test_case cases[] = {
      {"one term twice", {5, 5, 0, 0}, {"2", "3", "0", "0"}, "10", {5, 0, 0, 0}, {"1", "0", "0", "0"}, "2", "5", {}},
      {"slots by term number",
       {3, 1, 0, 0},
       {"1", "1", "0", "0"},
       "4",
       {1, 3, 0, 0},
       {"1", "1", "0", "0"},
       "4",
       "1",
       {}},
      {"a known term",
       {4, 6, 0, 0},
       {"2", "1", "0", "0"},
       "10",
       {6, 0, 0, 0},
       {"1", "0", "0", "0"},
       "4",
       "1",
       {premise_rec{facts::kind_segment_lengths, 1}}},
      {"a plain number", {2, 0, 0, 0}, {"1", "3", "0", "0"}, "7", {2, 0, 0, 0}, {"1", "0", "0", "0"}, "4", "1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const judged j = judge(c.terms, c.coefficients, c.constant);
    EXPECT_EQ(j.result, 0);
    EXPECT_EQ(j.out.kind, facts::kind_equations);
    EXPECT_EQ(j.out.key.term_numbers, c.normal_terms);
    EXPECT_EQ(j.out.key.coefficients, c.normal_coefficients);
    EXPECT_EQ(j.out.key.constant, c.normal_constant);
    EXPECT_EQ(j.out.key.factor, c.factor);
    // Cases with no known term expect a default premise_rec, meaning no premise was added.
    EXPECT_EQ(j.reason.premises[0], c.premises[0]);
  }
}

TEST_F(EquationTest, TermsThatCancelLeaveNothingToStore) {
  // T2 − T2 = 0 leaves no term. Result 1 with record 0 means nothing is stored and nothing
  // matches.
  const judged j = judge({2, 2, 0, 0}, {"1", "-1", "0", "0"}, "0");
  EXPECT_EQ(j.result, 1);
  EXPECT_EQ(j.out.record, 0);
}

TEST_F(EquationTest, AStoredEquationIsFoundOnItsTerms) {
  ASSERT_EQ(file({1, 2, 0, 0}, {"1", "1", "0", "0"}, "5"), 1);

  // 2·T1 + 2·T2 = 10 normalizes to the stored T1 + T2 = 5, so it is reported as record 1.
  const judged same = judge({1, 2, 0, 0}, {"2", "2", "0", "0"}, "10");
  EXPECT_EQ(same.result, 1);
  EXPECT_EQ(same.out.record, 1);

  const judged normal_form = judge({1, 2, 0, 0}, {"2", "2", "0", "0"}, "10", position_normal_form_only);
  EXPECT_EQ(normal_form.result, 0);
  EXPECT_EQ(normal_form.out.mode, 1);

  // Test-only mode judges T1 + 2·T2 = 7 without filing it and without solving it against the
  // stored equation.
  EXPECT_EQ(judge({1, 2, 0, 0}, {"1", "2", "0", "0"}, "7", position_test_only).result, 0);
  EXPECT_EQ(figure::table_counts.equations_count, 1);

  // Solved with the stored one: T2 = 2 is what the two say together.
  const judged other = judge({1, 2, 0, 0}, {"1", "2", "0", "0"}, "7");
  EXPECT_EQ(other.result, 1);
  EXPECT_EQ(other.out.record, 0);
  // What is left, T2 = 2, is no equation to keep but the value of T2.
  EXPECT_EQ(figure::table_counts.equations_count, 1);
  // The value rests on stored equation 1, because the new equation itself is never stored.
  EXPECT_EQ(term_at(2).value, "2");
  EXPECT_EQ(term_at(2).progress_mark, progress_passed_on);
  EXPECT_EQ(term_at(2).value_premises.premises[0], (premise_rec{facts::kind_equations, 1}));
}

TEST_F(EquationTest, TwoEquationsThatDifferOnlyInXSayWhatXIs) {
  ASSERT_EQ(file({1, 2, 0, 0}, {"1", "1", "0", "0"}, "5"), 1);
  // Both sides agree term by term, so x takes the stored constant 5 and is filed as a quadratic
  // equation resting on equation 1.
  EXPECT_EQ(judge({1, 2, 0, 0}, {"1", "1", "0", "0"}, "x").result, 1);
  EXPECT_EQ(figure::table_counts.equations_count, 1);
  ASSERT_EQ(figure::table_counts.quadratic_equations_count, 1);
  EXPECT_EQ(quadratic_equations_table::live(1).root1, "5");
  EXPECT_EQ(quadratic_equations_table::live(1).head.premises[0], (premise_rec{facts::kind_equations, 1}));
}

TEST_F(EquationTest, AStoredEquationOverSomeOfTheTermsReducesANewOne) {
  ASSERT_EQ(file({1, 2, 0, 0}, {"1", "1", "0", "0"}, "5"), 1);
  equation_layer_rec fresh;
  fresh.term_numbers = {1, 2, 3, 0};
  fresh.coefficients = {"2", "1", "1", "0"};
  fresh.constant = "7";
  equation_layer_rec reduced;
  facts::reason_head_rec reason;
  // 2·T1 + T2 + T3 = 7 minus the stored T1 + T2 = 5 gives T1 + T3 = 2, and the call returns −1.
  // T2's slot is zeroed in place rather than closed up.
  EXPECT_EQ(check_equation({1, 2, 0, 0}, fresh, reason, reduced), -1);
  EXPECT_EQ(reduced.term_numbers, (std::array{1, 0, 3, 0}));
  EXPECT_EQ(reduced.coefficients, (std::array<std::string, 4>{"1", "0", "1", "0"}));
  EXPECT_EQ(reduced.constant, "2");
  EXPECT_EQ(reason.premises[0], (premise_rec{facts::kind_equations, 1}));
  facts::reason_head_rec none;
  // No equation is stored over T1 and T3, so the result is 0 and `reduced` is a plain copy of
  // `fresh`.
  EXPECT_EQ(check_equation({1, 3, 0, 0}, fresh, none, reduced), 0);
  EXPECT_EQ(reduced, fresh);

  // The judgement reduces first, then judges what is left.
  const judged j = judge({3, 1, 2, 0}, {"1", "2", "1", "0"}, "7");
  EXPECT_EQ(j.result, 0);
  EXPECT_EQ(j.out.key.term_numbers, (std::array{1, 3, 0, 0}));
  EXPECT_EQ(j.out.key.coefficients, (std::array<std::string, 4>{"1", "1", "0", "0"}));
  EXPECT_EQ(j.out.key.constant, "2");
  EXPECT_EQ(j.reason.premises[0], (premise_rec{facts::kind_equations, 1}));
  // An expression asked for is left as it is.
  EXPECT_EQ(judge({1, 2, 3, 0}, {"2", "1", "1", "0"}, "").out.key.term_numbers, (std::array{1, 2, 3, 0}));
}

class EquationStoreTest : public EquationTest {
 protected:
  // The wrapper files with budget_store_only and returns only the result code. An empty reason and
  // conclusion 0 are the defaults.
  static int add(std::array<int, 4> t, std::array<std::string, 4> k, const std::string& c,
                 const facts::reason_rec& reason = {}, int conclusion = 0) {
    return add_equation({t, k, c, conclusion}, reason, budget_store_only).result;
  }
  // This builds a reason with a single premise, the given record of the equations table.
  static facts::reason_rec resting_on(int equation) {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_equations, equation, 0, 0, reason.head);
    return reason;
  }
};

TEST_F(EquationStoreTest, AnEquationIsStoredOnceInItsNormalForm) {
  // Term 1 is built from factors AB and EF and term 2 from CD. The status line below shows the
  // equation through these factors.
  term_at(1).factor1 = {A, B};
  term_at(1).factor2 = {E, F};
  term_at(1).operator_char = '*';
  term_at(2).factor1 = {C, D};
  term_at(2).operator_char = '~';
  EXPECT_EQ(add({1, 2, 0, 0}, {"1", "1", "0", "0"}, "5"), 1);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:AB*EF+CD=5");
  EXPECT_EQ(add({1, 2, 0, 0}, {"2", "2", "0", "0"}, "10"), 0);
  // An "F" among the coefficients, or as the constant, keeps the equation out of the table.
  EXPECT_EQ(add({1, 3, 0, 0}, {"F", "F", "0", "0"}, "4"), 0);
  EXPECT_EQ(add({1, 3, 0, 0}, {"1", "1", "0", "0"}, "F"), 0);
  // Under budget_nothing the same equation is not stored either.
  EXPECT_EQ(add_equation({{1, 3, 0, 0}, {"1", "1", "0", "0"}, "4"}, {}, budget_nothing).result, 0);
  EXPECT_EQ(figure::table_counts.equations_count, 1);
  const auto& stored = equations_table::live(1);
  EXPECT_EQ(stored.carried_value, "5");
  EXPECT_EQ(stored.display_factor, "1");
  EXPECT_EQ(app::equation_constant_text(1), "5");
}

TEST_F(EquationStoreTest, AShallowerReasonBringsTheFactorOfItsForm) {
  ASSERT_EQ(file({1, 2, 0, 0}, {"1", "1", "0", "0"}, "5"), 1);
  // Resting on equation 1, whose depth is 1, gives the new equation depth 2.
  ASSERT_EQ(add({3, 5, 0, 0}, {"1", "1", "0", "0"}, "2", resting_on(1)), 1);
  EXPECT_EQ(equations_table::live(2).head.depth, 2);
  // 3·T3 + 3·T5 = 6 is the same normal form with no premises. It replaces the stored reason (depth
  // 1, no premises) and brings its factor "3".
  EXPECT_EQ(add({3, 5, 0, 0}, {"3", "3", "0", "0"}, "6"), 0);
  EXPECT_EQ(figure::table_counts.equations_count, 2);
  EXPECT_EQ(equations_table::live(2).head.depth, 1);
  EXPECT_EQ(equations_table::live(2).head.premise_count, 0);
  EXPECT_EQ(equations_table::live(2).factor, "3");
}

TEST_F(EquationStoreTest, AnEquationDeeperThanFiftyIsNotStored) {
  ASSERT_EQ(file({1, 2, 0, 0}, {"1", "1", "0", "0"}, "5"), 1);
  // A premise at depth 50 would give depth 51 and is refused. A premise at depth 49 gives 50 and
  // is stored.
  for (const auto& [premise_depth, stored] : {std::pair{50, 0}, std::pair{49, 1}}) {
    equations_table::live(1).head.depth = premise_depth;
    EXPECT_EQ(add({3, 5, 0, 0}, {"1", "1", "0", "0"}, "2", resting_on(1)), stored) << premise_depth;
  }
  ASSERT_EQ(figure::table_counts.equations_count, 2);
  EXPECT_EQ(equations_table::live(2).head.depth, 50);
}

TEST_F(EquationStoreTest, AnAnsweredConclusionIsNotAnsweredAgainMoreDeeply) {
  ASSERT_EQ(file({1, 2, 0, 0}, {"1", "1", "0", "0"}, "5"), 1);
  // Equation 1 is given depth 3 and marked as the answer to conclusion 1, whose status is already
  // 1.
  equations_table::live(1).head.depth = 3;
  auto& goals = goal_registry;
  goals.conclusion_kinds[0] = facts::kind_equations;
  goals.conclusion_status[0][0] = 1;
  equations_table::kind.tail(1).conclusion_number = 1;
  // The new equation would answer conclusion 1 from a deeper premise, so it is not stored.
  EXPECT_EQ(add({3, 0, 0, 0}, {"1", "0", "0", "0"}, "2", resting_on(1), 1), 0);
  EXPECT_EQ(figure::table_counts.equations_count, 1);
}

TEST_F(EquationStoreTest, NumbersDerivedFromAnExpressionAnswerItsConclusion) {
  auto& goals = goal_registry;
  goals.conclusion_kinds[0] = facts::kind_equations;
  figure::table_counts.conclusions_count = 1;
  // An empty constant files T1 + T2 as an expression asked by conclusion 1.
  ASSERT_EQ(add({1, 2, 0, 0}, {"1", "1", "0", "0"}, "", {}, 1), 1);
  ASSERT_EQ(equations_table::kind.tail(1).conclusion_number, 1);
  // No terms with coefficients 3 and 4 are the plain numbers 3 + 4. Resting on the expression,
  // they give it the value 7, and the call returns 2.
  EXPECT_EQ(add({0, 0, 0, 0}, {"3", "4", "0", "0"}, "", resting_on(1)), 2);
  EXPECT_EQ(figure::table_counts.equations_count, 1);
  EXPECT_EQ(equations_table::live(1).constant, "7");
  EXPECT_EQ(app::equation_constant_text(1), "7");
  EXPECT_EQ(goals.conclusion_status[0][0], 1);
  EXPECT_EQ(goals.conclusion_equations[0], "7");
  // Numbers that rest on nothing, and 0 = 0, say nothing.
  EXPECT_EQ(add({0, 0, 0, 0}, {"3", "4", "0", "0"}, "5"), 0);
  EXPECT_EQ(add({0, 0, 0, 0}, {"0", "0", "0", "0"}, "0", resting_on(1)), 0);
}

// An equation over the terms of an expression whose value is asked gives
// the expression that value, or asks it over fewer terms; the unknown value
// of the expression is never taken for 0.
TEST_F(EquationStoreTest, AnEquationOverTheTermsOfAnAskedExpressionGivesItsValue) {
  auto& goals = goal_registry;
  goals.conclusion_kinds[0] = facts::kind_equations;
  figure::table_counts.conclusions_count = 1;
  ASSERT_EQ(add({1, 2, 0, 0}, {"1", "2", "0", "0"}, "", {}, 1), 1);
  // 3·T1 + 6·T2 = 21: T1 + 2·T2 is 7.
  EXPECT_EQ(add({1, 2, 0, 0}, {"3", "6", "0", "0"}, "21"), 2);
  EXPECT_EQ(figure::table_counts.equations_count, 1);
  EXPECT_EQ(equations_table::live(1).constant, "7");
  EXPECT_EQ(goals.conclusion_equations[0], "7");
  EXPECT_EQ(goals.conclusion_status[0][0], 1);

  // T1 + T2 = 5 leaves T1 + 2·T2 asked as T2 + 5.
  SetUp();
  goals.conclusion_kinds[0] = facts::kind_equations;
  figure::table_counts.conclusions_count = 1;
  ASSERT_EQ(add({1, 2, 0, 0}, {"1", "2", "0", "0"}, "", {}, 1), 1);
  // T1 + 2·T2 minus T1 + T2 = 5 leaves T2 + 5. The asked value stays unknown rather than being
  // stored as 5 or 0.
  add({1, 2, 0, 0}, {"1", "1", "0", "0"}, "5");
  EXPECT_TRUE(equations_table::live(1).constant.empty());
  ASSERT_EQ(figure::table_counts.equations_count, 2);
  const auto& rest = equations_table::live(2);
  EXPECT_EQ(rest.term_numbers, (std::array<int, 4>{2, 0, 0, 0}));
  EXPECT_TRUE(rest.constant.empty());
  EXPECT_EQ(equations_table::kind.tail(2).conclusion_number, 1);
  // Slot 0 holds T2's coefficient k and slot 1, with term number 0, holds the plain number 5k.
  // Their ratio is therefore 5.
  EXPECT_EQ(arith::divide(rest.coefficients[1], rest.coefficients[0]), "5");
}

TEST_F(EquationTest, TermsAreBuiltInOneCanonicalForm) {
  std::string factor;
  char op = term_quotient;
  // AB/AB cancels, so an empty term is returned.
  EXPECT_EQ(build_term(A, B, A, B, op, 0, 0, 0, 0, 0, 0, "1", "1", factor), term_layer_rec{});

  op = term_product;
  // `op` is passed by reference. A product without a first factor comes back as a single quantity,
  // with its points sorted to EF.
  const term_layer_rec single = build_term(0, 0, F, E, op, 0, 0, 0, 0, 0, 0, "1", "1", factor);
  EXPECT_EQ(op, term_single);
  EXPECT_EQ(single.operator_char, term_single);
  EXPECT_EQ(single.factor1, (std::array{E, F}));
  EXPECT_EQ(single.factor2, (std::array{0, 0}));

  for (char joined : {term_product, term_quotient}) {
    SCOPED_TRACE(joined);
    op = joined;
    const term_layer_rec t = build_term(A, B, B, C, op, 0, 0, 0, 0, 0, 0, "1", "1", factor);
    EXPECT_EQ(t.third, (std::array{A, C}));
    EXPECT_EQ(t.line_relation, 3);
    EXPECT_EQ(factor, "1");
  }

  op = term_sum;
  // 2·EF + 4·AB is reordered to AB first and divided by 2, giving AB·2 + EF·1 with factor "2".
  const term_layer_rec sum = build_term(E, F, A, B, op, 0, 0, 0, 0, 0, 0, "2", "4", factor);
  EXPECT_EQ(sum.factor1, (std::array{A, B}));
  EXPECT_EQ(sum.coefficients, (std::array<std::string, 2>{"2", "1"}));
  EXPECT_EQ(factor, "2");
}

// An auxiliary trial that added H (point 8) is kept when an equation
// speaks only of quantities among the older points A to G, whatever the
// numbers of the angles and triangles those quantities are.
TEST_F(EquationStoreTest, AnEquationOfOlderQuantitiesMarksTheTrialUseful) {
  std::string text;
  // Only the size of the angle number is used, so its sign plays no part.
  const auto angle = [&text](int p, int q, int r) { return std::abs(figure::angle_number(p, q, r, text, 0)); };
  const auto triangle = [](int p, int q, int r) {
    int code = 0;
    return find_or_add_triangle(p, q, r, code);
  };
  struct case_rec {
    const char* what;
    std::function<std::array<int, 2>(int h)> quantity;
    int useful;
  };
  const case_rec cases[] = {
      {"a segment of older points", [&](int) { return std::array{E, F}; }, -1},
      {"a segment to the new point", [&](int h) { return std::array{E, h}; }, 0},
      {"an angle of older points numbered after many",
       [&](int h) {
         // Angles through H are numbered first, so angle EFG gets a number above 7, the snapshot's
         // point count.
         for (const auto& [p, q, r] : {std::array{F, E, h}, std::array{G, E, h}, std::array{E, F, h},
                                      std::array{G, F, h}, std::array{E, G, h}, std::array{F, G, h},
                                      std::array{E, h, F}, std::array{F, h, G}})
           angle(p, q, r);
         const int older = angle(E, F, G);
         EXPECT_GT(older, 7);
         return std::array{older, quantity_angle};
       },
       -1},
      {"the sine of an angle at the new point", [&](int h) { return std::array{angle(E, h, F), quantity_sine}; }, 0},
      {"the area of an older triangle", [&](int) { return std::array{triangle(E, F, G), quantity_triangle_area}; },
       -1},
      {"the area of a triangle with the new point",
       [&](int h) { return std::array{triangle(E, F, h), quantity_triangle_area}; }, 0},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh figure, where H becomes point 8 and is joined to E, F and G.
    SetUp();
    const int h = point("H", 150, 400);
    line({E, h});
    line({F, h});
    line({G, h});
    term_at(1).factor1 = c.quantity(h);
    term_at(1).operator_char = term_single;
    // The snapshot at aid level 1 records 7 points, so anything involving H counts as new. The
    // result is −1 when term 1 uses only older points and 0 otherwise.
    facts::state.prover_phase = 10;
    aid_state.aid_level = 1;
    aid_state.aid_snapshots[1] = {};
    aid_state.aid_snapshots[1].points_count = 7;
    // Term 2 holds no quantity, so term 1 alone decides.
    EXPECT_EQ(add({1, 2, 0, 0}, {"1", "1", "0", "0"}, "5"), 1);
    EXPECT_EQ(aid_state.aid_snapshots[1].useful, c.useful);
    // Prover phase and aid state are global and are cleared after each case.
    facts::state.prover_phase = 0;
    aid_state = {};
  }
}

TEST_F(EquationStoreTest, NumbersInXSayWhatXIs) {
  facts::reason_rec on_a_length;
  facts::add_premise(facts::kind_segment_lengths, 1, 0, 0, on_a_length.head);
  // x − 3 with no terms is solved for x = 3, resting on segment length 1. Nothing goes into the
  // equations table and the result is 0.
  EXPECT_EQ(add({0, 0, 0, 0}, {"0", "0", "0", "0"}, "x-3", on_a_length), 0);
  EXPECT_EQ(figure::table_counts.equations_count, 0);
  ASSERT_EQ(figure::table_counts.quadratic_equations_count, 1);
  EXPECT_EQ(quadratic_equations_table::live(1).root1, "3");
  EXPECT_EQ(quadratic_equations_table::live(1).head.premises[0], (premise_rec{facts::kind_segment_lengths, 1}));
}

}  // namespace
}  // namespace facts::testing
