// Questions about the figure shared by the prover, constructions and board.
#include <gtest/gtest.h>

#include "facts/data/line_fact_tables.h"
#include "figure/data/registry.h"
#include "figure/predicates.h"

namespace facts {
namespace {

using namespace figure;

// Fixture that builds points, lines and circles straight into the figure's tables; SetUp resets
// the figure before each test, so records made in one test do not carry into the next.
class FigurePredicatesTest : public ::testing::Test {
 protected:
  void SetUp() override { figure::reset_for_new_problem(); }
  // Appends a point record, sets its board coordinates and returns its number.
  static int point(int x, int y) {
    const int p = append_point();
    point_at(p).x = x;
    point_at(p).y = y;
    return p;
  }
  // Lists the points in the given order; entries may be signed, as at 37, so the ends take the
  // absolute values of the first and last entries.
  static int line(std::initializer_list<int> points, std::uint8_t kind = line_kind_on) {
    const int l = append_line_record();
    auto& rec = line_at(l);
    for (int p : points) rec.points_on.append(p);
    rec.end1 = std::abs(rec.points_on.first());
    rec.end2 = std::abs(rec.points_on.last());
    rec.line_kind = kind;
    rec.own_index = l;
    return l;
  }
};

TEST_F(FigurePredicatesTest, PositionsOnLinesAndCircles) {
  line_layer_rec relation;
  // The entry -2 still matches point 2: the call returns -1 and writes 2, its 1-based place, into
  // position; for the missing point 4 it returns 0 and leaves position alone.
  for (int e : {1, -2, 3}) relation.points_on.append(e);
  int position = 9;
  EXPECT_EQ(figure::point_position_on_line(2, relation, position), -1);
  EXPECT_EQ(position, 2);
  position = 9;
  EXPECT_EQ(figure::point_position_on_line(4, relation, position), 0);
  EXPECT_EQ(position, 9);

  const int c = append_circle_record();
  circle_at(c).points_on.append(5);
  // -1 when the circle lists the point; 0 when it does not, and 0 for c + 1, a circle number past
  // the last record.
  EXPECT_EQ(figure::point_on_circle(5, c), -1);
  EXPECT_EQ(figure::point_on_circle(6, c), 0);
  EXPECT_EQ(figure::point_on_circle(5, c + 1), 0);
}

TEST_F(FigurePredicatesTest, CommonPointOfTwoLines) {
  const int a = line({1, 2, 3}), b = line({4, 3, 2});
  int pa = -1, pb = -1;
  // Points 2 and 3 are both common; 2 wins because it comes first in a, and pa, pb get its places
  // in a (2) and in b (3).
  EXPECT_EQ(figure::common_point_of_lines(a, b, pa, pb), 2);  // first in a's order
  EXPECT_EQ(pa, 2);
  EXPECT_EQ(pb, 3);
  const int c = line({7, 8});
  // With no common point both places are zeroed.
  EXPECT_EQ(figure::common_point_of_lines(a, c, pa, pb), 0);
  EXPECT_EQ(pa, 0);
  EXPECT_EQ(pb, 0);
  pa = pb = -1;
  EXPECT_EQ(figure::common_point_of_lines(a, a, pa, pb), 0);  // one line
  EXPECT_EQ(figure::common_point_of_lines(a, 0, pa, pb), 0);
  EXPECT_EQ(pa, -1);
}

TEST_F(FigurePredicatesTest, DrawnLinesLyingOnEachOther) {
  const int a = line({point(0, 0), point(100, 0)});
  const int near = line({point(20, 5), point(80, -5)});
  const int off = line({point(20, 6), point(80, 0)});
  const int prover = line({point(20, 0), point(80, 0)}, line_kind_prover);
  // Line a runs along y = 0. Line near has both ends 5 pixels off it and counts; line off has one
  // end 6 pixels off and does not. A line of prover kind does not count even though it lies on a.
  EXPECT_EQ(figure::lines_coincide_on_board(a, near), -1);
  EXPECT_EQ(figure::lines_coincide_on_board(a, off), 0);
  EXPECT_EQ(figure::lines_coincide_on_board(a, prover), 0);
}

}  // namespace
}  // namespace facts

