/*
 * Tests how points are ordered along a line and how that order is kept. A two-point comparison
 * with an optional reference direction decides which point comes first. Insertion uses it to place
 * a point, link the line on the point's record and report the entry it took, and it refuses whole
 * when the line is full. Further cases cover re-sorting after points move, entering every point
 * pair of a line into the fact index, and making or finding the crossing of two lines.
 */
#include "figure/data/registry.h"
#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

using LineOrder = PaintedFigureTest;

struct compare_case {
  const char* what;
  int px, py, qx, qy;
  int rx, ry, sx, sy;  // reference points; all 0 for the default direction
  int expected;
};

TEST_F(LineOrder, ComparePointsOnLine) {
  // A 3-pixel gap gives no order while 4 pixels do; a reference orders the points from R towards
  // S, and a reference whose places lie only about 2.8 pixels apart yields 0.
  const compare_case cases[] = {
      {"3 pixels apart: no order", 10, 10, 13, 10, 0, 0, 0, 0, 0},
      {"4 pixels apart, left to right", 10, 10, 14, 10, 0, 0, 0, 0, 1},
      {"4 pixels apart, right to left", 14, 10, 10, 10, 0, 0, 0, 0, -1},
      {"steep line runs bottom to top", 50, 90, 52, 40, 0, 0, 0, 0, 1},
      {"steep line, top point first", 52, 40, 50, 90, 0, 0, 0, 0, -1},
      {"reference to the right", 10, 50, 30, 52, 0, 50, 100, 50, 1},
      {"reference to the left", 10, 50, 30, 52, 100, 50, 0, 50, -1},
      {"reference straight down, 3 above", 50, 47, 50, 50, 50, 0, 50, 100, 0},
      {"reference straight down, 6 above", 50, 44, 50, 50, 50, 0, 50, 100, 1},
      {"reference straight up, 3 above", 50, 47, 50, 50, 50, 100, 50, 0, -1},
      {"reference straight up, 6 below", 50, 56, 50, 50, 50, 100, 50, 0, 1},
      {"reference a single place", 10, 10, 90, 10, 50, 50, 52, 52, 0},
  };
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    const int p = point("P", c.px, c.py);
    const int q = point("Q", c.qx, c.qy);
    int r = 0;
    int s = 0;
    // All-zero reference coordinates leave r and s at 0, so the call uses its default direction.
    if (c.rx || c.ry || c.sx || c.sy) {
      r = point("R", c.rx, c.ry);
      s = point("S", c.sx, c.sy);
    }
    EXPECT_EQ(compare_points_on_line(p, q, r, s), c.expected) << c.what;
    EXPECT_EQ(compare_points_on_line(-p, -q, -r, -s), c.expected) << c.what << " (signs ignored)";
  }
}

class InsertPoint : public PaintedFigureTest {
 protected:
  void SetUp() override {
    PaintedFigureTest::SetUp();
    a = point("A", 20, 50);
    d = point("D", 140, 50);
    int pa = 0;
    int pd = 0;
    int arrow = 0;
    line = add_line(a, d, pa, pd, 0, arrow);
  }
  int a = 0, d = 0, line = 0;
};

TEST_F(InsertPoint, GoesInItsOrderAndRegistersTheLine) {
  const int c = point("C", 100, 50);
  const int b = point("B", 60, 50);
  int position = 0;
  EXPECT_TRUE(insert_point_on_line(c, line, position, 0));
  // C at x = 100 falls between A (20) and D (140), so it takes entry 2; B at x = 60 then also
  // lands at 2, pushing C to 3.
  EXPECT_EQ(position, 2);
  EXPECT_TRUE(insert_point_on_line(b, line, position, 0));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(entries(line_at(line)), (std::vector<int>{a, b, c, d}));
  EXPECT_EQ(line_at(line).end1, a);
  EXPECT_EQ(line_at(line).end2, d);
  EXPECT_TRUE(point_at(b).lines_through.contains(line));
  // Layer 1 keeps the point as it was before it went on the line.
  EXPECT_FALSE(point_at(b, 1).lines_through.contains(line));
  // The ends before the last insertion.
  EXPECT_EQ(line_at(line).defining_points, (std::array<int, 2>{a, d}));

  // A point already there keeps its place and changes nothing else.
  const auto before = entries(line_at(line));
  EXPECT_TRUE(insert_point_on_line(c, line, position, 0));
  // A point already listed still returns true and reports its present entry.
  EXPECT_EQ(position, 3);
  EXPECT_EQ(entries(line_at(line)), before);
}

TEST_F(InsertPoint, AuxiliaryPointsGiveWay) {
  // Auxiliary point 99 at the first end, 97 inside.
  point_at(99).x = 10;
  point_at(99).y = 50;
  point_at(97).x = 80;
  point_at(97).y = 50;
  auto& rec = line_at(line);
  rec.points_on.clear();
  for (int p : {99, a, 97, d}) rec.points_on.append(p);
  rec.end1 = 99;
  rec.end2 = d;

  const int b = point("B", 60, 50);
  int position = 0;
  // The return value is not checked here, only the resulting entries and end.
  insert_point_on_line(b, line, position, 0);
  // 99 left from the end; the first interior entry above 95 left as well.
  EXPECT_EQ(entries(line_at(line)), (std::vector<int>{a, b, d}));
  EXPECT_EQ(line_at(line).end1, a);
}

