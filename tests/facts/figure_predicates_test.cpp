// Questions about the figure shared by the prover, constructions and board.
#include <gtest/gtest.h>

#include "facts/index/figure_predicates.h"
#include "figure/registry.h"

namespace facts {
namespace {

using namespace figure;

class FigurePredicatesTest : public ::testing::Test {
 protected:
  void SetUp() override { figure::reset_for_new_problem(); }
  static int point(int x, int y) {
    const int p = append_point();
    point_at(p).x = x;
    point_at(p).y = y;
    return p;
  }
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
  for (int e : {1, -2, 3}) relation.points_on.append(e);
  int position = 9;
  EXPECT_EQ(point_position_on_line(2, relation, position), -1);
  EXPECT_EQ(position, 2);
  position = 9;
  EXPECT_EQ(point_position_on_line(4, relation, position), 0);
  EXPECT_EQ(position, 9);

  const int c = append_circle_record();
  circle_at(c).points_on.append(5);
  EXPECT_EQ(point_on_circle(5, c), -1);
  EXPECT_EQ(point_on_circle(6, c), 0);
  EXPECT_EQ(point_on_circle(5, c + 1), 0);
}

TEST_F(FigurePredicatesTest, CommonPointOfTwoLines) {
  const int a = line({1, 2, 3}), b = line({4, 3, 2});
  int pa = -1, pb = -1;
  EXPECT_EQ(common_point_of_lines(a, b, pa, pb), 2);  // first in a's order
  EXPECT_EQ(pa, 2);
  EXPECT_EQ(pb, 3);
  const int c = line({7, 8});
  EXPECT_EQ(common_point_of_lines(a, c, pa, pb), 0);
  EXPECT_EQ(pa, 0);
  EXPECT_EQ(pb, 0);
  pa = pb = -1;
  EXPECT_EQ(common_point_of_lines(a, a, pa, pb), 0);  // one line
  EXPECT_EQ(common_point_of_lines(a, 0, pa, pb), 0);
  EXPECT_EQ(pa, -1);
}

TEST_F(FigurePredicatesTest, DrawnLinesLyingOnEachOther) {
  const int a = line({point(0, 0), point(100, 0)});
  const int near = line({point(20, 5), point(80, -5)});
  const int off = line({point(20, 6), point(80, 0)});
  const int prover = line({point(20, 0), point(80, 0)}, line_kind_prover);
  EXPECT_EQ(lines_coincide_on_board(a, near), -1);
  EXPECT_EQ(lines_coincide_on_board(a, off), 0);
  EXPECT_EQ(lines_coincide_on_board(a, prover), 0);
}

}  // namespace
}  // namespace facts
