// Move steps of shapes, tangents and tied points: the constructed points
// follow their inputs and keep their shape's class.
#include <gtest/gtest.h>

#include "figure/circles.h"
#include "figure/polygons.h"
#include "recompute_fixture.h"
#include "statement/data/construction_rows.h"

namespace construct::testing {
namespace {

TEST_F(RecomputeTest, TangentAtAPointMeetsASecondCircleAcrossItsRadius) {
  struct {
    int selector;
    place meeting, far_end;
  } const cases[] = {{1, {340, 150}, {60, 150}}, {2, {260, 150}, {140, 150}}};
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    const int o = point("O", 200, 200), s = point("S", 250, 200), t = point("T", 200, 150);
    const int o2 = point("P", 300, 180), s2 = point("Q", 350, 180);
    const int f = point("F", 0, 0), g = point("G", 0, 0);
    circle_about(o, s);
    const int second = circle_about(o2, s2);
    row_with(-3, {{0, o}, {1, s}, {2, t}, {3, o2}, {4, s2}, {5, f}, {7, c.selector}, {9, second}, {15, g}});
    drag(t, 200, 150);
    EXPECT_EQ(place_of(f), c.meeting) << c.selector;
    EXPECT_EQ(place_of(g), c.far_end) << c.selector;
  }
}

TEST_F(RecomputeTest, TangentAtAPointTurnsWithTheRadiusAndIsDraggedAlongItself) {
  const int o = point("O", 200, 200), t = point("T", 200, 150), near = point("U", 175, 150),
            far = point("V", 225, 150);
  circle_about(o, t);
  const int row = row_with(-33, {{1, o}, {3, near}, {7, 500}, {8, 1}, {10, 0}, {11, t}, {12, near}, {13, far}});
  drag(o, 250, 200);
  EXPECT_EQ(place_of(near), (place{175, 175}));
  EXPECT_EQ(place_of(far), (place{225, 125}));
  // Dragged along the tangent: kept on it, the new half-length stored and
  // the other end mirrored.
  drag(near, 150, 300);
  EXPECT_EQ(place_of(near), (place{100, 250}));
  EXPECT_EQ(place_of(far), (place{300, 50}));
  drag(o, 250, 200);
  EXPECT_EQ(place_of(near), (place{100, 250})) << slot(row, 7);
}

TEST_F(RecomputeTest, TouchingCirclesKeepTheirTouchPointAndTangent) {
  // B fixed by its centre: the touch point on the line of centres.
  const int o = point("O", 200, 200), q = point("Q", 200, 150), b = point("B", 300, 200), r = point("R", 350, 200);
  const int t = point("T", 250, 200), u = point("U", 0, 0), v = point("V", 0, 0);
  const int a_circle = circle_about(o, q), b_circle = circle_about(b, r);
  row_with(12, {{4, t}, {9, 1}, {12, a_circle}, {13, b_circle}, {15, u}, {16, v}});
  drag(b, 200, 320);
  EXPECT_EQ(place_of(t), (place{200, 250}));
  EXPECT_EQ(place_of(u), (place{320, 250}));
  EXPECT_EQ(place_of(v), (place{80, 250}));

  // B fixed by the touch point: moving A's centre carries the touch point
  // round A and B's centre along at the same distance.
  figure::reset_for_new_problem();
  const int o2 = point("O", 200, 200), q2 = point("Q", 240, 230), b2 = point("B", 300, 200), r2 = point("R", 350, 200);
  const int t2 = point("T", 250, 200);
  const int a2 = circle_about(o2, q2), bc2 = circle_about(b2, r2);
  row_with(12, {{4, t2}, {9, 3}, {12, a2}, {13, bc2}});
  drag(o2, 200, 260);
  EXPECT_EQ(place_of(t2), (place{232, 222}));
  // B's centre on the ray from A's centre through the touch point, as far
  // from A's new centre as it was before B moved: |(100, -60)|.
  EXPECT_EQ(place_of(b2), (place{275, 171}));
}

TEST_F(RecomputeTest, SpecialQuadrilateralsKeepTheirClass) {
  struct {
    int kind, built;  // slot 4: 1 D from A, B, C; 2 C from A, B, D
    place c, d;
    int dragged;  // 2 C, 3 D
    place to, new_c, new_d;
  } const cases[] = {
      {-13, 1, {200, 150}, {100, 150}, 2, {230, 170}, {200, 170}, {100, 170}},
      {-11, 2, {220, 150}, {120, 150}, 3, {120, 160}, {220, 160}, {120, 160}},
      {-10, 1, {200, 200}, {100, 200}, 2, {200, 300}, {200, 200}, {100, 200}},
      {-14, 1, {180, 150}, {120, 150}, 2, {250, 200}, {250, 200}, {50, 200}},
  };
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    const int a = point("A", 100, 100), b = point("B", 200, 100);
    const int pc = point("C", c.c.x, c.c.y), pd = point("D", c.d.x, c.d.y);
    row_with(c.kind, {{0, a}, {1, b}, {2, pc}, {3, pd}, {4, c.built}});
    drag(c.dragged == 2 ? pc : pd, c.to.x, c.to.y);
    EXPECT_EQ(place_of(pc), c.new_c) << c.kind;
    EXPECT_EQ(place_of(pd), c.new_d) << c.kind;
  }
}

