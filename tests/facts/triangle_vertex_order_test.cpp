/*
 * Tests how three points are put in vertex order and filed as a triangle. Ordering sorts the
 * points into a key and reports a code for the order they were given in. Filing finds one record
 * for every naming of the same triangle. The fixture's points and lines give a real triangle 2-5-7
 * and a collinear run 2-1-5.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/triangle_tables.h"
#include "facts/judgements/triangle_judgements.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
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
    // Points 2, 1 and 5 go on one line, so the only triangle here is 2-5-7, whose other two sides
    // are the lines added next.
    line({2, 1, 5});
    line({2, 7});
    line({5, 7});
  }
};

TEST_F(TriangleVertexOrderTest, SortsTheVerticesAndNamesTheOrderOfTheGivenPoints) {
  triangle_layer_rec key;
  // Code starts at 9 so the test can see that the call overwrites it.
  int code = 9;
  EXPECT_EQ(order_triangle_vertices(7, 2, 5, key, code), 1);
  EXPECT_EQ(key.vertices, (std::array{2, 5, 7}));
  EXPECT_EQ(code, 3);
  EXPECT_NE(key.side_lines[0], 0);
  // A nonzero side line and a nonzero angle show that the key was filled, not only sorted.
  EXPECT_NE(key.vertex_angles[2], 0);
}

TEST_F(TriangleVertexOrderTest, CollinearOrRepeatedPointsMakeNoTriangle) {
  const std::array<std::array<int, 3>, 2> cases{{{2, 1, 5}, {2, 2, 7}}};
  for (const auto& p : cases) {
    triangle_layer_rec key;
    int code = 9;
    EXPECT_EQ(order_triangle_vertices(p[0], p[1], p[2], key, code), 0) << p[0] << p[1] << p[2];
    // A failed ordering leaves the code as it was, still 9.
    EXPECT_EQ(code, 9);
  }
}

// A triangle filed once is found again by its points under every naming,
// answering as when it was filed under that naming; a vertex that may no
// longer make an angle makes it none.
TEST_F(TriangleVertexOrderTest, FiledTriangleAnswersEveryNamingAsOrderingTheVerticesDoes) {
  int code = 0;
  std::array<int, 3> sides{}, angles{};
  const int t = find_or_add_triangle(7, 2, 5, sides, angles, code);
  ASSERT_NE(t, 0);
  const std::array<std::array<int, 3>, 6> namings{{{2, 5, 7}, {5, 7, 2}, {7, 2, 5}, {2, 7, 5}, {5, 2, 7}, {7, 5, 2}}};
  for (const auto& p : namings) {
    triangle_layer_rec key;
    int expected_code = 0;
    // Ordering this naming gives the code that filing under this naming should report.
    ASSERT_EQ(order_triangle_vertices(p[0], p[1], p[2], key, expected_code), 1);
    int found_code = 0;
    std::array<int, 3> found_sides{}, found_angles{};
    EXPECT_EQ(find_or_add_triangle(p[0], p[1], p[2], found_sides, found_angles, found_code), t);
    EXPECT_EQ(found_code, expected_code) << p[0] << p[1] << p[2];
    for (int k = 0; k < 3; ++k) {
      std::string text;
      // Vertex p[k] is measured between the point before it and the point after it, cyclically;
      // for naming {5, 7, 2} and k = 0 that is angle_number(2, 5, 7).
      EXPECT_EQ(found_angles[k], std::abs(figure::angle_number(p[(k + 2) % 3], p[k], p[(k + 1) % 3], text, 0)))
          << p[0] << p[1] << p[2] << " vertex " << k;
    }
  }
  // A vertex marked as added by the prover blocks the triangle; once restored, the same record t
  // comes back, not a new one.
  figure::point_at(5).exclusion = figure::exclusion_prover;
  EXPECT_EQ(find_or_add_triangle(7, 2, 5, code), 0);
  figure::point_at(5).exclusion = figure::exclusion_ordinary;
  EXPECT_EQ(find_or_add_triangle(7, 2, 5, code), t);
}

}  // namespace
}  // namespace facts::testing
