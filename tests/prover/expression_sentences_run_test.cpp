// Expressions typed as conditions and conclusions, stated as a pupil types
// them: a given relation is stored as the most specific fact it is, a
// relation to prove or a value to find files its goal, and a row that
// cannot be read is refused with nothing stored or filed. The roots of a
// quadratic give two segments their lengths, the one drawn longer the
// larger; an equation with two given roots is asked and answered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/data/table_counts.h"
#include "platform/ui.h"
#include "prover/fact_text.h"
#include "resources/theorem_list.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"
#include "support/theorem_choice.h"
#include "facts/terms/terms.h"

namespace {

using facts::goal_registry;

// The base fixture's reset() is called before each looped case and between the problems a test
// states one after another, so the counts and goals checked come only from the problem just
// stated.
class ExpressionSentencesRun : public test_support::HeadlessRunTest {};

// Figure Q: the quadrilateral ABCD.
const std::vector<app::point_place> quadrilateral_q{{"A", 100, 100}, {"B", 400, 100}, {"C", 250, 300}, {"D", 100, 300}};
// stated() puts this row first in every problem, so the expression rows always refer to points A,
// B, C and D that the figure already names.
const app::typed_row any_quadrilateral{-19, U"ABCD"};
// A conclusion that applies the rows before it.
const app::typed_row find_ab{35, U"AB"};

// Fact numbers run from 1 to count, so a count of zero gives an empty list; the texts come out in
// record order, which the expected strings depend on.
std::vector<std::string> texts_of(int kind, int count) {
  std::vector<std::string> texts;
  prover::fact_text_target target;
  for (int r = 1; r <= count; ++r) texts.push_back(prover::fact_text(kind, r, 0, target));
  return texts;
}

// Each text is followed by "|", so {"AB=5"} gives "AB=5|" and an empty list gives "", which is why
// a store with nothing in it shows as two spaces between its label and the next one.
std::string joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const auto& t : texts) all += t + "|";
  return all;
}

// Every stored fact, by kind, as the prover words it.
std::string stored_facts() {
  // The labels come in a fixed order, and every store is always listed, so one comparison checks
  // both where a fact went and that no other store received anything; equations appear only as a
  // count.
  const auto& n = figure::table_counts;
  return "lengths " + joined(texts_of(facts::kind_segment_lengths, n.segment_lengths_count)) + " ratios " +
         joined(texts_of(facts::kind_segment_ratios, n.segment_ratios_count)) + " equal " +
         joined(texts_of(facts::kind_equal_segments, n.equal_segments_count)) + " proportions " +
         joined(texts_of(facts::kind_proportional_segments, n.proportional_segments_count)) + " sums " +
         joined(texts_of(facts::kind_segment_sums, n.segment_sums_count)) + " relations " +
         joined(texts_of(facts::kind_segment_relations, n.segment_relations_count)) + " angles " +
         joined(texts_of(facts::kind_angle_relations, n.angle_relations_count)) + " equations " +
         std::to_string(n.equations_count);
}


// Each char32_t is narrowed to a char, which keeps the ASCII rows used here readable in failure
// messages.
std::string ascii(const std::u32string& typed) { return std::string(typed.begin(), typed.end()); }

// The rows are taken by value because the quadrilateral row is inserted at their front, so the
// first expression becomes the statement's second row.
bool stated(std::vector<app::typed_row> rows, const std::vector<app::point_place>& places = quadrilateral_q) {
  rows.insert(rows.begin(), any_quadrilateral);
  return app::state_problem(rows, places);
}

