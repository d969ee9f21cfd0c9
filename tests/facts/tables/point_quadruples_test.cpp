// Point quadruples kept once whatever their rotation or direction.
#include "facts/tables/line_fact_tables.h"
#include "facts/tables/point_quadruples.h"

#include "facts/data/line_fact_tables.h"
#include "facts/judgement_fixture.h"

namespace facts::testing {
namespace {

class PointQuadrupleTest : public JudgementTest {};

TEST_F(PointQuadrupleTest, OneEntryPerClosedSequence) {
  // {7, 3, 9, 5} is stored starting at its smallest point 3, followed by its neighbour 7 and then
  // around the cycle in that direction.
  const int first = find_or_add_point_quadruple({7, 3, 9, 5});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(line_facts.point_quadruples[1].layers[0].numbers, (std::array{3, 7, 5, 9}));
  // Both a rotation and the reverse direction of the same closed sequence find entry 1.
  EXPECT_EQ(find_or_add_point_quadruple({5, 9, 3, 7}), first);
  EXPECT_EQ(find_or_add_point_quadruple({5, 7, 3, 9}), first);
  const int second = find_or_add_point_quadruple({1, 2, 3, 4});
  EXPECT_EQ(second, 2);
  // Twelve more entries bring the table to 14. Entry 8 is {25, 40, 41, 42}, which the rotation
  // below finds.
  for (int i = 0; i < 12; ++i) find_or_add_point_quadruple({20 + i, 40, 41, 42});
  EXPECT_EQ(figure::table_counts.point_quadruples_count, 14);
  EXPECT_EQ(find_or_add_point_quadruple({4, 3, 2, 1}), second);
  EXPECT_EQ(find_or_add_point_quadruple({40, 41, 42, 25}), 8);
  // Every order finds every entry.
  for (int order = 0; order < 4; ++order)
    for (int r = 1; r <= 14; ++r) {
      int q = 0;
      // Every order value must find each stored quadruple and give back its own record number.
      EXPECT_TRUE(find_in_point_quadruples(line_facts.point_quadruples[r].layers[0], order, q, give_record)) << order;
      EXPECT_EQ(q, r) << order;
    }
}

}  // namespace
}  // namespace facts::testing
