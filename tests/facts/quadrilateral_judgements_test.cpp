// Quadrilaterals named by four points in any order, and their classes.
#include "facts/index/quadrilateral_judgements.h"

#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/index/line_judgements.h"
#include "judgement_fixture.h"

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
    // The count is pre-incremented, so the first filed record is 1 and slot 0 stays unused. The
    // resize keeps table[record] in range.
    const int record = ++count;
    table.resize(record + 1);
    table[record].layers[0].quadrilateral = q;
    // The quadrilateral records its class code and its record number in the class table.
    rules::quadrilateral_at(q).class_code = class_code;
    rules::quadrilateral_at(q).class_number = record;
    return record;
  }
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(QuadrilateralJudgementTest, OneKeyForEveryNaming) {
  // Four namings of the same square: as given, rotated, reversed, and starting at A going the
  // other way.
  const std::array<std::array<int, 4>, 4> namings{{{a, b, c, d}, {b, c, d, a}, {d, c, b, a}, {a, d, c, b}}};
  for (const auto& n : namings) {
    rules::quadrilateral_layer_rec key;
    int record = 0, position = 0;
    // Nothing is stored yet, so the search returns 0 but still builds the key.
    EXPECT_EQ(find_quadrilateral_by_points(n[0], n[1], n[2], n[3], key, record, position), 0);
    // Every naming gives the same key, A D C B, with D as its largest vertex.
    EXPECT_EQ(key.vertices, (std::array{a, d, c, b}));
    EXPECT_EQ(key.largest_vertex, d);
  }
  const int q = rules::find_or_add_quadrilateral(b, c, d, a);
  ASSERT_NE(q, 0);
  EXPECT_EQ(rules::find_or_add_quadrilateral(a, b, d, c), q);  // crossed naming, the same four sides
  EXPECT_EQ(figure::table_counts.quadrilaterals_count, 1);
  // A repeated vertex makes no quadrilateral and returns 0.
  EXPECT_EQ(rules::find_or_add_quadrilateral(a, b, a, c), 0);
  rules::quadrilateral_layer_rec key;
  int record = 0, position = 0;
  // Once q is stored, any naming finds it, returning -1 with record set to q.
  EXPECT_EQ(find_quadrilateral_by_points(c, d, a, b, key, record, position), -1);
  EXPECT_EQ(record, q);
}

TEST_F(QuadrilateralJudgementTest, ASquareAnswersForItsLessSpecialClasses) {
  const int q = rules::find_or_add_quadrilateral(a, b, c, d);
  auto& t = quadrilateral_facts;
  const int square = file_class(t.squares, figure::table_counts.squares_count, q, rules::class_square);
  int record = 0, quadrilateral = 0, class_code = 0, position = position_test_only;
  // With only the square filed, asking for a rectangle in any naming answers -1 with the square's
  // record, q, and class code 200.
  EXPECT_EQ(judge_rectangle(d, c, b, a, record, quadrilateral, position, class_code), -1);
  EXPECT_EQ(std::tuple(record, quadrilateral, class_code), std::tuple(square, q, 200));
  // A rhombus question is also answered by the square's record.
  EXPECT_EQ(judge_rhombus(b, c, d, a, record, quadrilateral, position, class_code), -1);
  EXPECT_EQ(record, square);
  // A parallelogram is asked of its own table first only once one is stored.
  quadrilateral_class_layer_rec other;
  other.quadrilateral = 99;
  store<parallelograms_traits>(other, {0});
  class_code = 0;
  EXPECT_EQ(judge_parallelogram(a, b, c, d, record, position, quadrilateral, class_code), -1);
  EXPECT_EQ(std::tuple(record, class_code), std::tuple(square, 200));
}

TEST_F(QuadrilateralJudgementTest, AQuestionNeverChangesTheClass) {
  const int q = rules::find_or_add_quadrilateral(a, b, c, d);
  file_class(quadrilateral_facts.trapezoids, figure::table_counts.trapezoids_count, q,
             rules::class_isosceles_trapezoid);
  // The question is asked once in test-only mode and once in mode 0.
  for (int asked : {position_test_only, 0}) {
    int record = 5, quadrilateral = 0, class_code = 0, position = asked;
    // An isosceles trapezoid is not a parallelogram, so both modes answer 0 and leave the filed
    // class unchanged.
    EXPECT_EQ(judge_parallelogram(a, b, c, d, record, position, quadrilateral, class_code), 0);
    EXPECT_EQ(rules::quadrilateral_at(q).class_code, rules::class_isosceles_trapezoid);
    if (asked == 0) {
      EXPECT_EQ(class_code, rules::class_parallelogram);
      // In mode 0 the call reports the parallelogram class code and clears record, which was 5,
      // and position to 0.
      EXPECT_EQ(record, 0);
      EXPECT_EQ(position, 0);
    }
  }
  int record = 0, quadrilateral = 0, class_code = 0, position = 0;
  EXPECT_EQ(judge_parallelogram(a, b, a, d, record, position, quadrilateral, class_code), -1);  // nothing to store
  position = position_test_only;
  // The same repeated-point naming answers 0 in test-only mode, where mode 0 gave -1.
  EXPECT_EQ(judge_parallelogram(a, b, a, d, record, position, quadrilateral, class_code), 0);
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

TEST_F(QuadrilateralJudgementTest, SquaresAndIsoscelesTrapezoids) {
  int record = 0, quadrilateral = 0;
  // No square is filed, so the test-only question answers false.
  EXPECT_FALSE(judge_square(a, b, c, d, record, position_test_only, quadrilateral));
  EXPECT_TRUE(judge_square(a, a, c, d, record, 0, quadrilateral));  // nothing to store
  EXPECT_FALSE(judge_square(a, a, c, d, record, position_test_only, quadrilateral));
  const int q = rules::find_or_add_quadrilateral(a, b, c, d);
  int position = position_test_only;
  EXPECT_EQ(quadrilateral_is_square(0, position), 0);
  position = 7;
  // For quadrilateral 0, position 7 gives -1 and resets position to 0, while test-only mode gives
  // 0.
  EXPECT_EQ(quadrilateral_is_square(0, position), -1);
  EXPECT_EQ(position, 0);

  std::array<int, 4> vertices{};
  // No trapezoid is filed yet, so the call answers 0.
  EXPECT_EQ(isosceles_trapezoid_of_quadrilateral(q, record, vertices), 0);
  const int trapezoid = file_class(quadrilateral_facts.trapezoids, figure::table_counts.trapezoids_count, q,
                                   rules::class_isosceles_trapezoid);
  rules::quadrilateral_at(q).shifted = 1;
  // Once the trapezoid is filed and the quadrilateral's shifted flag is 1, the call answers -1
  // with the trapezoid's record.
  EXPECT_EQ(isosceles_trapezoid_of_quadrilateral(q, record, vertices), -1);
  EXPECT_EQ(record, trapezoid);
  EXPECT_EQ(vertices, (std::array{d, c, b, a}));  // A D C B read from D

  const int square = file_class(quadrilateral_facts.squares, figure::table_counts.squares_count, q, rules::class_square);
  // Filing the square afterwards makes a square question in any naming find it.
  EXPECT_TRUE(judge_square(c, b, a, d, record, position_test_only, quadrilateral));
  EXPECT_EQ(record, square);
}

}  // namespace
}  // namespace facts::testing
