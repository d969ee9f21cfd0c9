// How two angles of a figure stand to each other, and the triangles that
// hold an angle.
#include "facts/judgements/angle_pairs.h"

#include "facts/angle_figure_fixture.h"
#include "facts/tables/angle_groups.h"
#include "facts/judgements/kept_angle_pairs.h"
#include "figure/data/registry.h"
#include "figure/line_order.h"
#include "figure/lines.h"

namespace facts::testing {
namespace {

class AnglePairTest : public AngleFigureTest {
 protected:
  void SetUp() override {
    AngleFigureTest::SetUp();
    extended();
  }
};

TEST_F(AnglePairTest, RelationCodesOfTwoAngles) {
  const int abc = angle(a, b, c), acb = angle(a, c, b), bac = angle(b, a, c), bam = angle(b, a, m),
            mac = angle(m, a, c), acd = angle(a, c, d), dce = angle(d, c, e);
  struct pair_case {
    int x, y;
    int code, first, second, sum_third, straight_third;
  };
  const pair_case cases[] = {
      {abc, acb, 15, abc, acb, 0, bac},                      // two angles of one triangle
      {bam, mac, 3, bam, mac, bac, 0},                       // adjacent, their outer angle
      {mac, bam, 5, bam, mac, bac, 0},                       // the same, named the other way round
      {acb, acd, 20, acd, acb, 0, 0},                        // a linear pair
      {acb, dce, 21, std::min(acb, dce), std::max(acb, dce), 0, 0},  // vertical angles
      {abc, abc, 2, abc, abc, 0, 0},
  };
  for (const auto& t : cases) {
    angle_pair_rec pair;
    EXPECT_EQ(relate_angle_pair(t.x, t.y, pair), -1) << t.code;
    EXPECT_EQ(pair.code, t.code);
    EXPECT_EQ(pair.first, t.first) << t.code;
    EXPECT_EQ(pair.second, t.second) << t.code;
    EXPECT_EQ(pair.sum_third, t.sum_third) << t.code;
    EXPECT_EQ(pair.straight_third, t.straight_third) << t.code;
  }
  angle_pair_rec none;
  EXPECT_EQ(relate_angle_pair(mac, abc, none), 0);
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(relate_angle_pair(0, abc, none), 0);
}

TEST_F(AnglePairTest, ClassifiedOverTheThirdAngle) {
  const int bam = angle(b, a, m), mac = angle(m, a, c), bac = angle(b, a, c);
  int representative = 0, third = 0;
  std::uint8_t code = 0, raw_code = 0;
  EXPECT_EQ(classify_angle_pair(bam, mac, representative, third, code, raw_code), -1);
  EXPECT_EQ(representative, bac);
  EXPECT_EQ(third, bac);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(raw_code, 3);
  // Vertical angles are one angle of their group, not a pair over a third.
  EXPECT_EQ(classify_angle_pair(angle(a, c, b), angle(d, c, e), representative, third, code, raw_code), 0);
  EXPECT_EQ(representative, 0);
  EXPECT_EQ(code, 0);
}

// Kept while a run lasts, a pair's relation still follows the figure: M,
// put on BC, becomes the vertex where the other lines of BAM and ABC meet,
// and a level taken back gives the relation of the figure it saved.
TEST_F(AngleFigureTest, KeptRelationsFollowTheFigure) {
  triangle();
  m = point("M", 200, 260);  // on BC in the drawing, not listed on it yet
  line({m, a});
  const int bam = angle(b, a, m), abc = angle(a, b, c);
  const auto relation = [&] {
    angle_pair_rec pair;
    const int answer = relate_angle_pair(bam, abc, pair);
    return std::pair(answer, pair.straight_third);
  };
  const kept_angle_pairs_scope kept;
  EXPECT_EQ(relation(), std::pair(0, 0));
  EXPECT_EQ(relation(), std::pair(0, 0));
  figure::save_layer(figure::first_aid_level);
  int position = 0;
  ASSERT_TRUE(figure::insert_point_on_line(m, figure::line_through(b, c), position, 0));
  EXPECT_EQ(relation(), std::pair(-1, angle(a, m, b)));
  figure::restore_layer(figure::first_aid_level);
  EXPECT_EQ(relation(), std::pair(0, 0));
}

TEST_F(AnglePairTest, TrianglesHoldingAnAngle) {
  const int acb = angle(a, c, b);
  std::vector<triangle_view_rec> list;
  angle_representatives(acb, 0, list, false);
  ASSERT_EQ(list.size(), 4u);
  const int expected[4][3] = {{c, f, m}, {c, f, b}, {c, a, m}, {c, a, b}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list[i].vertices[0], expected[i][0]);
    EXPECT_EQ(list[i].vertices[1], expected[i][1]);
    EXPECT_EQ(list[i].vertices[2], expected[i][2]);
    EXPECT_NE(list[i].triangle, 0);
    EXPECT_EQ(list[i].vertex_angles[0], acb);
  }
  angle_representatives(acb, f, list, true);
  ASSERT_EQ(list.size(), 8u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list[2 * i].vertices[1], expected[i][1]);
    EXPECT_EQ(list[2 * i + 1].vertices[1], expected[i][2]);  // the mirror follows its entry
    EXPECT_EQ(list[2 * i + 1].vertices[2], expected[i][1]);
    EXPECT_EQ(list[2 * i + 1].triangle, list[2 * i].triangle);
  }
  EXPECT_EQ(list[0].marked, -1);  // F is one of the points
  EXPECT_EQ(list[4].marked, 0);
}

}  // namespace
}  // namespace facts::testing
