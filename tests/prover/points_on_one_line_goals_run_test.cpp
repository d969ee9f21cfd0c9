// Conclusions that name points of one line and are false in any figure:
// two segments of the line, one inside the other; a midpoint off its
// segment; a triangle whose corners are on the line. Stated as a pupil
// types them and solved as Solve runs, they end unproved, while the true
// conclusion of the same figure is proved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using app::point_place;
using app::typed_row;

struct conclusion_case {
  const char* what;
  typed_row conclusion;
  bool holds;
};

class PointsOnOneLineGoalsRun : public test_support::HeadlessRunTest {
 protected:
  // Each conclusion after the figure's rows, solved on its own: proved
  // exactly when it holds, and every stored fact true either way.
  void solve_each(const std::vector<typed_row>& figure_rows, const std::vector<point_place>& places,
                  const std::vector<conclusion_case>& cases) {
    for (const conclusion_case& c : cases) {
      SCOPED_TRACE(c.what);
      reset();
      std::vector<typed_row> rows = figure_rows;
      rows.push_back(c.conclusion);
      EXPECT_TRUE(app::state_problem(rows, places)) << statement::statement_data.clash_message;
      const app::solve_outcome solved = app::solve_stated_problem();
      EXPECT_EQ(solved.result == 2, c.holds) << rows_of(solved);
      EXPECT_EQ(solved.conclusion_status[0] != 0, c.holds);
      EXPECT_TRUE(test_support::stored_facts_hold());
    }
  }
};

TEST_F(PointsOnOneLineGoalsRun, ASegmentAndItsPartAtACommonEndAreNeverEqual) {
  // Parallelogram ABCD whose diagonals meet at O: O halves AC, so AO = OC;
  // AO = AC, "A halves OC" and "C is on the perpendicular bisector of AO"
  // each compare AO with a segment that holds it, and are false.
  const std::vector<conclusion_case> cases = {
      {"O halves AC", {26, U"OAC"}, true},
      {"AO = AC", {25, U"AOAC"}, false},
      {"A halves OC", {26, U"AOC"}, false},
      {"C on the perpendicular bisector of AO", {29, U"CAO"}, false},
  };
  solve_each({{-11, U"ABCD"}, {9, U"ACBDO"}}, {{"A", 110, 430}, {"B", 520, 500}, {"C", 690, 150}}, cases);
}

TEST_F(PointsOnOneLineGoalsRun, ACentreEquallyFarFromAChordsEndsDoesNotHalveIt) {
  // OA = OB as radii, but O is off chord AB; the foot M of the
  // perpendicular from O halves it.
  const std::vector<conclusion_case> cases = {
      {"M halves AB", {26, U"MAB"}, true},
      {"O halves AB", {26, U"OAB"}, false},
  };
  solve_each({{7, U"OAB"}, {14, U"OABM"}}, {{"O", 400, 300}, {"A", 165, 214}, {"B", 626, 195}}, cases);
}

TEST_F(PointsOnOneLineGoalsRun, ThreePointsOfOneLineAreNoEquilateralTriangle) {
  // D halves the hypotenuse AB of a right triangle with a 30° angle at A:
  // BCD is equilateral, B, A and D lie on one line.
  const std::vector<conclusion_case> cases = {
      {"BCD", {40, U"BCD"}, true},
      {"BAD", {40, U"BAD"}, false},
  };
  solve_each({{-20, U"ABC"}, {-5, U"ACB90\r"}, {-5, U"BAC30\r"}, {5, U"ABD"}},
             {{"A", 50, 51}, {"B", 692, 551}, {"C", 748, 148}}, cases);
}

}  // namespace
