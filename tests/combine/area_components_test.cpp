// Two triangles on a common side: the figure one is cut into or the two
// make up together, and the area relations kept over those three figures.
#include "facts/judgements/area_components.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "area_figure_fixture.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/texts/area_relation_text.h"
#include "facts/stores/area_relations.h"

namespace combine::testing {
namespace {

using facts::area_component_rec;

// Uses the fixture's figure: D lies on AC between A(100,500) and C(500,500), so ABD and BCD share
// side BD and make up ABC.
class AreaComponents : public AreaFigureTest {
 protected:
  // A component with number 0 prints as the empty string, so outputs that the combiner leaves
  // unfilled compare equal to "".
  static std::string text(const area_component_rec& k) { return k.number ? facts::area_component_text(k) : ""; }
};

TEST_F(AreaComponents, TrianglesOnACommonSideAreRelatedThroughThePieceOrTheUnion) {
  // Each row holds the point triples of two triangles, the expected relation code, and the
  // expected texts of the three components the combiner fills.
  struct row {
    std::array<int, 3> u, w;
    int code;
    std::string first, second, third;
  };
  // The first five rows give the same three texts in whatever order the pair comes: ABD, the piece
  // at A; BCD, the piece at C; and ABC, the whole. Only the code tells which input is which. The
  // last row shares only vertex B, so it gets code 0 and just echoes its inputs.
  const row rows[] = {
      {{a, b, c}, {a, b, d}, facts::second_is_near_end_of_first, "△ABD", "△BCD", "△ABC"},
      {{a, b, d}, {a, b, c}, facts::first_is_near_end_of_second, "△ABD", "△BCD", "△ABC"},
      {{a, b, d}, {b, c, d}, facts::second_follows_first, "△ABD", "△BCD", "△ABC"},
      {{b, c, d}, {a, b, d}, facts::first_follows_second, "△ABD", "△BCD", "△ABC"},
      {{a, b, c}, {b, c, d}, facts::second_is_far_end_of_first, "△ABD", "△BCD", "△ABC"},
      {{a, b, c}, {a, b, e}, 0, "", "", ""},  // filled below: the union quadrilateral
      {{b, c, d}, {a, b, e}, 0, "△BCD", "△ABE", ""},
  };
  for (const auto& r : rows) {
    const area_component_rec u{facts::kind_triangle, triangle(r.u[0], r.u[1], r.u[2])};
    const area_component_rec w{facts::kind_triangle, triangle(r.w[0], r.w[1], r.w[2])};
    area_component_rec first, second, third;
    // Fills first, second and third from u and w, and returns the code saying how the two inputs
    // stand to each other.
    const int code = facts::combine_area_components(u, w, first, second, third);
    const std::string label = text(u) + " " + text(w);
    // Only the ABC and ABE row has an empty expected text. Its code depends on which triangle is
    // older, so it is checked separately.
    if (r.first.empty()) {
      // Across the common side AB: the union of the two, the older triangle first.
      EXPECT_TRUE(code == facts::second_follows_first || code == facts::first_follows_second) << label;
      EXPECT_EQ(third.kind, facts::kind_quadrilateral) << label;
      EXPECT_EQ(text(third), "四边形AEBC") << label;
      continue;
    }
    EXPECT_EQ(code, r.code) << label;
    EXPECT_EQ(text(first), r.first) << label;
    EXPECT_EQ(text(second), r.second) << label;
    EXPECT_EQ(text(third), r.third) << label;
  }
}

TEST_F(AreaComponents, ARelationOfAPieceAndTheRestAnswersForThePieceAndTheWhole) {
  const area_component_rec abd{facts::kind_triangle, triangle(a, b, d)};
  const area_component_rec bcd{facts::kind_triangle, triangle(b, c, d)};
  const area_component_rec abc{facts::kind_triangle, triangle(a, b, c)};
  // S(ABD)/S(BCD) = 1/3. The store also finds ABC as their union and keeps it as the third
  // component of the same record.
  const int stored = facts::add_area_relation({abd, bcd, "1/3"}, {}, facts::budget_store_only).record;
  ASSERT_EQ(stored, 1);
  const auto& relation = facts::area_relations_table::live(stored);
  EXPECT_EQ(relation.components[2], abc) << "the two make up ABC";

  const std::tuple<area_component_rec, area_component_rec, std::string> asked[] = {
      {abd, abc, "1/4"}, {abc, abd, "4"}, {bcd, abc, "3/4"}, {abc, bcd, "4/3"}, {bcd, abd, "3"}};
  for (const auto& [first, second, expected] : asked) {
    facts::area_relation_judgement_rec judged;
    std::string x;
    EXPECT_TRUE(facts::judge_area_relation(first, second, x, judged)) << text(first) << text(second);
    EXPECT_EQ(judged.kind, facts::kind_area_relations);
    EXPECT_EQ(judged.record, stored);
    EXPECT_EQ(x, expected) << text(first) << "/" << text(second);
  }
  // S(ABC)/S(ABD) = 4 is already held by record 1, so it is not stored again: the record is 0 and
  // the table still holds one relation.
  EXPECT_EQ(facts::add_area_relation({abc, abd, "4"}, {}, facts::budget_store_only).record, 0);
  EXPECT_EQ(figure::table_counts.area_relations_count, 1);
}

}  // namespace
}  // namespace combine::testing
