// Move steps of the figure: the dragged point placed and marked as the
// board does it, every row put back in place, and what moved repainted.
#include <gtest/gtest.h>

#include <cmath>

#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "construct/recompute.h"
#include "recompute_fixture.h"
#include "figure/lines.h"
#include "figure/selection.h"

namespace construct::testing {
namespace {

// Each expected midpoint is the exact half rounded to its even neighbour: (1,5) and (2,8) give
// (1.5, 6.5), stored as (2, 6); (2,5) and (3,8) give (2.5, 6.5), also (2, 6); y 100.5 becomes 100.
TEST_F(RecomputeTest, MidpointsRoundHalvesToEven) {
  struct {
    place a, b, midpoint;
  } const cases[] = {{{1, 5}, {2, 8}, {2, 6}}, {{2, 5}, {3, 8}, {2, 6}}, {{100, 100}, {300, 101}, {200, 100}}};
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    const int a = point("A", c.a.x, c.a.y), b = point("B", c.b.x, c.b.y), m = point("M", 0, 0);
    // Row kind 5 takes the ends in slots 0 and 1 and writes the midpoint into the point of slot 2.
    row_with(5, {{0, a}, {1, b}, {2, m}});
    // A is dropped where it already is, so the drag only runs the recompute that places M.
    drag(a, c.a.x, c.a.y);
    EXPECT_EQ(place_of(m), c.midpoint);
  }
}

// A drag far off the board stops at the bound of stored places, and what
// follows the dragged point is recomputed from there.
TEST_F(RecomputeTest, ADragStaysWithinTheBoundOfStoredPlaces) {
  const int a = point("A", 100, 100), b = point("B", 300, 100), m = point("M", 0, 0);
  row_with(5, {{0, a}, {1, b}, {2, m}});
  // A stops at (30000, -30000), and M is taken from that clamped place: ((30000 + 300) / 2,
  // (-30000 + 100) / 2) = (15150, -14950).
  drag(a, 2000000000, -2000000000);
  EXPECT_EQ(place_of(a), (place{30000, -30000}));
  EXPECT_EQ(place_of(m), (place{15150, -14950}));
}

TEST_F(RecomputeTest, DraggedMidpointStaysUntilAnEndMoves) {
  const int a = point("A", 100, 100), b = point("B", 300, 100), m = point("M", 200, 100);
  row_with(5, {{0, a}, {1, b}, {2, m}});
  // The dragged midpoint is left where it was dropped.
  drag(m, 220, 140);
  EXPECT_EQ(place_of(m), (place{220, 140}));
  drag(b, 300, 200);
  // Once B moves, M is recomputed from the ends: halfway from (100,100) to (300,200) is (200,150).
  EXPECT_EQ(place_of(m), (place{200, 150}));
}

TEST_F(RecomputeTest, PointOnLineKeepsItsRatioAndTakesANewOneWhenDraggedNearTheLine) {
  const int a = point("A", 100, 100), b = point("B", 300, 100), p = point("P", 200, 100);
  // Slot 3 holds P's place along AB in thousandths of AB: P at (200,100) is 100 of 200 pixels from
  // A, so 500.
  const int row = row_with(1, {{0, a}, {1, b}, {2, p}, {3, 500}});
  drag(p, 150, 104);
  EXPECT_EQ(place_of(p), (place{150, 100}));
  // The drop is projected onto AB at (150,100), and the ratio is retaken as 50 of 200, that is
  // 250.
  EXPECT_EQ(slot(row, 3), 250);
  // Six pixels off the line: shown on it, the ratio kept.
  drag(p, 170, 106);
  EXPECT_EQ(place_of(p), (place{170, 100}));
  EXPECT_EQ(slot(row, 3), 250);

  struct {
    int ratio;
    place expected;
  } const cases[] = {{500, {200, 150}}, {-250, {50, 75}}};
  for (const auto& c : cases) {
    // B is put back by hand without a drag, so each case starts from AB ending at (300,100); the
    // drag then places P at A + ratio/1000 × (B − A), for example A + 0.5 × (200,100) = (200,150)
    // or A − 0.25 × (200,100) = (50,75).
    figure::point_at(b).x = 300;
    figure::point_at(b).y = 100;
    row_of(row).slots[3] = c.ratio;
    drag(b, 300, 200);
    EXPECT_EQ(place_of(p), c.expected) << c.ratio;
  }
}

TEST_F(RecomputeTest, PointOnPerpendicularBisectorIsDraggedAlongItAndKeepsTheNewRatio) {
  const int a = point("A", 100, 100), b = point("B", 200, 100), p = point("P", 0, 0), m = point("M", 0, 0);
  // Slot 7 gives P's distance from the midpoint in thousandths of |AB|, along AB turned a quarter
  // as (dy, -dx): with AB = (100,0) that is (0,-100), so P = (150,100) + (0,-100) = (150,0).
  const int row = row_with(4, {{0, a}, {1, b}, {2, p}, {3, m}, {7, 1000}});
  drag(a, 100, 100);
  EXPECT_EQ(place_of(p), (place{150, 0}));
  drag(p, 170, 50);
  EXPECT_EQ(place_of(p), (place{150, 50}));
  // The drop (170,50) is projected onto the bisector at (150,50), 50 from the midpoint, so the
  // ratio becomes 500.
  EXPECT_EQ(slot(row, 7), 500);
  drag(a, 100, 140);
  EXPECT_EQ(place_of(m), (place{150, 120}));
  // With AB = (100,-40) the quarter turn is (-40,-100); half of it from M (150,120) gives P =
  // (130,70).
  EXPECT_EQ(place_of(p), (place{130, 70}));
}

TEST_F(RecomputeTest, FarEndOfDrawnPerpendicularTurnsWithItsDirection) {
  const int a = point("A", 100, 100), b = point("B", 200, 100), c = point("C", 150, 200), d = point("D", 0, 0);
  const int row = row_with(3, {{11, a}, {12, b}, {13, c}, {14, d}, {7, 500}});
  drag(c, 150, 200);
  // D = C + 0.5 × (0,-100), AB (100,0) turned a quarter, so (150,150).
  EXPECT_EQ(place_of(d), (place{150, 150}));
  drag(b, 100, 200);  // AB now points down: its quarter turn points right
  EXPECT_EQ(place_of(d), (place{200, 200}));
  drag(d, 240, 190);  // dragged: kept on the perpendicular, ratio stored
  EXPECT_EQ(place_of(d), (place{240, 200}));
  // D's drop is projected to (240,200), 90 pixels from C along the perpendicular, and 90 of |AB| =
  // 100 is stored as 900.
  EXPECT_EQ(slot(row, 7), 900);
}

TEST_F(RecomputeTest, DivisionPointAndDegenerateRatio) {
  const int p = point("P", 0, 0), a = point("A", 100, 100), b = point("B", 400, 100);
  const int row = row_with(6, {{0, p}, {1, a}, {2, b}, {3, 1}, {4, 2}});
  drag(a, 100, 100);
  // With m = 1 and n = 2, P lies a third of the way from A to B: x = 100 + 300 / 3 = 200.
  EXPECT_EQ(place_of(p), (place{200, 100}));
  row_of(row).slots[4] = -1;  // m + n = 0: nothing can be placed
  drag(b, 100, 300);
  EXPECT_EQ(place_of(p), (place{200, 100}));
}

TEST_F(RecomputeTest, IntersectionOfLinesFollowsInOneStepAndChainsToAMidpoint) {
  const int a = point("A", 100, 100), b = point("B", 300, 300), c = point("C", 300, 100), d = point("D", 100, 300);
  const int e = point("E", 200, 200), m = point("M", 0, 0);
  row_with(9, {{0, a}, {1, b}, {2, c}, {3, d}, {4, e}});
  row_with(5, {{0, a}, {1, e}, {2, m}});
  drag(a, 120, 140);
  // AB from (120,140) now crosses CD, the line x + y = 400, at about (194.12, 205.88), stored as
  // (194, 206).
  EXPECT_EQ(place_of(e), (place{194, 206}));
  // The midpoint row, entered after the intersection row, sees E's new place in the same drag:
  // halfway from (120,140) to (194,206) is (157,173).
  EXPECT_EQ(place_of(m), (place{157, 173}));
  // CD turned parallel to AB: the point stays where it was.
  drag(d, 480, 260);
  EXPECT_EQ(place_of(e), (place{194, 206}));
  EXPECT_EQ(place_of(m), (place{157, 173}));
}

class CircleRecomputeTest : public RecomputeTest {
 protected:
  void SetUp() override {
    RecomputeTest::SetUp();
    o = point("O", 200, 200);
    q = point("Q", 200, 150);
    // Every circle test starts from a circle centred at O (200,200) through Q, so with radius 50.
    circle = circle_about(o, q);
  }
  int o = 0, q = 0, circle = 0;
};

TEST_F(CircleRecomputeTest, ParallelThroughAPointMeetsTheCircleOrLeavesTheBoard) {
  const int p = point("P", 100, 200), a = point("A", 100, 300), b = point("B", 140, 300), x = point("X", 0, 0);
  // The horizontal line through P meets the circle at (150,200) and (250,200); with slot 7 set to
  // 1 the row keeps (250,200).
  row_with(10, {{0, p}, {1, a}, {2, b}, {3, o}, {4, q}, {5, x}, {7, 1}, {10, circle}});
  drag(p, 100, 200);
  EXPECT_EQ(place_of(x), (place{250, 200}));
  move_without_repaint(p, 100, 300);
  // The line y = 300 passes 100 from the centre, beyond the radius 50, so X is sent off the board
  // to (10000, 10000) and marked for repaint.
  EXPECT_EQ(place_of(x), (place{10000, 10000}));
  EXPECT_TRUE(marked(x));
  // The repaint after the move without it clears the marks before the next drag.
  redraw_moved_figure(*picture);
  drag(p, 100, 200);
  EXPECT_EQ(place_of(x), (place{250, 200}));
}

TEST_F(CircleRecomputeTest, LineMeetingCircleKeepsItsPointWhenTheyStopMeeting) {
  const int c = point("C", 100, 200), d = point("D", 140, 200), x = point("X", 0, 0);
  row_with(11, {{0, x}, {1, c}, {2, d}, {3, o}, {4, q}, {7, 1}, {12, circle}});
  drag(c, 100, 200);
  EXPECT_EQ(place_of(x), (place{250, 200}));
  // The line from (100,200) through (140,240) passes 20 pixels from the
  // circle: no meeting, not even a touching one.
  move_without_repaint(d, 140, 240);
  EXPECT_EQ(place_of(x), (place{250, 200}));
  EXPECT_FALSE(marked(x));
  redraw_moved_figure(*picture);

  drag(o, 220, 200);
  // The circle's radius is recomputed from Q: |(200,150) − (220,200)| = √2900 ≈ 53.85, stored as
  // 54.
  EXPECT_EQ(figure::circle_at(circle).radius, 54);
  EXPECT_EQ(figure::circle_at(circle).colour_kind, figure::circle_condition);
}

TEST_F(CircleRecomputeTest, PointOnCircleKeepsItsDirectionFromTheCentre) {
  const int p = point("P", 240, 230);
  figure::circle_at(circle).points_on.append(p);
  row_with(7, {{2, p}, {7, circle}});
  // P's direction from O is (40,30), length 50; at radius 100 it doubles to (80,60), so P goes to
  // (280,260).
  drag(q, 200, 100);  // radius 100
  EXPECT_EQ(place_of(p), (place{280, 260}));
  drag(p, 200, 200);  // onto the centre: no direction, left where dropped
  EXPECT_EQ(place_of(p), (place{200, 200}));
}

TEST_F(RecomputeTest, CentroidMarksOnlyTheMidpointsOfTheSidesThroughTheMovedVertex) {
  const int a = point("A", 100, 100), b = point("B", 400, 100), c = point("C", 100, 400);
  const int g = point("G", 0, 0), ma = point("D", 0, 0), mb = point("E", 0, 0), mc = point("F", 0, 0);
  row_with(18, {{0, g}, {1, a}, {2, b}, {3, c}, {4, ma}, {5, mb}, {6, mc}});
  // G is the mean of the vertices (200,200), and the midpoint of BC is (250,250).
  drag(c, 100, 400);
  EXPECT_EQ(place_of(g), (place{200, 200}));
  EXPECT_EQ(place_of(ma), (place{250, 250}));

  // A moved without repaint: G becomes (630/3, 600/3) = (210,200), and only rows through A mark
  // their points; the midpoint of BC keeps its place and no mark.
  move_without_repaint(a, 130, 100);
  EXPECT_EQ(place_of(g), (place{210, 200}));
  EXPECT_EQ(place_of(mb), (place{115, 250}));
  EXPECT_EQ(place_of(mc), (place{265, 100}));
  EXPECT_TRUE(marked(g));
  EXPECT_TRUE(marked(mb));
  EXPECT_TRUE(marked(mc));
  EXPECT_FALSE(marked(ma));
}

TEST_F(RecomputeTest, CircumcentreAndDiameterCentreCarryTheirCircles) {
  const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 100, 300), o = point("O", 200, 200);
  const int circumcircle = circle_about(o, a);
  for (int p : {b, c}) figure::circle_at(circumcircle).points_on.append(p);
  // Slot 10 names the circle the circumcentre row carries along with O.
  row_with(19, {{0, o}, {1, a}, {2, b}, {3, c}, {10, circumcircle}});
  const int p = point("P", 100, 200), q = point("Q", 300, 200), m = point("M", 200, 200);
  const int on_diameter = circle_about(m, p);
  row_with(15, {{0, p}, {1, q}, {2, m}});

