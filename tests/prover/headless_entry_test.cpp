// The headless entry starts every problem from the program's start-up state,
// whatever was stated before it in the same process.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "figure/data/tables.h"
#include "figure/paint.h"
#include "platform/canvas.h"
#include "platform/platform_state.h"
#include "prover/fact_text.h"
#include "resources/theorem_selection.h"
#include "statement/templates.h"

namespace {

// What a user sees of a solved problem: the figure, every stored fact in
// words, the proof.
struct solved_problem {
  // Each point from the point table, numbered 1 to points_count, written as name(x,y) so that two
  // solves can be compared by text.
  std::vector<std::string> figure;
  std::vector<std::string> facts;
  std::vector<std::string> proof;
  int result = 0;

  // The defaulted comparison checks result, figure, facts and proof member by member, so EXPECT_EQ
  // fails on any difference in what the user would see.
  bool operator==(const solved_problem&) const = default;
};

// gtest calls this to print a solved_problem when an EXPECT_EQ fails: the result, then one line
// each for the figure, the facts and the proof.
void PrintTo(const solved_problem& seen, std::ostream* out) {
  *out << "result " << seen.result;
  for (const auto* part : {&seen.figure, &seen.facts, &seen.proof}) {
    *out << "\n ";
    for (const std::string& text : *part) *out << " " << text;
  }
}

// Reads everything back from the tables right after the solve, before the next statement can reset
// them.
solved_problem state_and_solve(const std::vector<app::typed_row>& rows, const std::vector<app::point_place>& places) {
  EXPECT_TRUE(app::state_problem(rows, places));
  const app::solve_outcome outcome = app::solve_stated_problem();
  solved_problem seen;
  seen.result = outcome.result;
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    const auto& point = figure::point_at(p);
    seen.figure.push_back(point.name + "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")");
  }
  prover::fact_text_target words;
  words.write_row = false;
  // Kinds with no declared table give null and are skipped; each declared table is read from row 1
  // through its count.
  for (int kind = 0; kind < facts::kind_code_count; ++kind)
    if (const facts::fact_kind_rec* table = facts::declared_fact_kind(kind))
      for (int r = 1; r <= table->index.count(); ++r) seen.facts.push_back(prover::fact_text(kind, r, 0, words));
  for (const app::proof_row& row : outcome.proof_rows) seen.proof.push_back(row.text);
  return seen;
}

class HeadlessEntry : public ::testing::Test {
 protected:
  // Resetting both before and after each test keeps one test's figure and facts out of the next;
  // the templates are loaded after the reset.
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }
};

// AB = AC gives the base angles by the default choice of theorems.
const std::vector<app::typed_row> isosceles{{-1, U"ABAC"}, {30, U"ABCACB"}};
const std::vector<app::point_place> isosceles_places{{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}};

// The middle problem fills the tables with other points and facts, so an equal third result shows
// that stating a problem clears them.
TEST_F(HeadlessEntry, TheSameProblemGivesTheSameFigureFactsAndProofAgainAndAfterAnother) {
  const solved_problem first = state_and_solve(isosceles, isosceles_places);
  EXPECT_EQ(first.result, 2);
  ASSERT_FALSE(first.proof.empty());
  EXPECT_EQ(first.proof.back(), "(证毕)");
  EXPECT_EQ(state_and_solve(isosceles, isosceles_places), first);
  // The midpoint row draws M itself: the press for M stays unused.
  state_and_solve({{-20, U"ABC"}, {5, U"ABM"}}, {{"A", 400, 100}, {"B", 300, 300}, {"C", 500, 300}, {"M", 700, 500}});
  EXPECT_EQ(state_and_solve(isosceles, isosceles_places), first);
}

TEST_F(HeadlessEntry, EachStatementStartsWithTheDefaultTheoremsAndTheBoardSizeGiven) {
  // Every rule is unselected first, so the check below shows that state_problem restores the
  // default choice itself.
  for (auto& r : resources::theorems.rules) r.selected = 0;
  ASSERT_TRUE(app::state_problem(isosceles, isosceles_places, {640, 480}));
  EXPECT_TRUE(resources::rule_selected(resources::rule_isosceles_base_angles));
  EXPECT_EQ(platform::canvas_width(figure::board()), 640);
  EXPECT_EQ(platform::canvas_height(figure::board()), 480);
  // Without a board size, the same call falls back to 800 × 600 rather than keeping the 640 × 480
  // given before.
  ASSERT_TRUE(app::state_problem(isosceles, isosceles_places));
  EXPECT_EQ(platform::canvas_width(figure::board()), 800);
  EXPECT_EQ(platform::canvas_height(figure::board()), 600);
}

}  // namespace