TEST_F(InsertPoint, FullLineRefusesAndStaysAsItWas) {
  // Seven points from x = 35 to 125 in steps of 15 bring the line to nine entries, at which the
  // insertion below is refused.
  for (int i = 1; i <= 7; ++i) {
    int position = 0;
    ASSERT_TRUE(insert_point_on_line(point("", 20 + 15 * i, 50), line, position, 0));
  }
  ASSERT_EQ(line_at(line).points_on.count, 9);
  const auto before = entries(line_at(line));
  const int extra = point("X", 30, 50);
  int position = -1;
  EXPECT_FALSE(insert_point_on_line(extra, line, position, -1));
  // A refused insertion sets position to 0 in place of the -1 it came in with.
  EXPECT_EQ(position, 0);
  EXPECT_EQ(entries(line_at(line)), before);
  EXPECT_FALSE(point_at(extra).lines_through.contains(line));
}

TEST_F(LineOrder, RelationLineIsResortedAfterAMove) {
  const auto [a, b, c, d] = points_in_a_row<4>();
  line_layer_rec head;
  for (int p : {a, -b, c, -d}) head.points_on.append(p);
  head.end1 = a;
  head.end2 = d;

  point_at(b).x = 100;  // B and C swap places
  point_at(c).x = 60;
  sort_line_points_by_position(head);
  // The signs stay with their slots while the numbers move: slot 2 keeps its minus and now holds
  // C.
  EXPECT_EQ(entries(head), (std::vector<int>{a, -c, b, -d}));
  EXPECT_EQ(head.end1, a);
  EXPECT_EQ(head.end2, d);

  // An end with no place at present leaves the head alone.
  point_at(d).x = point_at(d).y = no_solution;
  point_at(b).x = 60;
  sort_line_points_by_position(head);
  EXPECT_EQ(entries(head), (std::vector<int>{a, -c, b, -d}));
}

TEST_F(LineOrder, EveryPairOfALineEntersTheIndex) {
  const auto [a, b, c] = points_in_a_row<3>();
  int pa = 0, pc = 0, arrow = 0, position = 0;
  const int line = add_line(a, c, pa, pc, 0, arrow);
  insert_point_on_line(b, line, position, 0);
  point_at(95).x = 120;  // auxiliary points stay out of the index
  point_at(95).y = 50;
  insert_point_on_line(95, line, position, 0);
  register_point_pairs_of_line(line);
  // A, B and C make three pairs; 95, though listed on the line, adds none.
  EXPECT_EQ(figure::table_counts.point_pair_lines_count, 3);
  int q = 0;
  // Though asked with C first, the found entry stores the pair in the line's order.
  ASSERT_EQ(find_in_point_pair_lines(c, a, q, 0), -1);
  EXPECT_EQ(fact_index.point_pair_lines[q].layers[0].line, line);
  EXPECT_EQ(fact_index.point_pair_lines[q].layers[0].position1, 1);  // of A
  EXPECT_EQ(fact_index.point_pair_lines[q].layers[0].position2, 3);  // of C
}

TEST_F(LineOrder, IntersectionOfLines) {
  const int a = point("A", 20, 20);
  const int b = point("B", 180, 140);
  const int c = point("C", 20, 140);
  const int d = point("D", 180, 20);
  int meeting = 0;
  // A-B and C-D are the diagonals of the box from (20, 20) to (180, 140), crossing at its middle
  // (100, 80); four points already exist, so the meeting is number 5.
  add_intersection_of_lines(a, b, c, d, 0, 0, meeting);
  ASSERT_EQ(meeting, 5);
  EXPECT_EQ(point_at(meeting).x, 100);
  EXPECT_EQ(point_at(meeting).y, 80);
  EXPECT_EQ(point_at(meeting).freedom, freedom_constructed);
  EXPECT_EQ(point_at(meeting).drawn, 2);  // painted after the insertions
  EXPECT_EQ(entries(line_at(1)), (std::vector<int>{a, meeting, b}));
  EXPECT_EQ(line_at(2).points_on.count, 3);

  // Lines through a common point: that point, nothing new.
  int shared = 0;
  // Both pairs include the meeting point, so it comes back and the count stays at 5.
  add_intersection_of_lines(a, meeting, c, meeting, 0, 0, shared);
  EXPECT_EQ(shared, meeting);
  EXPECT_EQ(table_counts.points_count, 5);

  // Parallel lines meet nowhere.
  const int e = point("E", 20, 150);
  const int f = point("F", 100, 150);
  const int g = point("G", 20, 155);
  const int h = point("H", 100, 155);
  int none = 0;
  add_intersection_of_lines(e, f, g, h, 0, 0, none);
  EXPECT_EQ(none, 0);
  // E-F and G-H run level at y = 150 and 155, so the count of 9 is just the four points E to H.
  EXPECT_EQ(table_counts.points_count, 9);
}

}  // namespace
}  // namespace figure::testing
