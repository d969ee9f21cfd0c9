// Ratio terms introduced for a conclusion are restated in triangle areas:
// segments through the meeting point of two lines by the co-side theorem,
// areas on a common side moved onto the defining pair of its line.
#include <gtest/gtest.h>

#include <string>

#include "../facts/judgement_fixture.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/terms/term_builder.h"
#include "facts/terms/terms.h"
#include "figure/data/tables.h"

namespace rules {
namespace {

class AreaRatioTerms : public facts::testing::JudgementTest {
 protected:
  static int triangle(int p, int q, int r) {
    int code = 0;
    return facts::find_or_add_triangle(p, q, r, code);
  }
  // Files P1 `op` P2 marked for conclusion 1, with `value`.
  static int file(int a, int b, int c, int d, const std::string& value) {
    char op = facts::term_quotient;
    std::string factor;
    const facts::term_layer_rec t = facts::build_term(a, b, c, d, op, 0, 0, 0, 0, 0, 0, "1", "1", factor);
    return facts::combine_new_term({t, "", value, 1, 0}, {}).record;
  }
  // The term area(first) / area(second), 0 when not filed.
  static int area_ratio(int first, int second) {
    for (int t = 1; t <= figure::table_counts.terms_count; ++t) {
      const auto& term = facts::term_at(t);
      if (term.operator_char == facts::term_quotient && term.factor1[0] == first &&
          term.factor1[1] == facts::quantity_triangle_area && term.factor2[0] == second &&
          term.factor2[1] == facts::quantity_triangle_area)
        return t;
    }
    return 0;
  }
};

TEST_F(AreaRatioTerms, SegmentsThroughTheMeetingPointOfTwoLinesBecomeAreasOverTheOtherLinesPair) {
  for (const bool two_lines : {true, false}) {
    SetUp();
    // XM : YM = 2 : 3 on L; K through M defined by A and B. M is numbered last.
    const int y = point("Y", 150, 100), x = point("X", 200, 100);
    const int a = point("A", 300, 200), b = point("B", 300, 300), m = point("M", 300, 100);
    const int l = line({y, x, m}), k = line({m, a, b});
    figure::line_at(k).defining_points = {a, b};
    figure::point_at(m).defining_lines = {l, two_lines ? k : 0};
    const int ratio = file(x, m, y, m, "2/3");
    ASSERT_GT(ratio, 0);
    const int areas = area_ratio(triangle(a, b, x), triangle(a, b, y));
    if (!two_lines) {
      EXPECT_EQ(areas, 0);
      continue;
    }
    ASSERT_GT(areas, 0);
    EXPECT_EQ(facts::term_at(areas).value, "2/3");
    EXPECT_EQ(facts::term_at(areas).conclusion_number, 1);
    const auto& alternatives = facts::term_at(ratio).alternatives;
    ASSERT_EQ(alternatives.size(), 1u);
    EXPECT_EQ(alternatives[0].other_term, areas);
    EXPECT_EQ(alternatives[0].factor, "1");
  }
}

TEST_F(AreaRatioTerms, AreasOnACommonSideMoveOntoItsLinesPairAndOthersStay) {
  // U, V on the line of A and B; P and Q off it; R off both.
  const int a = point("A", 100, 300), u = point("U", 200, 300), v = point("V", 300, 300), b = point("B", 400, 300);
  const int p = point("P", 250, 100), q = point("Q", 250, 500), r = point("R", 500, 100);
  const int base = line({a, u, v, b});
  figure::line_at(base).defining_points = {a, b};
  for (const auto& [s, t] : {std::pair{p, u}, {p, v}, {q, u}, {q, v}, {r, b}, {r, p}}) line({s, t});
  const int common = file(triangle(p, u, v), facts::quantity_triangle_area, triangle(q, u, v),
                          facts::quantity_triangle_area, "");
  ASSERT_GT(common, 0);
  EXPECT_GT(area_ratio(triangle(p, a, b), triangle(q, a, b)), 0);
  // One common vertex: nothing more filed.
  const int before = figure::table_counts.terms_count;
  ASSERT_GT(file(triangle(p, u, v), facts::quantity_triangle_area, triangle(r, b, p), facts::quantity_triangle_area, ""),
            0);
  EXPECT_EQ(figure::table_counts.terms_count, before + 1);
}

}  // namespace
}  // namespace rules
