// The regular-polygon store: polygons kept once in normal form whatever
// their depth, and what a polygon gives: equal sides and diagonals, the
// ratios of diagonal to side, its angles, its parallel and perpendicular
// sides, and the triangles of its vertices marked.
#include <gtest/gtest.h>

#include <string>

#include "facts/angle_figure_fixture.h"
#include "facts/derived_facts.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"

namespace facts::testing {
namespace {

using polygon_vertices = std::array<int, regular_polygon_vertex_capacity>;
constexpr facts::premise_rec the_polygon{facts::kind_regular_polygons, 1};

class RegularPolygonStore : public AngleFigureTest {
 protected:
  // Stores a polygon given by its first count entries of vertices. The record number goes to
  // fact_number and the store's result is returned. budget_store_only keeps consequences from
  // running until expand is called.
  static int store(polygon_vertices vertices, int count, int budget, int& fact_number,
                   const facts::reason_rec& reason = {}) {
    const store_result stored = add_regular_polygon({count, vertices}, reason, budget);
    fact_number = stored.record;
    return stored.result;
  }
  // Runs the consequences of an already stored record with an empty reason. The first run gives at
  // most 1, and later runs on the same record give 0, as the first test checks.
  static int expand(int record) { return regular_polygon_store().expand(record, {}, 1); }
  // The known size of the angle p-q-r as text. It is empty while the angle has no value yet, which
  // the square tests use to tell an unknown angle.
  static std::string size(int p, int q, int r) { return figure::angle_at(angle(p, q, r)).value; }
  // The citation expected of any fact that follows from polygon record 1 alone, under the given
  // rule. Rule 0 stands for facts the store gives without a named theorem.
  static cited only_the_polygon(int rule = 0) { return cited{{the_polygon}, rule}; }
};

// The same triangle, given as C, A, B and then as A, C, B, is kept once. It is stored rotated to
// start at A, with the unused vertex slots zero.
TEST_F(RegularPolygonStore, AnEquilateralTriangleIsKeptInNormalFormAndGivesItsSidesAndAngles) {
  int first = 0;
  // Storing with budget_store_only returns 1 for a new record, and the record number is 1 because
  // the table starts empty.
  EXPECT_EQ(store({c, a, b}, 3, budget_store_only, first), 1);
  ASSERT_EQ(first, 1);
  const auto& stored = regular_polygons_table::live(1);
  EXPECT_EQ((std::array{stored.vertices[0], stored.vertices[1], stored.vertices[2], stored.vertices[3]}),
            (std::array{a, b, c, 0}));
  EXPECT_TRUE(platform::status_text(1).ends_with("ABC是正三角形."));
  int again = 0;
  // A, C, B is the same triangle traversed the other way, so it is refused with 0 and no second
  // record is made.
  EXPECT_EQ(store({a, c, b}, 3, budget_store_only, again), 0);
  EXPECT_EQ(figure::table_counts.regular_polygons_count, 1);
  // Nothing follows before the consequences run.
  EXPECT_EQ(figure::table_counts.equal_segments_count, 0);

  EXPECT_LE(expand(1), 1);
  int code = 0;
  // Expanding marks the triangle ABC in the triangle table with polygon record 1.
  EXPECT_EQ(triangles_table::live(find_or_add_triangle(a, b, c, code)).regular_polygon, 1);
  // The three pairs of sides, AB=BC, AB=AC and BC=AC, each have their own record citing only the
  // polygon.
  for (const auto& [p, q, r, s] : {std::array{a, b, b, c}, std::array{a, b, a, c}, std::array{b, c, a, c}}) {
    const int record = equal_segments_record(p, q, r, s);
    ASSERT_GT(record, 0);
    EXPECT_EQ(citation(facts::kind_equal_segments, record), only_the_polygon());
  }
  // Each interior angle gets the value 60, and the value relation cites only the polygon.
  for (const auto& [p, q, r] : {std::array{a, b, c}, std::array{b, c, a}, std::array{c, a, b}}) {
    EXPECT_EQ(size(p, q, r), "60");
    EXPECT_EQ(citation(facts::kind_angle_relations, figure::angle_at(angle(p, q, r)).value_relation),
              only_the_polygon());
  }
  EXPECT_EQ(regular_polygons_table::kind.tail(1).status, facts::status_rules_applied);
  // Run once: the record's consequences are done.
  EXPECT_EQ(expand(1), 0);
}

TEST_F(RegularPolygonStore, APolygonOfAnyDepthIsStored) {
  line({b, c});
  line({a, b});
  // A perpendicularity is made only to have a premise whose depth can be set by hand.
  const store_result stored = add_perpendicular_lines({line_through(a, b), line_through(b, c)}, {}, budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int perpendicular = stored.record;
  // A premise at depth 30 gives depth 31 below. The store skeleton refuses that depth for its own
  // test kind, but this store still keeps the polygon.
  perpendicular_lines_table::live(perpendicular).head.depth = 30;
  facts::reason_rec deep;
  facts::add_premise(facts::kind_perpendicular_lines, perpendicular, 0, 0, deep.head);
  int record = 0;
  EXPECT_EQ(store({a, b, c}, 3, budget_store_only, record, deep), 1);
  ASSERT_EQ(record, 1);
  EXPECT_EQ(regular_polygons_table::live(1).head.depth, 31);
}

TEST_F(RegularPolygonStore, BadPolygonsAreRefused) {
  const int d = point("D", 300, 300);
  struct bad {
    const char* what;
    polygon_vertices vertices;
    int count;
  };
  // The cases are too few vertices, too many vertices, a repeated vertex and a zero vertex. Seven
  // entries fit only because regular_polygon_vertex_capacity is at least 7.
  for (const bad& k : {bad{"two vertices", {a, b}, 2}, bad{"seven vertices", {a, b, c, d, 10, 11, 12}, 7},
                       bad{"a vertex twice", {a, b, a}, 3}, bad{"an operand 0", {a, 0, c}, 3}}) {
    int record = 0;
    EXPECT_EQ(store(k.vertices, k.count, budget_store_only, record), 0) << k.what;
    EXPECT_EQ(record, 0) << k.what;
  }
  EXPECT_EQ(figure::table_counts.regular_polygons_count, 0);
}

TEST_F(RegularPolygonStore, APentagonGivesTheGoldenRatioOfDiagonalToSide) {
  // After the reset, the five points made next are used as points 1 to 5 in the store call.
  figure::reset_for_new_problem();
  const int pa = point("A", 200, 100), pb = point("B", 295, 169), pc = point("C", 259, 281);
  point("D", 141, 281);
  point("E", 105, 169);
  int record = 0;
  ASSERT_EQ(store({1, 2, 3, 4, 5}, 5, budget_store_only, record), 1);
  EXPECT_TRUE(platform::status_text(1).ends_with("ABCDE是正五边角形."));
  // Expanding the pentagon gives the ratio of the diagonal AC to the side AB, and the angle BAC
  // between them.
  EXPECT_LE(expand(1), 1);
  EXPECT_EQ(known_ratio(pa, pc, pa, pb), "('5#1)/2");
  // The interior angle of 108 at A is split by the two diagonals from A into three parts of 36
  // each.
  EXPECT_EQ(size(pb, pa, pc), "36");
}

TEST_F(RegularPolygonStore, AHexagonGivesItsEqualChordsAndTheirRatios) {
  figure::reset_for_new_problem();
  const int pa = point("A", 200, 100), pb = point("B", 287, 150);
  point("C", 287, 250);
  const int pd = point("D", 200, 300);
  point("E", 113, 250);
  point("F", 113, 150);
  int record = 0;
  ASSERT_EQ(store({1, 2, 3, 4, 5, 6}, 6, budget_store_only, record), 1);
  EXPECT_TRUE(platform::status_text(1).ends_with("ABCDEF是正六边形."));
  EXPECT_LE(expand(1), 1);
  // The 15 chords of a hexagon fall into 6 sides, 6 short diagonals and 3 long diagonals. Pairing
  // each class gives 15 + 15 + 3 = 33 equal-segment records.
  EXPECT_EQ(figure::table_counts.equal_segments_count, 33);
  // The long diagonal AD is twice the side AB.
  EXPECT_EQ(known_ratio(pa, pd, pa, pb), "2");
  // Point 5 is E here.
  EXPECT_GT(parallel_record(pa, pb, pd, 5), 0);  // AB ∥ DE
}

// PQRS above the line PQT and QTUW below it share the corner Q: their sides
// QR and QW across the line make one line RQW.
TEST_F(RegularPolygonStore, TwoSquaresOnEitherSideOfACommonLineMergeTheirSidesAcrossIt) {
  // No theorem is selected, so the line RQW can come only from the store's own work.
  only_rules none({});
  const int p = point("P", 100, 400);
  const int q = point("Q", 200, 400);
  const int r = point("R", 200, 300);
  const int s = point("S", 100, 300);
  const int t = point("T", 300, 400);
  const int u = point("U", 300, 500);
  const int w = point("W", 200, 500);
  line({p, q, t});
  int first = 0, second = 0;
  ASSERT_EQ(store({p, q, r, s}, 4, budget_store_only, first), 1);
  EXPECT_LE(expand(first), 1);
  int pr = 0, pw = 0;
  // No figure line through R and W exists before the second square is stored.
  EXPECT_EQ(figure::find_figure_line(r, w, pr, pw), 0);
  ASSERT_EQ(store({q, t, u, w}, 4, budget_store_only, second), 1);
  EXPECT_LE(expand(second), 1);
  const int across = figure::find_figure_line(r, w, pr, pw);
  ASSERT_GT(across, 0);
  int pq = 0;
  EXPECT_EQ(figure::find_figure_line(q, w, pq, pw), across);
  // The product of the two differences is positive only when Q's position lies strictly between
  // those of R and W. For example, positions 1, 2, 3 give (−1)(−1) = 1.
  EXPECT_GT((pr - pq) * (pq - pw), 0) << "Q lies between R and W";
}

// The square ABCD with its diagonals crossing at E.
class SquareStore : public RegularPolygonStore {
 protected:
  // Calls JudgementTest::SetUp directly, so the inherited a, b, c are reassigned here. E lies on
  // both diagonals because both lines are drawn through it.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 200, 100);
    c = point("C", 200, 200);
    d = point("D", 100, 200);
    e = point("E", 150, 150);
    line({a, e, c});
    line({b, e, d});
    int record = 0;
    // The square is stored with budget_store_only. Each test chooses its own rules before
    // expanding record 1.
    ASSERT_EQ(store({a, b, c, d}, 4, budget_store_only, record), 1);
  }
  int d = 0, e = 0;
};

TEST_F(SquareStore, WithoutTheSquareTheoremsItsSidesDiagonalsAndHalfRightAnglesFollow) {
  // With no rules selected, the store still gives the diagonal ratio, the 45 angle ABD and AB ⟂
  // BC. It gives no value for ABC and no relations between the two diagonals or between opposite
  // sides.
  only_rules none({});
  EXPECT_TRUE(platform::status_text(1).ends_with("ABCD是正方形."));
  EXPECT_LE(expand(1), 1);
  EXPECT_EQ(known_ratio(a, c, a, b), "'2");
  EXPECT_EQ(size(a, b, d), "45");
  EXPECT_GT(perpendicular_record(a, b, b, c), 0);
  EXPECT_EQ(size(a, b, c), "");
  EXPECT_EQ(perpendicular_record(a, c, b, d), 0);
  EXPECT_EQ(equal_segments_record(a, c, b, d), 0);
  EXPECT_EQ(parallel_record(a, b, c, d), 0);
}

TEST_F(SquareStore, WithTheSquareTheoremsItsRightAnglesDiagonalsAndParallelSidesFollow) {
  // Each of these three rules adds its own kind of fact. Each fact is then cited with that rule
  // and the polygon as the only premise.
  only_rules chosen(
      {resources::rule_parallelogram_definition, resources::rule_square_angles, resources::rule_square_diagonals});
  EXPECT_LE(expand(1), 1);
  EXPECT_EQ(known_ratio(a, c, a, b), "'2");
  EXPECT_EQ(size(a, b, d), "45");
  EXPECT_EQ(size(a, b, c), "90");
  EXPECT_EQ(citation(facts::kind_angle_relations, figure::angle_at(angle(a, b, c)).value_relation),
            only_the_polygon(resources::rule_square_angles));
  EXPECT_GT(perpendicular_record(a, b, b, c), 0);
  const int diagonals = perpendicular_record(a, c, b, d);
  ASSERT_GT(diagonals, 0);
  EXPECT_EQ(citation(facts::kind_perpendicular_lines, diagonals), only_the_polygon(resources::rule_square_angles));
  const int equal = equal_segments_record(a, c, b, d);
  ASSERT_GT(equal, 0);
  EXPECT_EQ(citation(facts::kind_equal_segments, equal), only_the_polygon(resources::rule_square_diagonals));
  EXPECT_GT(parallel_record(a, b, c, d), 0);
  EXPECT_EQ(citation(facts::kind_parallel_lines, parallel_record(a, b, c, d)),
            only_the_polygon(resources::rule_parallelogram_definition));
  // Scans every midpoint record for E in the middle slot of each diagonal. same_pair accepts the
  // ends in either order.
  for (const auto& [p, q] : {std::pair{a, c}, std::pair{b, d}}) {
    bool found = false;
    for (int r = 1; r <= figure::table_counts.midpoints_count; ++r) {
      const auto& ends = midpoints_table::live(r).ends;
      found = found || (ends[1] == e && figure::same_pair(ends[0], ends[2], p, q));
    }
    EXPECT_TRUE(found) << "E halves " << p << q;
  }
}

// Known midpoints M of AD and N of BC make MN the square's midline.
TEST_F(SquareStore, KnownMidpointsOfTwoOppositeSidesGiveTheMidline) {
  // Only the midline rule is selected, so the parallels below must come from it.
  only_rules chosen({resources::rule_trapezoid_midline});
  const int m = point("M", 100, 150);
  const int n = point("N", 200, 150);
  const int ad = line({a, m, d});
  const int bc = line({b, n, c});
  facts::reason_rec given;
  // Each tuple is one side's end, its midpoint, its other end, and the line through them.
  for (const auto& [p, mid, q, l] : {std::array{a, m, d, ad}, std::array{b, n, c, bc}}) {
    int pp = 0, pm = 0, pq = 0;
    // The points' positions on the side's line are looked up first, because the midpoint record
    // carries them with the line.
    figure::point_position_on_line(p, figure::line_at(l), pp);
    figure::point_position_on_line(mid, figure::line_at(l), pm);
    figure::point_position_on_line(q, figure::line_at(l), pq);
    ASSERT_EQ(add_midpoint({p, mid, q, pp, pm, pq, l}, given, budget_store_only).result, 1);
  }
  EXPECT_LE(expand(1), 1);
  // MN is parallel to AB, and to CD, with the midline rule recorded on the fact.
  const int midline = parallel_record(a, b, m, n);
  ASSERT_GT(midline, 0);
  EXPECT_EQ(parallel_lines_table::live(midline).head.rule, resources::rule_trapezoid_midline);
  EXPECT_GT(parallel_record(c, d, m, n), 0);
}

}  // namespace
}  // namespace facts::testing
