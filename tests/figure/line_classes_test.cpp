/*
 * Exercises how two lines are marked parallel or perpendicular. A mark is written into both lines'
 * lists, kept in ascending order, and the call returns -1 when it adds something and 0 when it
 * refuses or finds the pair already marked. A parallel mark also carries perpendiculars across the
 * class. Parallel lines through a shared point merge into the line made first, and the merged line
 * leaves the board.
 */
#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

// Four separate horizontal lines and one through A and a point below it.
class LineClasses : public PaintedFigureTest {
 protected:
  void SetUp() override {
    PaintedFigureTest::SetUp();
    for (int i = 0; i < 4; ++i) {
      const int y = 20 + 30 * i;
      lines[i] = prover_line(point("", 20, y), point("", 180, y));
    }
  }
  int prover_line(int a, int b) {
    int pa = 0, pb = 0, arrow = 0;
    return add_line(a, b, pa, pb, 0, arrow);
  }
  // Entries are numbered from 1 to count, hence the loop bounds.
  std::vector<int> list(const number_list<8>& l) {
    std::vector<int> v;
    for (int i = 1; i <= l.count; ++i) v.push_back(l.at(i));
    return v;
  }
  std::array<int, 4> lines{};
};

TEST_F(LineClasses, ParallelsAreKeptAscendingOnBothSides) {
  EXPECT_EQ(mark_lines_parallel(lines[0], lines[3], 0), -1);
  EXPECT_EQ(mark_lines_parallel(lines[0], lines[1], 0), -1);
  EXPECT_EQ(list(line_at(lines[0]).parallels), (std::vector<int>{lines[1], lines[3]}));
  EXPECT_EQ(list(line_at(lines[3]).parallels), (std::vector<int>{lines[0]}));
  // The same pair again changes nothing.
  EXPECT_EQ(mark_lines_parallel(lines[3], lines[0], 0), 0);
  EXPECT_EQ(list(line_at(lines[0]).parallels), (std::vector<int>{lines[1], lines[3]}));
  // A line paired with itself is refused.
  EXPECT_EQ(mark_lines_parallel(lines[0], lines[0], 0), 0);
}

TEST_F(LineClasses, DeclaringAParallelCarriesThePerpendicularsOver) {
  const int c = prover_line(point("", 100, 5), point("", 100, 150));
  ASSERT_EQ(mark_lines_perpendicular(lines[0], c, 0), -1);
  ASSERT_EQ(mark_lines_parallel(lines[0], lines[1], -1), -1);
  EXPECT_EQ(list(line_at(lines[1]).perpendiculars), (std::vector<int>{c}));
  EXPECT_EQ(list(line_at(c).perpendiculars), (std::vector<int>{lines[0], lines[1]}));

  // Perpendicular to one of a class makes it parallel to the other's
  // perpendiculars.
  ASSERT_EQ(mark_lines_perpendicular(lines[2], c, -1), -1);
  EXPECT_EQ(list(line_at(lines[2]).parallels), (std::vector<int>{lines[0], lines[1]}));
}

TEST_F(LineClasses, PerpendicularRefusals) {
  EXPECT_EQ(mark_lines_perpendicular(lines[0], lines[0], 0), 0);
  EXPECT_EQ(mark_lines_perpendicular(lines[0], 0, 0), 0);
  EXPECT_EQ(mark_lines_perpendicular(lines[0], lines[1], 0), -1);
  // Repeating a pair that is already marked returns 0 and adds nothing.
  EXPECT_EQ(mark_lines_perpendicular(lines[0], lines[1], 0), 0);
  EXPECT_EQ(list(line_at(lines[0]).perpendiculars), (std::vector<int>{lines[1]}));
}

TEST_F(LineClasses, FullListRefusesOnBothSides) {
  for (int i = 0; i < 8; ++i) {
    const int y = 5 + 2 * i;
    ASSERT_EQ(mark_lines_parallel(lines[0], prover_line(point("", 10 + i, y + 100), point("", 200, y + 100)), 0), -1);
  }
  ASSERT_TRUE(line_at(lines[0]).parallels.full());
  EXPECT_EQ(mark_lines_parallel(lines[1], lines[0], 0), 0);
  EXPECT_EQ(line_at(lines[1]).parallels.count, 0);
  EXPECT_FALSE(line_at(lines[0]).parallels.contains(lines[1]));
}

TEST_F(PaintedFigureTest, ParallelLinesThroughACommonPointMergeIntoTheLowerLine) {
  const auto [a, b, c, d] = points_in_a_row<4>();
  const int other = point("E", 100, 120);
  const int low = shown_line({a, c});
  const int between = shown_line({c, other});
  const int high = shown_line({b, c, d});
  // The perpendicular mark gives between a reference to high that the merge has to clear.
  ASSERT_EQ(mark_lines_perpendicular(between, high, 0), -1);

  EXPECT_EQ(mark_lines_parallel(high, low, -1), 0);
  // Only low and between remain.
  EXPECT_EQ(table_counts.lines_count, 2);
  EXPECT_EQ(entries(line_at(low)), (std::vector<int>{a, b, c, d}));
  EXPECT_EQ(line_at(low).parallels.count, 0);
  // The perpendicular that named the merged line no longer does.
  EXPECT_EQ(line_at(between).perpendiculars.count, 0);
  EXPECT_TRUE(point_at(d).lines_through.contains(low));
  EXPECT_FALSE(point_at(d).lines_through.contains(high));
  // The merged line was taken off the board, the lower one shows A-D.
  EXPECT_EQ(at(120, 50), palette(3));
  // Painting the two remaining lines a second time takes them off, so a white board means no trace
  // of high was left.
  paint_line_record(board(), line_at(low), 1, 0);
  paint_line_record(board(), line_at(between), 1, 0);
  EXPECT_TRUE(board_is_white());
}

}  // namespace
}  // namespace figure::testing
