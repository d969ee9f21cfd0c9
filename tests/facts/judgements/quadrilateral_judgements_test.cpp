// Quadrilaterals named by four points in any order, and their classes.
#include "facts/judgements/quadrilateral_judgements.h"

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/quadrilateral_classes.h"
#include "figure/lines.h"
#include "facts/judgement_fixture.h"

namespace facts::testing {
namespace {

// The square A(150,100), B(100,50), C(50,100), D(100,150).
class QuadrilateralJudgementTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 150, 100);
    b = point("B", 100, 50);
    c = point("C", 50, 100);
    d = point("D", 100, 150);
  }
  // Files quadrilateral q in a class table and gives it that class, as the
  // class stores do.
  template <typename Record>
  static int file_class(std::vector<Record>& table, int& count, int q, int class_code) {
    // Class tables are numbered from 1; the quadrilateral gets both the class code and its row in
    // that table.
    const int record = ++count;
    table.resize(record + 1);
    table[record].layers[0].quadrilateral = q;
    quadrilateral_at(q).class_code = class_code;
    quadrilateral_at(q).class_number = record;
    return record;
  }
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(QuadrilateralJudgementTest, OneKeyForEveryNaming) {
  const std::array<std::array<int, 4>, 4> namings{{{a, b, c, d}, {b, c, d, a}, {d, c, b, a}, {a, d, c, b}}};
  for (const auto& n : namings) {
    quadrilateral_layer_rec key;
    int record = 0, position = 0;
    EXPECT_EQ(find_quadrilateral_by_points(n[0], n[1], n[2], n[3], key, record, position), 0);
    // Rotated, reversed and shifted namings all give the same key, A D C B, starting at A.
    EXPECT_EQ(key.vertices, (std::array{a, d, c, b}));
    EXPECT_EQ(key.largest_vertex, d);
  }
  const int q = find_or_add_quadrilateral(b, c, d, a);
  ASSERT_NE(q, 0);
  EXPECT_EQ(find_or_add_quadrilateral(a, b, d, c), q);  // crossed naming, the same four sides
  EXPECT_EQ(figure::table_counts.quadrilaterals_count, 1);
  // A repeated vertex names no quadrilateral, so nothing is added.
  EXPECT_EQ(find_or_add_quadrilateral(a, b, a, c), 0);
  quadrilateral_layer_rec key;
  int record = 0, position = 0;
  EXPECT_EQ(find_quadrilateral_by_points(c, d, a, b, key, record, position), -1);
  EXPECT_EQ(record, q);
}

TEST_F(QuadrilateralJudgementTest, ASquareAnswersForItsLessSpecialClasses) {
  const int q = find_or_add_quadrilateral(a, b, c, d);
  auto& t = quadrilateral_facts;
  const int square = file_class(t.squares, figure::table_counts.squares_count, q, class_square);
  int record = 0, quadrilateral = 0, class_code = 0, position = position_test_only;
  // A question about a rectangle is answered by the stored square: the square's record, its
  // quadrilateral and its class code come back.
  EXPECT_EQ(judge_rectangle(d, c, b, a, record, quadrilateral, position, class_code), -1);
  EXPECT_EQ(std::tuple(record, quadrilateral, class_code), std::tuple(square, q, 200));
  EXPECT_EQ(judge_rhombus(b, c, d, a, record, quadrilateral, position, class_code), -1);
  EXPECT_EQ(record, square);
  // A parallelogram is asked of its own table first only once one is stored.
  quadrilateral_class_layer_rec other;
  other.quadrilateral = 99;
  // A parallelogram filed for another quadrilateral makes that table non-empty without answering
  // for q.
  store<parallelograms_traits>(other, {0});
  class_code = 0;
  EXPECT_EQ(judge_parallelogram(a, b, c, d, record, position, quadrilateral, class_code), -1);
  EXPECT_EQ(std::tuple(record, class_code), std::tuple(square, 200));
}