// Each case is stated fresh and the whole store text compared; the prover writes segments in its
// own order, so a typed CD shows as DC and BC as CB.
TEST_F(ExpressionSentencesRun, AGivenRelationIsStoredAsTheMostSpecificFact) {
  struct case_rec {
    std::u32string typed;
    const char* facts;
  };
  const char* none = "lengths  ratios  equal  proportions  sums  relations  angles  equations 0";
  (void)none;
  // The sorting follows the shape of the expression: "2AB=3CD" is AB = 3/2 · CD and so a ratio
  // AB/DC=3/2, "1/AB=1/CD" reduces to equal segments, two terms against a number make a sum, while
  // three terms or a coefficient make a general relation.
  const std::vector<case_rec> cases{
      {U"AB=5\r", "lengths AB=5| ratios  equal  proportions  sums  relations  angles  equations 0"},
      {U"AB=CD\r", "lengths  ratios  equal AB=DC| proportions  sums  relations  angles  equations 0"},
      {U"AB=2CD\r", "lengths  ratios AB/DC=2| equal  proportions  sums  relations  angles  equations 0"},
      {U"2AB=3CD\r", "lengths  ratios AB/DC=3/2| equal  proportions  sums  relations  angles  equations 0"},
      // AB : BC = DA : CD.
      {U"AB*CD=BC*DA\r", "lengths  ratios  equal  proportions AB*DC=CB*DA| sums  relations  angles  equations 0"},
      {U"AB/CD=BC/DA\r", "lengths  ratios  equal  proportions AB/CB=DC/DA| sums  relations  angles  equations 0"},
      {U"1/AB=1/CD\r", "lengths  ratios  equal AB=DC| proportions  sums  relations  angles  equations 0"},
      {U"AB+CD=7\r", "lengths  ratios  equal  proportions  sums AB+DC=7| relations  angles  equations 0"},
      {U"AB+BC+CD=12\r", "lengths  ratios  equal  proportions  sums  relations AB+CB+DC=12| angles  equations 0"},
      {U"2AB+BC+CD=12\r", "lengths  ratios  equal  proportions  sums  relations 2AB+CB+DC=12| angles  equations 0"},
      {U"AB+CD=2BC\r", "lengths  ratios  equal  proportions  sums  relations 2CB=AB+DC| angles  equations 0"},
      {U"AB=CD=BC\r", "lengths  ratios  equal AB=DC|CB=DC| proportions  sums  relations  angles  equations 0"},
      // Angles go to the angle store, never to the segment stores.
      {U",ABC=30\r", "lengths  ratios  equal  proportions  sums  relations  angles ∠ABC=30°| equations 0"},
      {U",ABC+,BCD=90\r", "lengths  ratios  equal  proportions  sums  relations  angles ∠ABC+∠BCD=90°| equations 0"},
      // Segments mixed with angles make a general equation.
      {U"AB+,ABC=5\r", "lengths  ratios  equal  proportions  sums  relations  angles  equations 1"},
  };
  for (const case_rec& c : cases) {
    reset();
    // find_ab supplies a conclusion, so the problem is complete apart from the expression under
    // test.
    ASSERT_TRUE(stated({{-49, c.typed}, find_ab})) << ascii(c.typed);
    EXPECT_EQ(stored_facts(), c.facts) << ascii(c.typed);
  }
}

TEST_F(ExpressionSentencesRun, ReciprocalsAreClearedIntoAnEquationOfRatios) {
  // Multiplying 1/AB+1/CD=1/BC through by BC gives BC/AB + BC/CD = 1, so exactly two ratio terms
  // are expected, each with BC in it.
  ASSERT_TRUE(stated({{-49, U"1/AB+1/CD=1/BC\r"}, find_ab}));
  ASSERT_EQ(figure::table_counts.equations_count, 1);
  const auto& equation = facts::equations_table::live(1);
  // BC/AB + BC/CD − 1 = 0: two ratios over BC, the constant 1.
  int ratios = 0;
  // The equation has four term slots, and a term number of 0 marks an unused slot, which is
  // skipped rather than counted.
  for (int i = 0; i < 4; ++i) {
    const int t = equation.term_numbers[i];
    if (t == 0) continue;
    const auto& term = facts::term_at(t);
    EXPECT_EQ(term.operator_char, '/');
    // The pair is checked in both orders because a segment may be stored with its ends either way
    // round.
    const std::array<int, 2> bc{2, 3}, cb{3, 2};
    EXPECT_TRUE(term.factor1 == bc || term.factor1 == cb || term.factor2 == bc || term.factor2 == cb);
    ++ratios;
  }
  EXPECT_EQ(ratios, 2);
  // The constant holds the 1 that remains after the reciprocals are cleared.
  EXPECT_FALSE(equation.constant.empty());
}

TEST_F(ExpressionSentencesRun, ASineTypedWithItsValueIsStoredForItsAngle) {
  // ∠ABC of Q has the sine 4/5.
  ASSERT_TRUE(stated({{-49, U"$ABC=4/5\r"}, find_ab}));
  ASSERT_EQ(figure::table_counts.trig_values_count, 1);
  EXPECT_EQ(facts::trig_values_table::live(1).sine, "4/5");
}

