// A computation problem whose asked length the prover cannot reach: the
// auxiliary search sets the length to the unknown x, and that stays after
// the search fails; a length carried from it over an equality carries x,
// and an equation in x that the search reaches answers it.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/terms/quadratic_equations.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class AskedUnknownRun : public test_support::HeadlessRunTest {};

TEST_F(AskedUnknownRun, AnUnreachedLengthIsSetToXOnceAndKeptAfterTheSearch) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-6, U"BC10\r"}, {35, U"AB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.conclusion_status[0], 0);
  const auto& texts = facts::auxiliary_element_data.auxiliary_element_texts;
  int unknowns = 0;
  for (int e = 1; e <= figure::table_counts.auxiliary_elements_count; ++e)
    unknowns += texts[e].text.rfind("设直线", 0) == 0;
  EXPECT_EQ(unknowns, 1);
  ASSERT_GE(figure::table_counts.auxiliary_elements_count, 1);
  EXPECT_EQ(texts[1].text, "设直线AB= x");
  EXPECT_EQ(texts[1].kind, facts::kind_segment_lengths);
  int record = 0;
  EXPECT_EQ(stored_length("A", "B", record), "x");
  EXPECT_EQ(texts[1].fact_number, record);
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, record);
  ASSERT_EQ(reason.premise_count, 1);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_auxiliary_element_texts, 1}));
  EXPECT_NE(solved.result, 2);
  EXPECT_EQ(solved.diagnosis, 0);
}

// The right trapezoid ABCD (∠DAB = 90°, AB = 7, CD = AD = 4) asks for BC,
// drawn 5 long. The search sets BC to x and draws E on BA with BE = DC: ED
// then carries x from BC = ED and BC = x, not BC's drawn 5, and the
// equation in x that ED, AE = 3 and AD = 4 give answers BC = 5.
TEST_F(AskedUnknownRun, ALengthCarriedFromTheUnknownCarriesXAndTheAnswerRestsOnTheEquation) {
  platform::resize_canvas(figure::board(), 800, 600);
  ASSERT_TRUE(app::state_problem(
      {{-15, U"ABCD"}, {-5, U"DAB90\r"}, {-6, U"AB7\r"}, {-6, U"CD4\r"}, {-6, U"AD4\r"}, {35, U"BC"}},
      {{"A", 57, 513}, {"B", 765, 476}, {"C", 441, 87}, {"D", 36, 108}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.diagnosis, 0);
  const app::proof_row* answer = goal_row(solved);
  ASSERT_NE(answer, nullptr) << rows_of(solved);
  EXPECT_EQ(answer->text.substr(0, answer->text.find('!')), "BC=5");
  int bc = 0;
  EXPECT_EQ(stored_length("B", "C", bc), "x");
  EXPECT_EQ(facts::segment_lengths_table::live(bc).current_value, "5");
  // The answer rests on the unknown and on the equation that gives 5.
  const facts::reason_head_rec answered = reason_of(facts::kind_segment_lengths, bc);
  ASSERT_EQ(answered.extra_premise.kind, facts::kind_quadratic_equations);
  const auto& equation = facts::quadratic_equations_table::live(answered.extra_premise.record);
  EXPECT_EQ(equation.root1, "5");
  // Every length the equation rests on has the value its own premises give:
  // the one carried over BC = ED carries x.
  const facts::reason_head_rec premises = equation.head;
  int carried = 0;
  for (int i = 0; i < premises.premise_count; ++i) {
    const facts::premise_rec& p = premises.premises[i];
    if (p.kind != facts::kind_segment_lengths) continue;
    const facts::reason_head_rec reason = reason_of(p.kind, p.record);
    bool from_bc = false, over_equality = false;
    for (int j = 0; j < reason.premise_count; ++j) {
      from_bc = from_bc || reason.premises[j] == facts::premise_rec{facts::kind_segment_lengths, bc};
      over_equality = over_equality || reason.premises[j].kind == facts::kind_equal_segments;
    }
    if (!from_bc || !over_equality) continue;
    ++carried;
    EXPECT_EQ(facts::segment_lengths_table::live(p.record).value, "x");
  }
  EXPECT_EQ(carried, 1) << rows_of(solved);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// ∠B = 45°, ∠C = 30°, AC = 4 asks for BC, drawn 2 + 2√3. Two relations
// over BA and BA² whose values hold x leave a relation of BA in x once BA²
// is eliminated, not an equation in x: read as one, it gave x = 2√3, and
// that answered BC = 2√3.
TEST_F(AskedUnknownRun, TwoRelationsInXLeaveARelationOfTheirOtherTermNotAValueOfX) {
  platform::resize_canvas(figure::board(), 800, 600);
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-5, U"ABC45\r"}, {-5, U"ACB30\r"}, {-6, U"AC4\r"}, {35, U"BC"}},
                                 {{"A", 349, 126}, {"B", 35, 346}, {"C", 764, 474}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.diagnosis, 0);
  int bc = 0;
  ASSERT_EQ(stored_length("B", "C", bc), "x");
  EXPECT_EQ(facts::segment_lengths_table::live(bc).current_value, "2'3#2");
  const app::proof_row* answer = goal_row(solved);
  ASSERT_NE(answer, nullptr) << rows_of(solved);
  EXPECT_EQ(answer->text.substr(0, answer->text.find('!')), "BC=2√3+2");
  for (int q = 1; q <= figure::table_counts.quadratic_equations_count; ++q)
    EXPECT_NE(facts::quadratic_equations_table::live(q).root1, "2'3") << "x = 2√3 recorded";
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
