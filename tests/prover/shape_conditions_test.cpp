// Conditions that state regular polygons, parallelograms, equal arcs and
// tangents: stored as given facts with their reason, and expanded by the
// main loop's stores in consequence mode.
#include <gtest/gtest.h>

#include <string>

#include "app/headless.h"
#include "construct/problem_intake.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/arc_stores.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/tangent_store.h"
#include "figure/arcs.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "figure/lines.h"
#include "figure/polygons.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "prover/fact_text.h"
#include "prover/main_loop.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "support/placed_points.h"
#include "support/problem_rows.h"

namespace {

using test_support::placed;

// Each test starts from a reset platform, loaded sentence templates and an empty figure, and
// places its own points. TearDown resets the platform again so nothing carries into the next test.
class ShapeConditions : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
    figure::reset_for_new_problem();
  }
  void TearDown() override { platform::reset_platform(); }

  // Builds a problem row of the given kind from point numbers and applies it as a condition of the
  // problem.
  static void apply(int kind, std::initializer_list<int> slots) {
    construct::apply_problem_record(test_support::write_problem_row(kind, slots), 0, -1);
  }
  // Reads the whole reason of a fact, head and tail, with read access only, and returns it by
  // value.
  static facts::reason_rec reason_of(int kind, int record) {
    facts::reason_rec reason;
    facts::fact_reason(kind, record, reason, false, facts::reason_access::read);
    return reason;
  }
};

TEST_F(ShapeConditions, AnEquilateralTriangleIsGivenAndExpanded) {
  // The sides are about 160 long (AB = √(80² + 139²) ≈ 160.4, BC = 160), so the points are drawn
  // near equilateral.
  const int a = placed("A", 200, 100), b = placed("B", 120, 239), c = placed("C", 280, 239);
  apply(-16, {a, b, c});
  ASSERT_EQ(figure::table_counts.polygons_count, 1);
  EXPECT_EQ(figure::polygon_table.polygons[1].vertex_count, 3);
  ASSERT_EQ(figure::table_counts.regular_polygons_count, 1);
  // The stated condition has no premises and step number −1.
  const facts::reason_rec given = reason_of(facts::kind_regular_polygons, 1);
  EXPECT_EQ(given.head.premise_count, 0);
  EXPECT_EQ(given.tail.step_number, -1);
  EXPECT_EQ(prover::fact_text(facts::kind_regular_polygons, 1, 0, {}), "△ABC是正三角形.");

  // Expanding regular polygon record 1 ties triangle ABC to that record and stores three
  // equal-segment facts.
  facts::regular_polygon_store().expand(1, {}, 1);
  int code = 0;
  EXPECT_EQ(facts::triangles_table::live(facts::find_or_add_triangle(a, b, c, code)).regular_polygon, 1);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 3);
}

TEST_F(ShapeConditions, AParallelogramIsGiven) {
  const int a = placed("A", 100, 100), b = placed("B", 200, 100), c = placed("C", 200, 200),
            d = placed("D", 100, 200);
  apply(-11, {a, b, c, d});
  ASSERT_EQ(figure::table_counts.parallelograms_count, 1);
  EXPECT_TRUE(platform::status_text(1).ends_with("ABCD是平行四边形"));
  EXPECT_EQ(prover::fact_text(facts::kind_parallelograms, 1, 0, {}), "ABCD是平行四边形.");
  // Stating the same parallelogram a second time adds no record.
  apply(-11, {a, b, c, d});
  EXPECT_EQ(figure::table_counts.parallelograms_count, 1);
}

TEST_F(ShapeConditions, ATangentAtAPointIsGiven) {
  // T lies on the circle of centre O and radius 100. U and V are also at distance 100 from O (60²
  // + 80² = 100²).
  const int o = placed("O", 200, 200), t = placed("T", 200, 100);
  placed("U", 140, 120);
  placed("V", 260, 280);
  const int s = placed("S", 125, 100);
  const int d = placed("D", 300, 50), p = placed("P", 300, 100), e = placed("E", 300, 150);
  const int circle = figure::append_circle_record();
  auto& layer = figure::circle_at(circle);
  layer.cx = layer.cy = 200;
  layer.radius = 100;
  layer.centre = o;
  for (int q : {t, 3, 4}) layer.points_on.append(q);
  int ps = 0, pp = 0;
  // S, T and P share y = 100, so line SP touches the circle at T. T is put onto that line
  // explicitly.
  const int sp = figure::line_of_two_points(s, p, ps, pp);
  int position = 0;
  figure::insert_point_on_line(t, sp, position, 0);
  // D, P and E share x = 300 and are joined into a second line through P.
  figure::line_of_two_points(d, e, ps, pp);
  apply(-32, {o, t, t, d, e, p});
  ASSERT_EQ(figure::table_counts.tangents_count, 1);
  const auto& fact = facts::tangents_table::live(1);
  EXPECT_EQ(fact.touch_points, (std::array{t, 0}));
  EXPECT_EQ(fact.circles, (std::array{circle, 0}));
  // In the status text the tangent is named by SP, the line through T, not by DE.
  EXPECT_TRUE(platform::status_text(1).ends_with("SP是⊙O的切线"));
  // This is the same step number as the equilateral condition stated as given.
  EXPECT_EQ(reason_of(facts::kind_tangents, 1).tail.step_number, -1);
}

}  // namespace