TEST_F(ExpressionSentencesRun, AGivenLengthAnswersTheLengthAsked) {
  ASSERT_TRUE(stated({{-49, U"AB=5\r"}, find_ab}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  const app::proof_row* row = goal_row(solved);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->text.find("AB=5"), std::string::npos) << row->text;
  const std::string status = platform::status_text(1);
  // rfind with position 0 tests only for a prefix: the status must start with the completion
  // message.
  EXPECT_EQ(status.rfind("推理完成，共推出", 0), 0u) << status;
  EXPECT_NE(status.find("条信息。"), std::string::npos) << status;
}

TEST_F(ExpressionSentencesRun, EqualSidesTypedAsAnExpressionGiveEqualBaseAngles) {
  const std::vector<app::point_place> triangle{{"A", 200, 100}, {"B", 120, 260}, {"C", 280, 260}};
  // The triangle row comes first, so AB=AC is statement row 2, which the proof row must cite as
  // "(2)".
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-49, U"AB=AC\r"}, {30, U"ABCACB"}}, triangle));
  // The choice object stays alive to the end of the test, so the theorem selection it sets holds
  // while solve runs.
  test_support::theorem_choice only_base_angles{{resources::rule_isosceles_base_angles, true}};
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  const app::proof_row* row = goal_row(solved);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->rule, resources::rule_isosceles_base_angles);
  EXPECT_EQ(solved.conclusion_status[0] > 0, true);
  // The proved row rests on the given equal sides, the statement's row 2.
  EXPECT_NE(row->text.find("∠CBA=∠ACB"), std::string::npos) << row->text;
  EXPECT_NE(row->text.find("(2)"), std::string::npos) << row->text;
}

TEST_F(ExpressionSentencesRun, ARatioToProveIsReachedByTheGivenRatio) {
  // The goal's kind is recorded when the problem is stated, before any solving.
  ASSERT_TRUE(stated({{-49, U"AB=2CD\r"}, {38, U"AB/CD=2\r"}}));
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_segment_ratios);
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_GT(solved.conclusion_status[0], 0);
}

// A given equation over the terms of the expression a conclusion names,
// with its coefficients in proportion, is what reaches the conclusion.
TEST_F(ExpressionSentencesRun, AnEquationOverTheConclusionsTermsReachesIt) {
  struct case_rec {
    app::typed_row given;
    app::typed_row conclusion;
    const char* value;
  };
  // The coefficients may be scaled on either side: a given doubled to 40 still gives 20 for the
  // plain sum, asking 3·(…) gives 3·20 = 60, and proving 2·(…)=40 records 40 as the goal's value.
  const std::vector<case_rec> cases{
      {{-49, U"AB*CD+BC*DA=20\r"}, {50, U"AB*CD+BC*DA\r"}, "20"},
      {{-49, U"2AB*CD+2BC*DA=40\r"}, {50, U"AB*CD+BC*DA\r"}, "20"},
      {{-49, U"AB*CD+BC*DA=20\r"}, {50, U"3AB*CD+3BC*DA\r"}, "60"},
      {{-49, U"AB*CD+BC*DA=20\r"}, {38, U"2AB*CD+2BC*DA=40\r"}, "40"},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(ascii(c.given.letters) + " " + ascii(c.conclusion.letters));
    reset();
    ASSERT_TRUE(stated({c.given, c.conclusion}));
    ASSERT_EQ(goal_registry.conclusion_kinds[0], facts::kind_equations);
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2);
    EXPECT_GT(solved.conclusion_status[0], 0);
    // conclusion_equations[0] holds the value reached for the goal, which a value-asking row
    // leaves empty at statement time.
    EXPECT_EQ(goal_registry.conclusion_equations[0], c.value);
  }
}