TEST_F(RecomputeTest, RegularPolygonTurnsWithItsFirstSide) {
  const int a = point("A", 100, 100), b = point("B", 200, 100), c = point("C", 0, 0), d = point("D", 0, 0);
  const int number = figure::append_polygon_record();
  auto& square = figure::polygon_table.polygons[number];
  square.vertex_count = 4;
  square.vertices = {a, b, c, d};
  for (int orientation : {0, -1}) {
    square.orientation = orientation;
    figure::regular_polygon_vertices(4, square);
    if (place_of(c) == (place{200, 200})) break;
  }
  ASSERT_EQ(place_of(c), (place{200, 200}));
  row_with(-12, {{0, a}, {1, b}, {2, c}, {3, d}, {10, number}});
  // The side turned a quarter: the square lies on the same hand of it.
  drag(b, 100, 200);
  EXPECT_EQ(place_of(c), (place{0, 200}));
  EXPECT_EQ(place_of(d), (place{0, 100}));
  EXPECT_TRUE(figure::point_at(c).changed == 0 && figure::point_at(d).changed == 0);
}

TEST_F(RecomputeTest, TrianglesAndSegmentsKeepTheirLengths) {
  // Isosceles right triangle on either side of its leg.
  for (auto [side, expected] : {std::pair{0, place{0, 100}}, {1, place{200, 100}}}) {
    figure::reset_for_new_problem();
    const int p0 = point("A", 100, 100), p1 = point("B", 200, 100), p2 = point("C", 0, 0);
    row_with(-17, {{0, p0}, {1, p1}, {2, p2}, {10, side}});
    drag(p1, 100, 200);
    EXPECT_EQ(place_of(p2), expected) << side;
  }
  // Isosceles triangle: the base vertex keeps its direction from the apex.
  figure::reset_for_new_problem();
  const int apex = point("A", 200, 100), b = point("B", 100, 200), c = point("C", 300, 200);
  row_with(-18, {{0, apex}, {1, b}, {2, c}});
  drag(b, 200, 300);
  EXPECT_EQ(place_of(c), (place{341, 241}));

  // Segment of given length: its first end carries it, its second turns it.
  figure::reset_for_new_problem();
  const int s0 = point("P", 100, 100), s1 = point("Q", 160, 180);
  // The board's helper circle of the given length: centred on P, it keeps
  // its radius whatever its points do.
  const int helper = add_circle(100, 100, 100, s0);
  figure::circle_at(helper).points_on.entries[1] = -1;
  const int row = row_with(-6, {{0, s0}, {1, s1}, {8, helper}, {17, 60}, {18, 80}});
  drag(s0, 200, 100);
  EXPECT_EQ(place_of(s1), (place{260, 180}));
  drag(s1, 200, 400);
  EXPECT_EQ(place_of(s1), (place{200, 200}));
  EXPECT_EQ(slot(row, 17), 0);
  EXPECT_EQ(slot(row, 18), 100);
}

TEST_F(RecomputeTest, EqualSegmentDrawnWithACircleFollowsTheFirstSegment) {
  const int a = point("A", 100, 100), b = point("B", 160, 180), c = point("C", 300, 300), d = point("D", 300, 400);
  const int circle = circle_about(c, d);
  figure::circle_at(circle).points_on.append(-1);  // never follows its points
  row_with(-1, {{0, a}, {1, b}, {2, c}, {3, d}, {8, circle}});
  drag(b, 100, 300);
  EXPECT_EQ(figure::circle_at(circle).radius, 200);
  EXPECT_EQ(place_of(d), (place{300, 500}));
  drag(d, 400, 300);  // slides on its circle
  EXPECT_EQ(place_of(d), (place{500, 300}));
}

TEST_F(RecomputeTest, LinesThroughAPointAndBisectorsMeetTheirLine) {
  // Parallel to AB through P meets the line UV.
  const int p = point("P", 100, 300), a = point("A", 100, 100), b = point("B", 200, 100);
  const int u = point("U", 300, 10), v = point("V", 300, 400), x = point("X", 0, 0);
  row_with(-22, {{0, p}, {1, a}, {2, b}, {3, u}, {4, v}, {5, x}});
  // The perpendicular bisector of AB with its midpoint meets the line EF.
  const int e = point("E", 10, 300), f = point("F", 400, 300), y = point("Y", 0, 0), m = point("M", 0, 0);
  row_with(-54, {{0, a}, {1, b}, {2, e}, {3, f}, {4, y}, {8, m}});
  // The bisector of angle B A C meets the line UV.
  const int c = point("C", 100, 200), z = point("Z", 0, 0);
  row_with(-51, {{0, b}, {1, a}, {2, c}, {3, u}, {4, v}, {5, z}});

  drag(c, 100, 200);
  EXPECT_EQ(place_of(z), (place{300, 300}));
  drag(p, 100, 250);
  EXPECT_EQ(place_of(x), (place{300, 250}));
  drag(b, 300, 300);
  EXPECT_EQ(place_of(m), (place{200, 200}));
  EXPECT_EQ(place_of(y), (place{100, 300}));
}

