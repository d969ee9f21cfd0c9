// Before a run, a circle's centre that the statement names only as a
// tangent circle's centre, and a square's corner that it names only in
// square sentences, are kept out of the prover's triangles.
#include "rules/statement_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construct/problem_intake.h"
#include "facts/data/triangle_tables.h"
#include "figure/circles.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "platform/platform.h"
#include "prover/main_loop.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "support/placed_points.h"
#include "support/problem_rows.h"

namespace {

using test_support::placed;

// Each test starts with templates loaded and an empty figure, so the statement rows render and are
// read from a clean table.
class StatementScan : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
    figure::reset_for_new_problem();
  }
  void TearDown() override { platform::reset_platform(); }
  // A problem row of code `kind` naming `points` by their letters.
  static int row(int kind, std::initializer_list<int> points) {
    // The returned row number can be applied as a condition, or left as an unapplied row that the
    // scan still reads.
    return test_support::write_problem_row(kind, points, true);
  }
  // A hidden point is excluded as unnamed and is no longer drawn. Both must hold.
  static bool hidden(int point) {
    return figure::point_at(point).exclusion == figure::exclusion_unnamed && figure::point_at(point).drawn == 0;
  }
  // Looks through every stored triangle's vertices.
  static bool in_a_triangle(int point) {
    for (int t = 1; t <= figure::table_counts.triangles_count; ++t)
      for (const int v : facts::triangles_table::live(t).vertices)
        if (v == point) return true;
    return false;
  }
};

TEST_F(StatementScan, ATangentCirclesCentreAloneIsHiddenFromTheProver) {
  struct case_rec {
    const char* what;
    int code;
    bool hidden;
  };
  // In the first case O is named only as a tangent circle's centre, so it is hidden and is in no
  // triangle. In the second, O is named with the three points of its circle, so it stays in
  // triangles. A is a triangle vertex in both cases.
  for (const auto& x : {case_rec{"tangent circles", 12, true}, case_rec{"circle through three points", 8, false}}) {
    SetUp();
    const int o = placed("O", 200, 200), a = placed("A", 300, 200), b = placed("B", 200, 300),
              c = placed("C", 100, 200), p = placed("P", 450, 200);
    const int circle = figure::find_or_add_circle_by_centre(o, a, 100);
    ASSERT_GT(circle, 0);
    for (const int q : {b, c}) ASSERT_TRUE(figure::add_point_to_circle(q, circle));
    // O is marked drawn before the run. The first case then expects it undrawn, so the scan during
    // `run_prover` must clear this flag.
    figure::point_at(o).drawn = 1;
    if (x.code == 12)
      row(12, {o, p, a});
    else
      row(8, {a, b, c, o});
    prover::run_prover(0, 0, 0);
    EXPECT_EQ(hidden(o), x.hidden) << x.what;
    EXPECT_EQ(in_a_triangle(o), !x.hidden) << x.what;
    EXPECT_TRUE(in_a_triangle(a)) << x.what;
  }
}

TEST_F(StatementScan, ASquaresCornerNamedInNoOtherSentenceIsHidden) {
  const int a = placed("A", 200, 200), b = placed("B", 400, 200), c = placed("C", 400, 400),
            d = placed("D", 200, 400), e = placed("E", 400, 0), f = placed("F", 200, 0);
  // Both squares are applied as conditions, and the row naming A and C is only written. The scan
  // reads all three rows.
  construct::apply_problem_record(row(-12, {a, b, c, d}), 0, -1);
  construct::apply_problem_record(row(-12, {a, b, e, f}), 0, -1);
  row(35, {a, c});
  rules::scan_conditions_for_circles_and_quadrilaterals();
  // Another square's sentence does not count; the conclusion does.
  for (const int corner : {b, d, e, f}) EXPECT_TRUE(hidden(corner)) << figure::point_at(corner).name;
  for (const int corner : {a, c}) EXPECT_FALSE(hidden(corner)) << figure::point_at(corner).name;
}

}  // namespace