  drag(a, 120, 140);
  // The circumcentre of A, B and C is (235.71, 235.71), the radius 150.17.
  EXPECT_EQ(place_of(o), (place{236, 236}));
  EXPECT_EQ(figure::circle_at(circumcircle).radius, 150);
  drag(q, 300, 300);
  EXPECT_EQ(place_of(m), (place{200, 250}));
  const auto& moved = figure::circle_at(on_diameter);
  EXPECT_EQ((place{moved.cx, moved.cy}), (place{200, 250}));
  // P (100,200) is √(100² + 50²) ≈ 111.8 from the new centre (200,250), so the radius is 112.
  EXPECT_EQ(moved.radius, 112);
}

TEST_F(RecomputeTest, MeetingOfTwoCirclesKeepsItsSideAndItsMirror) {
  const int o1 = point("O", 200, 200), q1 = point("Q", 250, 200);
  const int o2 = point("R", 260, 200), q2 = point("S", 310, 200);
  const int c1 = circle_about(o1, q1), c2 = circle_about(o2, q2);
  const int x = point("X", 0, 0), y = point("Y", 0, 0);
  const int first = row_with(13, {{0, x}, {7, 1}, {12, c1}, {13, c2}});
  row_with(13, {{0, y}, {7, 0}, {12, c1}, {13, c2}, {15, x}});
  drag(o2, 270, 200);  // its defining point stays: radius 40
  // Centres 70 apart with radii 50 and 40: the meetings lie (5800/140 ≈ 41.4, ±28) from (200,200),
  // that is (241,228) and (241,172); slot 7 = 1 keeps the lower one for X, and Y, tied to X by
  // slot 15, takes the other.
  EXPECT_EQ(place_of(x), (place{241, 228}));
  EXPECT_EQ(place_of(y), (place{241, 172}));
  // Slot 7 set to 2 makes X take the upper meeting; with radius 50 again and centres 60 apart the
  // meetings are (230,160) and (230,240), and Y stays the mirror.
  row_of(first).slots[7] = 2;
  drag(o2, 260, 200);
  EXPECT_EQ(place_of(x), (place{230, 160}));
  EXPECT_EQ(place_of(y), (place{230, 240}));
  // Circles apart: no meeting, the point leaves the board.
  drag(o2, 400, 200);
  EXPECT_EQ(place_of(x), (place{10000, 10000}));
}

