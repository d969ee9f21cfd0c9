// What Solve answers: values typed in any order, the row that answers an
// asked expression, and a shown proof that the run button takes further.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/solve_commands.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "platform/platform_state.h"
#include "platform/ui.h"
#include "statement/sentences.h"
#include "statement/solving.h"
#include "statement/templates.h"
#include "support/fact_audit.h"

namespace {

class SolveAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }

  static const std::vector<app::point_place>& triangle() {
    static const std::vector<app::point_place> places{{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}};
    return places;
  }
  // The texts of the proof rows now under the statement.
  static std::vector<std::string> proof_texts() {
    std::vector<std::string> texts;
    const auto& st = statement::statement_data;
    for (int row = figure::table_counts.statement_rows_count; row < figure::table_counts.problem_rows_count; ++row)
      texts.push_back(st.display_rows[row].text);
    return texts;
  }
};

TEST_F(SolveAnswers, ALengthTypedAfterItsQuestionIsAnsweredAsWhenTypedBefore) {
  // "AB=5" as a typed expression and as a length sentence, before and after
  // 求线段AB的长.
  const app::typed_row question{35, U"AB"};
  for (const app::typed_row& value : {app::typed_row{-49, U"AB=5\r"}, app::typed_row{-6, U"AB5\r"}}) {
    for (const bool after : {true, false}) {
      SCOPED_TRACE(std::to_string(value.code) + (after ? " after" : " before"));
      const std::vector<app::typed_row> rows =
          after ? std::vector<app::typed_row>{{-20, U"ABC"}, question, value}
                : std::vector<app::typed_row>{{-20, U"ABC"}, value, question};
      ASSERT_TRUE(app::state_problem(rows, triangle()));
      const app::solve_outcome solved = app::solve_stated_problem();
      EXPECT_EQ(solved.diagnosis, 0) << "not 问题的条件不充分";
      EXPECT_EQ(solved.solve_state, statement::solve_proof_shown);
      ASSERT_FALSE(solved.proof_rows.empty());
      EXPECT_TRUE(solved.proof_rows.front().text.starts_with("BA=5")) << solved.proof_rows.front().text;
    }
  }
}

TEST_F(SolveAnswers, TheAnswerToAnExpressionReadsTheExpressionAndItsValue) {
  for (const bool values_first : {true, false}) {
    SCOPED_TRACE(values_first);
    const app::typed_row question{50, U"AB+2AC\r"};
    std::vector<app::typed_row> rows{{-20, U"ABC"}, {-6, U"AB3\r"}, {-6, U"AC4\r"}};
    rows.insert(values_first ? rows.end() : rows.begin() + 1, question);
    // AB = 3 and AC = 4 as drawn.
    ASSERT_TRUE(app::state_problem(rows, {{"A", 200, 100}, {"B", 110, 220}, {"C", 320, 260}}));
    const app::solve_outcome solved = app::solve_stated_problem();
    ASSERT_EQ(solved.solve_state, statement::solve_proof_shown);
    // The expression opens the answer, its value closes it: in one row, or
    // in a chain of rows from the expression down to the value.
    std::string answer;
    for (const app::proof_row& row : solved.proof_rows)
      if (row.conclusion == 1 || row.text.find("=!11~") != std::string::npos) answer += row.text;
    EXPECT_TRUE(answer.find("BA+2CA") <= 2) << answer;
    EXPECT_NE(answer.find("=!11~"), std::string::npos) << answer;
    EXPECT_FALSE(answer.starts_with("11=")) << answer;
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

TEST_F(SolveAnswers, ARightAngleClickedByEyeIsGivenAsTheFigureNowShowsIt) {
  // CA : CB = 3 : 4 as drawn, the angle at C clicked at about 92°: CA⊥CB is
  // taken and B moved to show it, so what follows from it holds in the
  // figure.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {3, U"CACB"}, {-6, U"CA3\r"}, {-6, U"CB4\r"}, {35, U"AB"}},
                                 {{"A", 200, 300}, {"B", 403, 296}, {"C", 272, 204}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  ASSERT_EQ(solved.solve_state, statement::solve_proof_shown);
  std::string answer;
  for (const app::proof_row& row : solved.proof_rows)
    if (row.conclusion == 1) answer = row.text;
  EXPECT_TRUE(answer.starts_with("AB=5")) << answer;
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(SolveAnswers, RunAgainAfterAProofTheProverGoesOnToAShorterProof) {
  // Parallelogram ABCD whose diagonals meet at O: AO = OC and BO = OD. The
  // run stops where both are reached; run again, it goes on from there.
  ASSERT_TRUE(app::state_problem({{-11, U"ABCD"}, {9, U"ACBDO"}, {25, U"AOOC"}, {25, U"BOOD"}},
                                 {{"A", 100, 100}, {"B", 400, 100}, {"C", 450, 300}, {"D", 150, 300}}));
  const app::solve_outcome first = app::solve_stated_problem();
  ASSERT_EQ(first.solve_state, statement::solve_proof_shown);
  const std::vector<std::string> first_proof = proof_texts();
  ASSERT_GE(first_proof.size(), 3u);
  const int points = figure::table_counts.points_count;
  const int found_first = figure::table_counts.reported_facts_count;

  // The menu's 解题, as a pupil presses it once the proof is shown.
  app::solve_clicked();
  EXPECT_EQ(statement::solving.solve_state, statement::solve_resumed_found);
  EXPECT_GT(figure::table_counts.reported_facts_count, found_first) << "the run went on";
  EXPECT_EQ(figure::table_counts.points_count, points) << "on the problem as it stood";
  const std::vector<std::string> second_proof = proof_texts();
  EXPECT_LT(second_proof.size(), first_proof.size());
  EXPECT_EQ(second_proof.back(), "(证毕)");
  EXPECT_EQ(std::count(second_proof.begin(), second_proof.end(), "(证毕)"), 1);
  for (int goal = 0; goal < 2; ++goal) EXPECT_GT(facts::goal_registry.conclusion_status[0][goal], 0);
  EXPECT_FALSE(facts::prover_running());
  EXPECT_FALSE(platform::is_visible("stop"));
  EXPECT_TRUE(test_support::stored_facts_hold());

  // Pressed again until nothing new follows: the run ends with the count of
  // facts and the proof stays.
  for (int press = 0; press < 10 && statement::solving.solve_state == statement::solve_resumed_found; ++press)
    app::solve_clicked();
  EXPECT_EQ(statement::solving.solve_state, statement::solve_resumed_nothing);
  EXPECT_EQ(proof_texts().back(), "(证毕)");
  EXPECT_FALSE(platform::is_visible("run"));
  EXPECT_TRUE(platform::is_enabled("edit"));
  EXPECT_TRUE(platform::status_text(1).starts_with("推理过程结束；共推出")) << platform::status_text(1);
}

}  // namespace