TEST_F(ExpressionSentencesRun, GoalsAreFiledOnePerEqualsSign) {
  // AB=BC=CD has two equals signs and so files two goals, each an equality of segments.
  ASSERT_TRUE(stated({{38, U"AB=BC=CD\r"}}));
  EXPECT_EQ(figure::table_counts.conclusions_count, 2);
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_equal_segments);
  EXPECT_EQ(goal_registry.conclusion_kinds[1], facts::kind_equal_segments);

  reset();
  ASSERT_TRUE(stated({{50, U"AB\r"}}));
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_segment_lengths);
  // A length asked for starts with an empty value, filled in only when the prover finds it.
  EXPECT_EQ(goal_registry.conclusion_segment_lengths[0][facts::goal_normal_layer].value, "");

  reset();
  ASSERT_TRUE(stated({{50, U"AB+CD\r"}}));
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_equations);
  EXPECT_EQ(goal_registry.conclusion_equations[0], "");
  ASSERT_EQ(figure::table_counts.equations_count, 1);
  // The equation stored for AB+CD is linked back to conclusion 1 through conclusion_number, with
  // no constant because no value was typed.
  EXPECT_EQ(facts::equations_table::kind.tail(1).conclusion_number, 1);
  EXPECT_TRUE(facts::equations_table::live(1).constant.empty());
  EXPECT_EQ(facts::state.equation_add_option, 3);

  reset();
  ASSERT_TRUE(stated({{38, U",ABC=,BCD\r"}}));
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_angle_relations);
  EXPECT_EQ(goal_registry.conclusion_angle_relations[0][facts::goal_stated_layer].value, "0");
  // An equality of two angles must leave the segment stores untouched.
  EXPECT_EQ(figure::table_counts.segment_ratios_count + figure::table_counts.equal_segments_count, 0);

  // The sum of two angles asked for.
  reset();
  ASSERT_TRUE(stated({{50, U",ABC+,BCD\r"}}));
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_angle_relations);
  EXPECT_EQ(goal_registry.conclusion_angle_relations[0][facts::goal_stated_layer].value, "");

  reset();
  ASSERT_TRUE(stated({{38, U"AB+CD=7\r"}}));
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_segment_sums);
  EXPECT_EQ(goal_registry.conclusion_segment_sums[0][facts::goal_normal_layer].value, "7");
}

TEST_F(ExpressionSentencesRun, ARowThatCannotBeReadIsRefused) {
  // Each of these rows must be refused: a bare segment, five terms, points E and F not in the
  // figure, a cube, an empty right side, lowercase letters and a ratio of squares to prove.
  for (const app::typed_row refused : std::vector<app::typed_row>{{-49, U"AB\r"},
                                                                  {-49, U"AB+BC+CD+DA+AC=1\r"},
                                                                  {-49, U"AB=EF\r"},
                                                                  {-49, U"AB^3=8\r"},
                                                                  {-49, U"AB=\r"},
                                                                  {-49, U"ab=5\r"},
                                                                  {38, U"AB^2/CD^2=4\r"}}) {
    reset();
    EXPECT_FALSE(stated({refused, find_ab})) << ascii(refused.letters);
    // The refusal message and the empty goal and fact counts must appear together, so a refused
    // row never leaves a partial statement behind.
    EXPECT_EQ(statement::statement_data.clash_message, "输入的表达式无法识别，请改正后再按回车键。");
    EXPECT_EQ(figure::table_counts.conclusions_count, 0);
    EXPECT_EQ(figure::table_counts.segment_lengths_count + figure::table_counts.equations_count +
                  figure::table_counts.segment_relations_count,
              0);
  }
}

// Kind 22: the roots AB and CD of a·x² + b·x + c = 0.
app::typed_row roots_of(const std::u32string& coefficients) { return {22, U"AB\rCD\r" + coefficients}; }

// The match is on the prefix "AB=" and the three characters are cut off, so "AB=3" gives "3"; the
// slice assumes a two-letter segment name, and "" is returned when no such length is stored.
std::string length_of(const char* segment) {
  for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
    const std::string text = prover::fact_text(facts::kind_segment_lengths, r, 0, {});
    if (text.rfind(std::string(segment) + "=", 0) == 0) return text.substr(3);
  }
  return "";
}

