// The sentences of stored facts as the proof and the information base show
// them: each kind's wording, with the figure's names.
#include "prover/fact_text.h"

#include <gtest/gtest.h>

#include "facts/angle_figure_fixture.h"
#include "facts/tables1/angle_relation_tables.h"
#include "facts/tables1/line_fact_tables.h"
#include "facts/tables1/polygon_fact_tables.h"
#include "facts/tables1/triangle_pair_stores.h"
#include "facts/tables1/segment_fact_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "figure/collinear_points.h"
#include "facts/tables1/triangle_tables.h"
#include "facts/tables2/triangle_perimeter_text.h"
#include "construct/goal_registry.h"
#include "prover/fact_kinds.h"

namespace prover {
namespace {

class FactTextTest : public facts::testing::AngleFigureTest {
 protected:
  void SetUp() override {
    AngleFigureTest::SetUp();
    d = point("D", 200, 20);
    e = point("E", 40, 20);
    f = point("F", 60, 20);
    g = point("G", 80, 20);
    h = point("H", 100, 20);
  }
  // Record 1 of a table, written whole.
  template <typename Table>
  static typename Table::layer& first_record(int& count) {
    auto& records = Table::records();
    records.resize(2);
    count = 1;
    return records[1].layers[0];
  }
  static std::string sentence(int kind) { return fact_text(kind, 1, 0, fact_text_target{}); }
  int d = 0, e = 0, f = 0, g = 0, h = 0;
};

TEST_F(FactTextTest, SentencesByKind) {
  line({b, a});
  line({c, a});
  line({b, c});
  const int abc = angle(a, b, c);

  struct angle_case {
    std::array<std::string, 3> k;
    std::string v, text;
  };
  const int acb = angle(a, c, b);
  const angle_case angle_cases[] = {
      {{"2", "0", "0"}, "60", "∠CBA=30°"},
      {{"1", "-1", "0"}, "0", "∠CBA=∠ACB"},
      {{"1", "-2", "0"}, "0", "∠CBA/∠ACB=2"},
  };
  for (const auto& t : angle_cases) {
    auto& r = first_record<facts::angle_relations_traits>(figure::table_counts.angle_relations_count);
    r.angle1 = abc;
    r.angle2 = t.k[1] == "0" ? 0 : acb;
    r.coefficients = t.k;
    r.value = t.v;
    EXPECT_EQ(sentence(kind_angle_relations), t.text) << t.text;
  }

  struct proportion_case {
    std::array<int, 8> ends;
    int product_form;
    std::string text;
  };
  const proportion_case proportion_cases[] = {
      {{a, b, c, d, c, d, g, h}, 0, "CD^2=AB*GH"},
      {{a, b, c, d, e, f, a, b}, 0, "AB^2=CD*EF"},
      {{a, b, c, d, e, f, g, h}, 1, "AB*GH=CD*EF"},
      {{a, b, c, d, e, f, g, h}, 0, "AB/CD=EF/GH"},
  };
  for (const auto& t : proportion_cases) {
    auto& r = first_record<facts::proportional_segments_traits>(figure::table_counts.proportional_segments_count);
    std::copy(t.ends.begin(), t.ends.end(), r.ends.begin());
    r.head.product_form = t.product_form;
    EXPECT_EQ(sentence(kind_proportional_segments), t.text) << t.text;
  }

  struct polygon_case {
    int count;
    std::string text;
  };
  const polygon_case polygon_cases[] = {
      {3, "△ABC是正三角形."}, {4, "ABCD是正方形"}, {5, "ABCDE是正五边形."}, {6, "ABCDEF是正六边形."}, {7, ""}};
  for (const auto& t : polygon_cases) {
    auto& r = first_record<facts::regular_polygons_traits>(figure::table_counts.regular_polygons_count);
    r = {};
    const int vertices[] = {a, b, c, d, e, f, g};
    for (int i = 0; i < t.count; ++i) r.vertices[i] = vertices[i];
    r.vertex_count = t.count;
    EXPECT_EQ(sentence(kind_regular_polygons), t.text) << t.count;
  }
}

TEST_F(FactTextTest, TrianglePairsAreWordedByTheirStoresTexts) {
  triangle();
  const int p = point("P", 300, 100), q = point("Q", 220, 260), r = point("R", 380, 260);
  line({q, p});
  line({r, p});
  line({q, r});
  prover::reason_rec given;
  int record = 0;
  ASSERT_EQ(facts::add_congruent_triangles_by_points(a, b, c, p, q, r, given, record, 0), 1);
  const std::string said = fact_text(prover::kind_congruent_triangles, record, 0, fact_text_target{});
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(said, facts::congruent_text(record));
  EXPECT_NE(said.find("≌"), std::string::npos);
}

TEST_F(FactTextTest, SegmentSumsLinesAndBisectors) {
  struct sum_case {
    std::array<std::string, 2> k;
    std::string v, text;
  };
  const sum_case sums[] = {
      {{"1", "-1"}, "0", "AB=CD"},
      {{"1", "-2"}, "0", "AB=2CD"},
      {{"2", "3"}, "5", "2AB+3CD=5"},
      {{"1", "-1"}, "1", "AB-CD=1"},
      {{"1", "1"}, "0", "AB+CD=0"},
  };
  for (const auto& t : sums) {
    auto& r = first_record<facts::segment_sums_traits>(figure::table_counts.segment_sums_count);
    r.points = {a, b, c, d};
    r.coefficients = t.k;
    r.value = t.v;
    EXPECT_EQ(sentence(kind_segment_sums), t.text) << t.text;
  }

  const int ab = line({a, b}), cd = line({c, d});
  auto& pair = first_record<facts::parallel_lines_traits>(figure::table_counts.parallel_lines_count);
  pair.lines = {ab, cd};
  EXPECT_EQ(sentence(kind_parallel_lines), "AB∥CD.");

  auto& bisector = first_record<facts::perpendicular_bisectors_traits>(figure::table_counts.perpendicular_bisectors_count);
  bisector.line = cd;
  bisector.end1 = e;
  bisector.foot = f;
  bisector.end2 = g;
  EXPECT_EQ(sentence(kind_perpendicular_bisectors), "直线CD是线段EG的垂直平分线");
}

TEST_F(FactTextTest, AGoalRowIsWordedByTheGoalsOwnOperands) {
  triangle();
  auto& r = first_record<facts::angle_relations_traits>(figure::table_counts.angle_relations_count);
  r.angle1 = angle(a, b, c);
  r.coefficients = {"1", "0", "0"};
  r.value = "30";
  auto& goal = construct::goal_registry.conclusion_angle_relations[0];
  goal[0].angle1 = angle(a, c, b);
  goal[0].coefficients = {"1", "0", "0"};
  goal[0].value = "30";
  EXPECT_EQ(fact_text(kind_angle_relations, 1, 0, fact_text_target{}), "∠CBA=30°");
  EXPECT_EQ(fact_text(kind_angle_relations, 1, 1, fact_text_target{}), "∠ACB=30°");
  goal[1] = goal[0];
  goal[1].angle1 = angle(b, a, c);
  EXPECT_EQ(fact_text(kind_angle_relations, 1, 1, fact_text_target{}), "∠BAC=30°") << "the matched layer first";
}

TEST_F(FactTextTest, ATrianglesPerimeterMarksItsValueOnlyInAProofRow) {
  auto& t = first_record<facts::triangles_traits>(figure::table_counts.triangles_count);
  t.vertices = {a, b, c};
  facts::triangle_perimeter_layer_rec perimeter;
  perimeter.triangle = 1;
  perimeter.value = "12";
  EXPECT_EQ(facts::triangle_perimeter_text(perimeter, true), "△ABC的周长=!12~");
  EXPECT_EQ(facts::triangle_perimeter_text(perimeter, false), "△ABC的周长=12");
}

TEST_F(FactTextTest, CollinearPointsOnACircleCentredAtTheMiddleOneAreADiameter) {
  // A (200,100), B (120,260) and their mirror C' through B on one line.
  const int mirror = point("K", 40, 420);
  line({a, b, mirror});
  reason_rec given;
  given.head.depth = 1;
  int record = 0;
  figure::add_collinear_points(a, b, mirror, given, record, facts::budget_store_only, 0);
  ASSERT_EQ(record, 1);
  EXPECT_EQ(sentence(kind_collinear_points), "A、B、K三点共线.");

  const int circle = figure::append_circle_record();
  auto& on = figure::circle_at(circle);
  on.centre = b;
  for (int p : {d, a, mirror}) on.points_on.append(p);
  EXPECT_EQ(sentence(kind_collinear_points), "AK是⊙B(D)的直径.");
}

}  // namespace
}  // namespace prover