namespace {

// A run of the main loop reaches the stored tangents, equal arcs and
// parallelograms and runs their consequences once.
TEST_F(ShapeConditions, APassExpandsTangentsEqualArcsAndParallelograms) {
  // A, B, C and D lie on the circle of centre O and radius 50, one at each quarter. E and F share
  // x = 150 with A, so line EF touches the circle at A.
  const int o = placed("O", 100, 100), a = placed("A", 150, 100), b = placed("B", 100, 50),
            c = placed("C", 50, 100), d = placed("D", 100, 150);
  const int circle = figure::append_circle_record();
  auto& layer = figure::circle_at(circle);
  layer.cx = layer.cy = 100;
  layer.radius = 50;
  layer.centre = o;
  for (int p : {a, b, c, d}) layer.points_on.append(p);
  const int e = placed("E", 150, 0), f = placed("F", 150, 200);
  int pe = 0, pf = 0;
  const int tangent_line = figure::line_of_two_points(e, f, pe, pf);
  int position = 0;
  figure::insert_point_on_line(a, tangent_line, position, 0);
  facts::reason_rec given;
  // Each of the three facts is first stored (result 1) with an empty reason, before the main loop
  // runs.
  ASSERT_EQ(facts::add_tangent({tangent_line, a, circle}, given, facts::budget_store_only).result, 1);
  const int ab = figure::arc_number(a, circle, b);
  const int ad = figure::arc_number(a, circle, d);
  ASSERT_EQ(facts::add_equal_arcs({ab, ad}, given, facts::budget_store_only).result, 1);
  ASSERT_EQ(facts::add_parallelogram({a, b, c, d}, given, facts::budget_store_only).result, 1);
  // After this run of the main loop, each of the three records is marked deleted.
  prover::run_prover(0, 1, 1);
  EXPECT_EQ(facts::tangents_table::kind.tail(1).status, facts::status_deleted);
  EXPECT_EQ(facts::equal_arcs_table::kind.tail(1).status, facts::status_deleted);
  EXPECT_EQ(facts::parallelograms_table::kind.tail(1).status, facts::status_deleted);
}

// The proof sentences of tangents and equal arcs.
TEST_F(ShapeConditions, TangentAndArcSentences) {
  const int o = placed("O", 100, 100), a = placed("A", 150, 100), b = placed("B", 100, 50), d = placed("D", 100, 150);
  const int circle = figure::append_circle_record();
  auto& layer = figure::circle_at(circle);
  layer.centre = o;
  for (int p : {a, b, d}) layer.points_on.append(p);
  const int e = placed("E", 150, 0), f = placed("F", 150, 200);
  int pe = 0, pf = 0;
  const int tangent_line = figure::line_of_two_points(e, f, pe, pf);
  facts::reason_rec given;
  ASSERT_EQ(facts::add_tangent({tangent_line, a, circle}, given, facts::budget_store_only).result, 1);
  const auto& ends = figure::line_at(tangent_line);
  // The expected text names the line by its stored end points rather than assuming E comes before
  // F.
  const std::string named = figure::point_at(ends.end1).name + figure::point_at(ends.end2).name;
  EXPECT_EQ(prover::fact_text(facts::kind_tangents, 1, 0, {}), "作⊙O(A)的切线" + named + ".");
  // Once both end points are drawn, the sentence changes from constructing the tangent to stating
  // that the line is one.
  figure::point_at(e).drawn = figure::point_at(f).drawn = 1;
  EXPECT_EQ(prover::fact_text(facts::kind_tangents, 1, 0, {}), named + "是⊙O(A)的切线.");
  const int ab = figure::arc_number(a, circle, b);
  const int ad = figure::arc_number(a, circle, d);
  ASSERT_EQ(facts::add_equal_arcs({ab, ad}, given, facts::budget_store_only).result, 1);
  // The first arc is expected to read B to A, in the order in which the arc is named.
  EXPECT_EQ(prover::fact_text(facts::kind_equal_arcs, 1, 0, {}), "弧BA=弧AD.");
}

}  // namespace