// x² − 5x + 6 has roots 3 and 2; in Q, AB is 300 long and DC 150, so AB takes 3; with AB 100 and
// DC 300 AB takes 2; with both 200 AB again takes 2, so a tie gives AB the smaller root.
TEST_F(ExpressionSentencesRun, TheLongerSegmentTakesTheLargerRoot) {
  struct case_rec {
    std::vector<app::point_place> places;
    const char* ab;
    const char* cd;
  };
  const std::vector<case_rec> cases{
      {quadrilateral_q, "3", "2"},
      {{{"A", 100, 100}, {"B", 200, 100}, {"C", 400, 300}, {"D", 100, 300}}, "2", "3"},
      {{{"A", 100, 100}, {"B", 300, 100}, {"C", 300, 300}, {"D", 100, 300}}, "2", "3"},
  };
  for (const case_rec& c : cases) {
    reset();
    ASSERT_TRUE(stated({roots_of(U"1\r-5\r6\r"), find_ab}, c.places));
    EXPECT_EQ(length_of("AB"), c.ab);
    EXPECT_EQ(length_of("DC"), c.cd);
    // Every length stored from the roots must cite Vieta's rule as its reason.
    for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r)
      EXPECT_EQ(facts::segment_lengths_table::live(r).head.rule, resources::rule_vieta);
  }
  // AB : CD = 3 : 2 as drawn, so that the lengths hold in the figure.
  reset();
  ASSERT_TRUE(stated({roots_of(U"1\r-5\r6\r"), find_ab},
                     {{"A", 100, 100}, {"B", 400, 100}, {"C", 300, 300}, {"D", 100, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  ASSERT_NE(goal_row(solved), nullptr);
  EXPECT_NE(goal_row(solved)->text.find("AB=3"), std::string::npos) << goal_row(solved)->text;
}

TEST_F(ExpressionSentencesRun, RootsThatCannotBeLengthsStoreNothingAndTheRunSaysSo) {
  // No real roots; a negative root.
  for (const std::u32string coefficients : {U"1\r1\r1\r", U"1\r1\r-6\r"}) {
    reset();
    ASSERT_TRUE(stated({roots_of(coefficients), find_ab}));
    EXPECT_EQ(figure::table_counts.segment_lengths_count, 0) << ascii(coefficients);
    const app::solve_outcome solved = app::solve_stated_problem();
    // Nothing is stored at statement time; the solve run then reports a contradiction as its
    // diagnosis.
    EXPECT_EQ(solved.diagnosis, facts::diagnosis_contradiction) << ascii(coefficients);
  }
  reset();
  // This row leaves no lengths stored and sets no diagnosis when it is stated.
  ASSERT_TRUE(stated({{22, U"2\r3\r1\r-5\r6\r"}, find_ab}));
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 0);
  EXPECT_EQ(facts::state.diagnosis, 0);
}

TEST_F(ExpressionSentencesRun, RootsWithAnUnknownAreStoredAsTheyComeOut) {
  // x² − k·x + 6 = 0: the root with the root sign added goes to AB, drawn
  // longer.
  ASSERT_TRUE(stated({roots_of(U"1\r-k\r6\r"), find_ab}));
  // The roots are (k ± √(k² − 24))/2; the one with +√ is the larger, so it goes to AB, which is
  // drawn longer, and both are kept in that unsimplified form.
  EXPECT_EQ(length_of("AB"), "(√(-24+kk)+k)/2");
  EXPECT_EQ(length_of("DC"), "(-√(-24+kk)+k)/2");
}

TEST_F(ExpressionSentencesRun, TheEquationWithTwoGivenRootsIsAnswered) {
  // Roots 2 and 3 have sum 5 and product 6, so the answer is x² − 5x + 6.
  ASSERT_TRUE(stated({{67, U"2;3\r"}}));
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_quadratic_equations);
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  const app::proof_row* row = goal_row(solved);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->text.find("x^2-5x+6"), std::string::npos) << row->text;
}

TEST_F(ExpressionSentencesRun, TheEquationOfTwoKnownLengthsIsAnswered) {
  const std::vector<app::point_place> three_to_two{{"A", 100, 100}, {"B", 400, 100}, {"C", 300, 300}, {"D", 100, 300}};
  // The lengths given as 3 and 2 are drawn as 300 and 200, and they lead to the same equation as
  // the roots typed directly.
  ASSERT_TRUE(stated({{-49, U"AB=3\r"}, {-49, U"CD=2\r"}, {67, U"AB;CD\r"}}, three_to_two));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  const app::proof_row* row = goal_row(solved);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->text.find("x^2-5x+6"), std::string::npos) << row->text;
}

}  // namespace
