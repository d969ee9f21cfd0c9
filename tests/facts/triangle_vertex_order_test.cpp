#include <gtest/gtest.h>

#include <array>

#include "facts/judgements/triangle_judgements.h"
#include "judgement_fixture.h"

namespace facts::testing {
namespace {

class TriangleVertexOrderTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    // Points 1, 2 and 5 on one line; 3, 4, 6 and 7 off it.
    const std::array<std::array<int, 2>, 7> places{{{200, 100}, {100, 100}, {50, 400}, {400, 450}, {300, 100}, {450, 300}, {200, 300}}};
    for (const auto& p : places) point("P", p[0], p[1]);
    line({2, 1, 5});
    line({2, 7});
    line({5, 7});
  }
};

TEST_F(TriangleVertexOrderTest, SortsTheVerticesAndNamesTheOrderOfTheGivenPoints) {
  triangle_layer_rec key;
  int code = 9;
  EXPECT_EQ(order_triangle_vertices(7, 2, 5, key, code), 1);
  EXPECT_EQ(key.vertices, (std::array{2, 5, 7}));
  EXPECT_EQ(code, 3);
  EXPECT_NE(key.side_lines[0], 0);
  EXPECT_NE(key.vertex_angles[2], 0);
}

TEST_F(TriangleVertexOrderTest, CollinearOrRepeatedPointsMakeNoTriangle) {
  const std::array<std::array<int, 3>, 2> cases{{{2, 1, 5}, {2, 2, 7}}};
  for (const auto& p : cases) {
    triangle_layer_rec key;
    int code = 9;
    EXPECT_EQ(order_triangle_vertices(p[0], p[1], p[2], key, code), 0) << p[0] << p[1] << p[2];
    EXPECT_EQ(code, 9);
  }
}

}  // namespace
}  // namespace facts::testing