TEST_F(RecomputeTest, MovedFigureRepaintsAsAFreshDrawing) {
  const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 300, 300);
  const int e = point("E", 0, 0), m = point("M", 0, 0);
  int pa = 0, pb = 0;
  for (auto [u, v] : {std::pair{a, b}, {b, c}, {a, c}})
    figure::line_at(figure::add_line_record(u, v, pa, pb, 1, -1, 0)).line_kind = figure::line_kind_on;
  const int circle = circle_about(a, b);
  row_with(5, {{0, a}, {1, b}, {2, m}});
  row_with(14, {{0, a}, {1, b}, {2, c}, {3, e}});
  for (int p : {e, m}) figure::point_at(p).drawn = 2;
  drag(a, 100, 100);
  // A whole redraw on a cleared canvas gives the picture the drags then repaint piece by piece.
  platform::clear_canvas(*picture);
  redraw_whole_figure(*picture);

  // Each of the twenty small drags repaints only what moved; the picture they leave must match a
  // fresh whole redraw with no point left marked.
  for (int step = 1; step <= 20; ++step) drag(a, 100 + step, 100 + 2 * step);
  const auto moved = snapshot();
  ASSERT_FALSE(board_is_white());
  EXPECT_EQ(figure::circle_at(circle).colour_kind, figure::circle_condition);
  for (int p = 1; p <= points_count(); ++p) EXPECT_FALSE(marked(p)) << p;

  platform::clear_canvas(*picture);
  redraw_whole_figure(*picture);
  EXPECT_EQ(moved, snapshot());
  // Called again it takes everything off.
  redraw_whole_figure(*picture);
  EXPECT_TRUE(board_is_white());
}

}  // namespace
}  // namespace construct::testing