TEST_F(RecomputeTest, PointAtACopiedLengthFollowsTheSegment) {
  const int a = point("A", 100, 100), b = point("B", 400, 100), p = point("P", 0, 0), from = point("F", 200, 200);
  const int s4 = point("S", 20, 300), s5 = point("T", 20, 425), h = point("H", 200, 325);
  const int carrier = circle_about(from, h);
  row_with(-31, {{0, a}, {1, b}, {2, p}, {3, from}, {4, s4}, {5, s5}, {10, 1}, {13, carrier}});
  drag(a, 100, 100);
  EXPECT_EQ(place_of(p), (place{275, 100}));
  drag(s5, 20, 400);  // the length becomes the distance to the line: touching
  EXPECT_EQ(figure::circle_at(carrier).radius, 100);
  EXPECT_EQ(place_of(p), (place{200, 100}));
}

TEST_F(RecomputeTest, PerpendicularBisectorPointTakesAnAnnouncedTie) {
  const int a = point("A", 100, 200), b = point("B", 300, 200), p = point("P", 200, 100), m = point("M", 200, 200);
  const int o = point("O", 200, 200), q = point("Q", 200, 150), x = point("X", 250, 200);
  const int circle = circle_about(o, q);
  figure::add_point_to_circle(x, circle);
  const int row = row_with(4, {{0, a}, {1, b}, {2, p}, {3, m}, {7, 500}});
  const int tie = row_with(-1, {{0, a}, {1, o}, {2, b}, {3, o}});
  statement::construct_data.equal_segment_sentences[0] = tie;
  figure::table_counts.equal_segment_sentences_count = 1;
  statement::construct_data.equal_segment_sentence_pending = -1;

  drag(x, 210, 240);
  EXPECT_EQ(place_of(x), (place{200, 250}));
  EXPECT_EQ(slot(row, 10), tie);
  EXPECT_EQ(statement::construct_data.equal_segment_sentence_pending, 0);
  // Tied for good: the row no longer moves its point.
  drag(a, 100, 100);
  EXPECT_EQ(place_of(p), (place{200, 100}));
}

TEST_F(RecomputeTest, FreePointTiedToAnEqualSegmentsRowKeepsTheCentreEquidistant) {
  const int a = point("A", 100, 200), b = point("B", 300, 200), o = point("O", 200, 200);
  figure::point_at(a).freedom = figure::freedom_on_curve;
  const int circle = add_circle(200, 200, 100, 0);
  for (int on : {a, b}) figure::circle_at(circle).points_on.append(on);
  const int free_row = row_with(0, {{0, a}, {1, b}, {2, o}});
  const int tie = row_with(-1, {{0, a}, {1, o}, {2, b}, {3, o}, {4, o}, {5, o}, {6, o}, {7, a}, {8, circle}});
  statement::construct_data.equal_segment_sentences[0] = tie;
  figure::table_counts.equal_segment_sentences_count = 1;
  statement::construct_data.equal_segment_sentence_pending = -1;

  drag(a, 100, 100);
  EXPECT_EQ(slot(free_row, 11), tie);
  EXPECT_EQ(place_of(o), (place{180, 190}));
  // The tie stays: a second drag keeps O on the new perpendicular bisector.
  drag(a, 100, 200);
  EXPECT_EQ(place_of(o), (place{200, 190}));
}

}  // namespace
}  // namespace construct::testing

namespace construct::testing {
namespace {

TEST_F(RecomputeTest, ARowWhosePointSlotNamesNoPointLeavesTheFigureAlone) {
  struct {
    int kind;
    std::initializer_list<std::pair<int, int>> extra;
  } const cases[] = {{-17, {{10, 0}}}, {9, {{2, 3}, {3, 4}}}, {-22, {{3, 3}, {4, 4}}}};
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    const int a = point("A", 100, 100), b = point("B", 200, 100);
    point("C", 150, 300);
    point("D", 250, 200);
    const int o = point("O", 300, 300), q = point("Q", 350, 300);
    const int circle = circle_about(o, q);
    const int row = row_with(c.kind, {{0, a}, {1, b}});
    for (auto [k, v] : c.extra) row_of(row).slots[k] = v;
    drag(b, 220, 130);
    const auto& moved = figure::circle_at(circle);
    EXPECT_EQ((place{moved.cx, moved.cy}), (place{300, 300})) << c.kind;
    EXPECT_EQ(moved.radius, 50) << c.kind;
  }
}

}  // namespace
}  // namespace construct::testing
