// Stated trapezoids solved as Solve solves them: an isosceles one proves
// its diagonals equal and is read from its bases; the midpoints of the
// diagonals are not taken for the midline; an area the givens leave open,
// set to x by the search, is not answered, and values in x take their sign
// from the drawing.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/terms/drawn_term_value.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "figure/data/table_counts.h"
#include "figure/lines.h"
#include "resources/theorem_list.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class TrapezoidRun : public test_support::HeadlessRunTest {};

TEST_F(TrapezoidRun, AGivenIsoscelesTrapezoidsDiagonalsAreEqualByItsTheorem) {
  ASSERT_TRUE(app::state_problem({{-14, U"ABCD"}, {25, U"ACBD"}},
                                 {{"A", 100, 100}, {"B", 300, 100}, {"C", 250, 200}, {"D", 150, 200}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  ASSERT_GT(solved.conclusion_status[0], 0);
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(solved.proof_rows[0].fact_kind, facts::kind_equal_segments);
  EXPECT_EQ(solved.proof_rows[0].rule, resources::rule_isosceles_trapezoid_diagonals);
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_equal_segments, solved.proof_rows[0].fact_index, reason, false,
                     facts::reason_access::read);
  ASSERT_EQ(reason.head.premise_count, 1);
  EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_trapezoids, 1}));
}

}  // namespace

namespace {

// The midpoints M and N of a trapezoid's diagonals look like the midpoints
// of the legs of the same four points taken in a crossing order: MN is
// half the difference of the bases, never half their sum.
TEST_F(TrapezoidRun, TheMidpointsOfTheDiagonalsAreNotTakenForTheMidline) {
  ASSERT_TRUE(app::state_problem({{-15, U"ABCD"}, {5, U"ACM"}, {5, U"BDN"}, {25, U"MNAD"}},
                                 {{"A", 100, 100}, {"B", 400, 100}, {"C", 300, 250}, {"D", 150, 250}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_NE(solved.result, 2);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// The quadrilateral record of a stated isosceles trapezoid reads from one
// of its bases: its side lines are the figure's, so the record knows which
// of its sides are parallel.
TEST_F(TrapezoidRun, AnIsoscelesTrapezoidIsReadFromItsBases) {
  ASSERT_TRUE(app::state_problem({{-14, U"ABCD"}, {25, U"ACBD"}},
                                 {{"A", 100, 100}, {"B", 300, 100}, {"C", 250, 200}, {"D", 150, 200}}));
  app::solve_stated_problem();
  ASSERT_GE(figure::table_counts.trapezoids_count, 1);
  const int quadrilateral = facts::trapezoids_table::live(1).quadrilateral;
  const auto& record = facts::quadrilateral_at(quadrilateral);
  for (int k = 0; k < 4; ++k) {
    int pa = 0, pb = 0;
    EXPECT_EQ(record.side_lines[k],
              figure::line_of_two_points(record.vertices[k], record.vertices[(k + 1) % 4], pa, pb));
  }
  int trapezoid = 0;
  std::array<int, 4> w{};
  ASSERT_EQ(facts::isosceles_trapezoid_of_quadrilateral(quadrilateral, trapezoid, w), -1);
  const auto is_pair = [](int p, int q, int x, int y) { return (p == x && q == y) || (p == y && q == x); };
  const int a = point_named("A"), b = point_named("B"), c = point_named("C"), d = point_named("D");
  EXPECT_TRUE((is_pair(w[0], w[1], a, b) && is_pair(w[2], w[3], c, d)) ||
              (is_pair(w[0], w[1], c, d) && is_pair(w[2], w[3], a, b)))
      << w[0] << w[1] << w[2] << w[3];
}

}  // namespace

namespace {

// A trapezoid's area from one base and the height alone is not fixed: the
// search sets the area to x and finds the other base's part in x by
// Pythagoras. The part is the root positive at the drawn area, so x is
// never found; wherever C is drawn, the area stays unanswered.
TEST_F(TrapezoidRun, AnAreaTheGivensLeaveOpenIsNotAnswered) {
  for (const int cx : {400, 300}) {
    SCOPED_TRACE(cx);
    reset();
    ASSERT_TRUE(app::state_problem({{-15, U"ABCD"}, {14, U"DABE"}, {-6, U"AB8\r"}, {-6, U"DE3\r"}, {57, U"ABCD"}},
                                   {{"A", 50, 350}, {"B", 450, 350}, {"C", cx, 200}, {"D", 100, 200}}));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_EQ(solved.conclusion_status[0], 0) << rows_of(solved);
    for (const auto& row : solved.proof_rows) EXPECT_EQ(row.text.find("面积=12"), std::string::npos) << row.text;
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

// The sign a value in x has where the drawing puts x: the trapezoid's area
// as drawn, 21 at 50 pixels a unit, give or take what a hand-drawn figure
// is off by. A value that changes sign within that, or holds another
// letter, has none the drawing can tell; before the search sets x there is
// no x to put in.
TEST_F(TrapezoidRun, AValueInXTakesItsSignFromTheDrawnArea) {
  ASSERT_TRUE(app::state_problem({{-15, U"ABCD"}, {14, U"DABE"}, {-6, U"AB8\r"}, {-6, U"DE3\r"}, {57, U"ABCD"}},
                                 {{"A", 50, 350}, {"B", 450, 350}, {"C", 400, 200}, {"D", 100, 200}}));
  EXPECT_EQ(facts::sign_in_drawing("12-x"), std::nullopt);
  app::solve_stated_problem();
  const std::pair<const char*, int> cases[] = {
      {"12-x", -1}, {"(12-x)/4", -1}, {"(-24+2x)/3", 1}, {"x-15", 1}, {"20-x", 0}, {"22-x", 0}, {"x-y", 0}};
  for (const auto& [value, sign] : cases) EXPECT_EQ(facts::sign_in_drawing(value), sign) << value;
}

}  // namespace