TEST_F(QuadrilateralJudgementTest, AQuestionNeverChangesTheClass) {
  const int q = find_or_add_quadrilateral(a, b, c, d);
  file_class(quadrilateral_facts.trapezoids, figure::table_counts.trapezoids_count, q, class_isosceles_trapezoid);
  for (int asked : {position_test_only, 0}) {
    int record = 5, quadrilateral = 0, class_code = 0, position = asked;
    // Neither a question nor a storing call changes the stored trapezoid class.
    EXPECT_EQ(judge_parallelogram(a, b, c, d, record, position, quadrilateral, class_code), 0);
    EXPECT_EQ(quadrilateral_at(q).class_code, class_isosceles_trapezoid);
    if (asked == 0) {
      // When storing, the call reports the class it would give and leaves record and position at
      // 0.
      EXPECT_EQ(class_code, class_parallelogram);
      EXPECT_EQ(record, 0);
      EXPECT_EQ(position, 0);
    }
  }
  int record = 0, quadrilateral = 0, class_code = 0, position = 0;
  EXPECT_EQ(judge_parallelogram(a, b, a, d, record, position, quadrilateral, class_code), -1);  // nothing to store
  position = position_test_only;
  // The same refused quadruple, only asked, answers 0 rather than -1.
  EXPECT_EQ(judge_parallelogram(a, b, a, d, record, position, quadrilateral, class_code), 0);
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

TEST_F(QuadrilateralJudgementTest, SquaresAndIsoscelesTrapezoids) {
  int record = 0, quadrilateral = 0;
  EXPECT_FALSE(judge_square(a, b, c, d, record, position_test_only, quadrilateral));
  // A repeated vertex when storing gives true, as a refusal with nothing to store; asked only, it
  // gives false.
  EXPECT_TRUE(judge_square(a, a, c, d, record, 0, quadrilateral));  // nothing to store
  EXPECT_FALSE(judge_square(a, a, c, d, record, position_test_only, quadrilateral));
  const int q = find_or_add_quadrilateral(a, b, c, d);
  int position = position_test_only;
  EXPECT_EQ(quadrilateral_is_square(0, position), 0);
  position = 7;
  // A storing call about quadrilateral 0 answers -1 and clears the position.
  EXPECT_EQ(quadrilateral_is_square(0, position), -1);
  EXPECT_EQ(position, 0);

  std::array<int, 4> vertices{};
  // No trapezoid is filed yet, so 0.
  EXPECT_EQ(isosceles_trapezoid_of_quadrilateral(q, record, vertices), 0);
  const int trapezoid =
      file_class(quadrilateral_facts.trapezoids, figure::table_counts.trapezoids_count, q, class_isosceles_trapezoid);
  quadrilateral_at(q).shifted = 1;
  EXPECT_EQ(isosceles_trapezoid_of_quadrilateral(q, record, vertices), -1);
  EXPECT_EQ(record, trapezoid);
  EXPECT_EQ(vertices, (std::array{d, c, b, a}));  // A D C B read from D

  const int square = file_class(quadrilateral_facts.squares, figure::table_counts.squares_count, q, class_square);
  EXPECT_TRUE(judge_square(c, b, a, d, record, position_test_only, quadrilateral));
  EXPECT_EQ(record, square);
}

TEST_F(QuadrilateralJudgementTest, ANewRecordKnowsItsTrianglesSidesMidpointsAndDiagonals) {
  // M halves AD, the side the record reads first: its vertices go A D C B.
  const int m = point("M", 125, 125);
  line({a, m, d});
  ASSERT_GT(add_midpoint({a, m, d}, facts::reason_rec{}, budget_store_only).record, 0);
  const int q = find_or_add_quadrilateral(a, b, c, d);
  ASSERT_GT(q, 0);
  const auto r = quadrilateral_at(q);
  ASSERT_EQ(r.vertices, (std::array{a, d, c, b}));
  const auto triangle = [](int x, int y, int z) {
    int code = 0;
    return find_or_add_triangle(x, y, z, code);
  };
  // The triangles on either side of each diagonal, taken from the record's order A D C B: AC joins
  // places 0 and 2, DB joins places 1 and 3.
  EXPECT_EQ(r.triangles_ac, (std::array{triangle(a, d, c), triangle(a, b, c)}));
  EXPECT_EQ(r.triangles_bd, (std::array{triangle(d, c, b), triangle(d, a, b)}));
  for (int k = 0; k < 4; ++k) {
    int pa = 0, pb = 0;
    // Side k joins vertex k to the next one, wrapping from the fourth back to the first.
    EXPECT_EQ(r.side_lines[k], figure::line_of_two_points(r.vertices[k], r.vertices[(k + 1) % 4], pa, pb)) << k;
  }
  // DA, AB, BC, CD of the record: only the second, A D, is halved.
  EXPECT_EQ(r.side_midpoints, (std::array{0, m, 0, 0}));
  int pa = 0, pc = 0, pb = 0, pd = 0;
  const int ac = figure::line_of_two_points(a, c, pa, pc), bd = figure::line_of_two_points(b, d, pb, pd);
  // The diagonal on the lower line number comes first, and either end of it may be listed first.
  const std::array<int, 2> first = ac < bd ? std::array{a, c} : std::array{d, b};
  const std::array<int, 2> second = ac < bd ? std::array{d, b} : std::array{a, c};
  const auto& x = r.diagonals;
  EXPECT_TRUE((x[0] == first[0] && x[1] == first[1]) || (x[0] == first[1] && x[1] == first[0]));
  EXPECT_TRUE((x[2] == second[0] && x[3] == second[1]) || (x[2] == second[1] && x[3] == second[0]));
  // None of its triangles came from a fact, so the source is empty.
  EXPECT_EQ(r.source, facts::premise_rec{});
}

TEST_F(QuadrilateralJudgementTest, ATriangleFromAFactLendsItsOriginToTheQuadrilateralAndItsClass) {
  // Triangle A D C (the record's ABC) was added for a fact, here the first
  // midpoint fact.
  facts::reason_rec from_fact;
  facts::add_premise(facts::kind_midpoints, 1, 0, 0, from_fact.head);
  triangle_layer_rec scratch;
  int number = 0, code = 0;
  std::array<int, 3> angles{};
  add_triangle(a, d, c, scratch, number, angles, code, from_fact, budget_store_only);
  ASSERT_GT(number, 0);
  const int q = find_or_add_quadrilateral(a, b, c, d);
  ASSERT_GT(q, 0);
  // The quadrilateral takes its origin from the triangle A D C, which was added for the midpoint
  // fact.
  EXPECT_EQ(quadrilateral_at(q).source, (facts::premise_rec{facts::kind_midpoints, 1}));
  const int square = add_square(q, facts::reason_rec{}).record;
  ASSERT_GT(square, 0);
  facts::reason_rec reason;
  // The square added later has that origin as its single premise.
  fact_reason(facts::kind_squares, square, reason, false, reason_access::read);
  ASSERT_EQ(reason.head.premise_count, 1);
  EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_midpoints, 1}));
}

}  // namespace
}  // namespace facts::testing
