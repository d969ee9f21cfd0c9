// Problems stated and solved with the vector method chosen: Solve names the
// base vectors "u" and "v", gives every two points of a line their vector,
// passes values along paths, across parallelograms and along midpoints,
// and answers typed vector conclusions. With the traditional method none
// of it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "auxiliary/auxiliary_elements.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/lines/line_vectors.h"
#include "figure/data/settings.h"
#include "figure/data/table_counts.h"
#include "prover/fact_text.h"
#include "rules/vector_values.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using facts::goal_registry;

class VectorMethodRun : public test_support::HeadlessRunTest {
 protected:
  void SetUp() override {
    HeadlessRunTest::SetUp();
    figure::settings.proof_method = figure::proof_method_vector;
  }
  void TearDown() override {
    figure::settings.proof_method = figure::proof_method_traditional;
    HeadlessRunTest::TearDown();
  }
  // The value of the vector XY as stored, turned to run from X to Y; ""
  // when none is stored.
  static std::string vector_value(const std::string& x, const std::string& y) {
    std::string value;
    rules::known_vector_value(point_named(x), point_named(y), value);
    return value;
  }
  static std::vector<std::string> rows_of(const app::solve_outcome& solved) {
    std::vector<std::string> texts;
    for (const auto& row : solved.proof_rows) texts.push_back(row.text);
    return texts;
  }
  static bool some_row_holds(const app::solve_outcome& solved, const std::string& part) {
    for (const auto& row : solved.proof_rows)
      if (row.text.find(part) != std::string::npos) return true;
    return false;
  }
};

// Parallelogram ABCD: AB is "u", AD is "v" (AC is no line of the figure).
const std::vector<app::point_place> parallelogram_places{{"A", 100, 300}, {"B", 300, 300}, {"C", 380, 150}};
// Triangle ABC with the midpoint D of BC.
const std::vector<app::point_place> triangle_places{{"A", 100, 300}, {"B", 400, 300}, {"C", 200, 100}};

TEST_F(VectorMethodRun, OppositeSidesOfAParallelogramAreEqualVectors) {
  ASSERT_TRUE(app::state_problem({{-11, U"ABCD"}, {38, U"?AB}=?DC}\r"}}, parallelogram_places));
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_equations);
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_GT(goal_registry.conclusion_status[0][0], 0);
  // The goal is reached as soon as DC takes the value of AB, before "v"
  // is named.
  EXPECT_EQ(vector_value("A", "B"), "u");
  EXPECT_EQ(vector_value("D", "C"), "u");
  // The base vector stands in the proof by the sentence that poses it, and
  // the vectors the proof passes through with their markup.
  EXPECT_TRUE(some_row_holds(solved, "设?AB}= u")) << testing::PrintToString(rows_of(solved));
  EXPECT_TRUE(some_row_holds(solved, "?DC}=u")) << testing::PrintToString(rows_of(solved));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(VectorMethodRun, AVectorSumAlongAMidpointIsAnsweredWithItsValue) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {5, U"BCD"}, {50, U"?AB}+?BD}\r"}}, triangle_places));
  const app::solve_outcome solved = app::solve_stated_problem();
  ASSERT_GT(goal_registry.conclusion_status[0][0], 0) << testing::PrintToString(rows_of(solved));
  EXPECT_EQ(goal_registry.conclusion_equations[0], "(u+v)/2");
  // The proof asks the sum with BD named the way the arrows of BC point,
  // and ends on its value.
  EXPECT_TRUE(some_row_holds(solved, "?AB}-?DB}")) << testing::PrintToString(rows_of(solved));
  EXPECT_TRUE(some_row_holds(solved, "(u+v)/2")) << testing::PrintToString(rows_of(solved));
  EXPECT_EQ(vector_value("B", "D"), "(-u+v)/2");
  // AD is no line of the figure: the steps make none for it.
  EXPECT_EQ(vector_value("A", "D"), "");
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(VectorMethodRun, AVectorTypedAloneAsksItsValueWhicheverWayItRuns) {
  for (const std::u32string typed : {U"?AD}\r", U"?DA}\r"}) {
    reset();
    ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {5, U"BCD"}, {50, typed}}, triangle_places));
    EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_vector_values);
    const app::solve_outcome solved = app::solve_stated_problem();
    const int proving = goal_registry.conclusion_status[0][0];
    ASSERT_GT(proving, 0);
    prover::fact_text_target target;
    target.write_row = false;
    EXPECT_EQ(prover::fact_text(facts::kind_vector_values, proving, 0, target), "?AD}=(u+v)/2");
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

TEST_F(VectorMethodRun, ATypedVectorIsTakenWithTheVectorMethodAndRefusedWithoutIt) {
  figure::settings.proof_method = figure::proof_method_traditional;
  EXPECT_FALSE(app::state_problem({{-20, U"ABC"}, {50, U"?AB}\r"}}, triangle_places));
  EXPECT_EQ(statement::statement_data.clash_message, "向量只能在向量法中使用：请先在“设置”中选择“向量法”。");
  EXPECT_EQ(figure::table_counts.conclusions_count, 0);

  reset();
  figure::settings.proof_method = figure::proof_method_vector;
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {50, U"?AB}\r"}}, triangle_places));
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_vector_values);
}

TEST_F(VectorMethodRun, TheTraditionalMethodSeedsNoVectors) {
  figure::settings.proof_method = figure::proof_method_traditional;
  ASSERT_TRUE(app::state_problem({{-11, U"ABCD"}, {25, U"ABDC"}}, parallelogram_places));
  app::solve_stated_problem();
  EXPECT_EQ(figure::table_counts.line_vectors_count, 0);
  EXPECT_EQ(figure::table_counts.vector_values_count, 0);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);
}

}  // namespace