namespace facts {
namespace {

using namespace figure;

class BoardPredicatesTest : public FigurePredicatesTest {};

TEST_F(BoardPredicatesTest, ClickNearACircle) {
  circle_layer_rec circle;
  circle.cx = circle.cy = 100;
  circle.radius = 50;
  // The test is on distance from the centre minus the radius: 155 and (100, 45) are 5 off, 156 is
  // 6 off, and the centre is 50 off.
  EXPECT_EQ(figure::point_near_circle(155, 100, circle), -1);  // 5 pixels off
  EXPECT_EQ(figure::point_near_circle(156, 100, circle), 0);
  EXPECT_EQ(figure::point_near_circle(100, 45, circle), -1);
  EXPECT_EQ(figure::point_near_circle(100, 100, circle), 0);
}

TEST_F(BoardPredicatesTest, KindOfAnAngleAtItsVertex) {
  const int l = point(10, 0);
  // The vertex is (10,0) and one arm goes up to (10,10). The dot product of the arms gives the
  // sign: (0,0) is at a right angle, giving 0; (0,5) gives +50 and (0,-5) gives -50.
  EXPECT_EQ(figure::angle_sign_at_vertex(point(0, 0), l, point(10, 10)), 0);
  EXPECT_GT(figure::angle_sign_at_vertex(point(0, 5), l, point(10, 10)), 0);
  EXPECT_LT(figure::angle_sign_at_vertex(point(0, -5), l, point(10, 10)), 0);
}

TEST_F(BoardPredicatesTest, FootAlongOrAcrossALine) {
  const int a = point(0, 0), b = point(10, 0);
  struct Case {
    int mode;
    int x, y;
    float ratio;
  };
  // (4,7) against a(0,0) to b(10,0): mode 0 gives the foot (4,0) and ratio 4/10 along ab; mode 1
  // gives (0,7) and ratio -7/10 across it.
  for (const Case& c : {Case{0, 4, 0, 0.4f}, Case{1, 0, 7, -0.7f}}) {
    int x = -1, y = -1;
    float ratio = 0;
    EXPECT_EQ(figure::perpendicular_foot_coordinates(4, 7, a, b, 0, c.mode, x, y, ratio), -1) << c.mode;
    EXPECT_EQ(std::pair(x, y), std::pair(c.x, c.y)) << c.mode;
    EXPECT_FLOAT_EQ(ratio, c.ratio) << c.mode;
  }
  const int near = point(1, 0);
  int x = -1, y = -1;
  float ratio = 9;
  // With the ends one pixel apart the call fails, and every output is left as it was.
  EXPECT_EQ(figure::perpendicular_foot_coordinates(4, 7, a, near, 0, 0, x, y, ratio), 0);
  EXPECT_EQ(std::tuple(x, y, ratio), std::tuple(-1, -1, 9.0f));
}

}  // namespace
}  // namespace facts
namespace facts {
namespace {

using namespace figure;

int circle(int centre, std::initializer_list<int> points) {
  const int c = append_circle_record();
  circle_at(c).centre = centre;
  for (int p : points) circle_at(c).points_on.append(p);
  return c;
}

TEST_F(FigurePredicatesTest, CirclesThroughPointsAndTheirCommonPoints) {
  const int first = circle(9, {1, 2, 3}), second = circle(8, {3, 4, 1}), third = circle(9, {5});
  // The first argument is the circle number to start from, so first + 1 skips first and finds
  // second.
  EXPECT_EQ(figure::find_circle_through_point(1, 3), first);
  EXPECT_EQ(figure::find_circle_through_point(first + 1, 3), second);
  EXPECT_EQ(figure::find_circle_through_point(1, 7), 0);
  // Circle third is centred on 9 and holds point 5; point 4 lies only on second, which is centred
  // on 8.
  EXPECT_EQ(figure::circle_with_centre_through_point(5, 9), third);
  EXPECT_EQ(figure::circle_with_centre_through_point(4, 9), 0);

  int p = 0, q = 0;
  EXPECT_EQ(figure::two_common_points_of_circles(first, second, p, q), -1);
  EXPECT_EQ(std::pair(p, q), std::pair(1, 3));  // in the first circle's order
  p = q = 0;
  EXPECT_EQ(figure::two_common_points_of_circles(first, third, p, q), 0);

  line_layer_rec through;
  for (int e : {4, 3, 1}) through.points_on.append(e);
  int r = -1, s = -1;
  // The line {4,3,1} meets first at 3 and 1, given in the line's order; the circle third shares
  // none, so both outputs are zeroed.
  EXPECT_EQ(figure::two_common_points_of_line_and_circle(through, circle_at(first), r, s), 2);
  EXPECT_EQ(std::pair(r, s), std::pair(3, 1));
  EXPECT_EQ(figure::two_common_points_of_line_and_circle(through, circle_at(third), r, s), 0);
  EXPECT_EQ(std::pair(r, s), std::pair(0, 0));
}

TEST_F(FigurePredicatesTest, ParallelAndPerpendicularLinesOfAPoint) {
  const int a = line({point(0, 0), point(100, 0)}), b = line({point(0, 50), point(100, 50)});
  const int c = point(50, 50);
  line_at(b).points_on.append(c);
  line_at(a).perpendiculars.append(b);
  // The perpendicular list is one-sided: only a lists b.
  EXPECT_EQ(figure::line_in_perpendicular_list(a, b), -1);
  EXPECT_EQ(figure::line_in_perpendicular_list(b, a), 0);

  int fact = 0, found = 0;
  EXPECT_EQ(figure::find_parallel_line_through_point(c, fact, found), 0);
  // The count is raised before the resize, so the fact at index record exists. Point c lies on b,
  // so the call returns that fact and line b.
  const int record = ++table_counts.parallel_lines_count;
  line_facts.parallel_lines.resize(record + 1);
  line_facts.parallel_lines[record].layers[0].lines = {a, b};
  EXPECT_EQ(figure::find_parallel_line_through_point(c, fact, found), -1);
  EXPECT_EQ(std::pair(fact, found), std::pair(record, b));
}

}  // namespace
}  // namespace facts
