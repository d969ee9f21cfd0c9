// A stated problem whose proof needs a triangle pair through an auxiliary
// point: forward proving records the pair and puts its equal side aside
// for the auxiliary search instead of storing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/segment_candidates.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "platform/platform_state.h"
#include "prover/main_loop.h"
#include "resources/theorem_list.h"
#include "rules/triangle_pair_records.h"
#include "statement/solving.h"
#include "statement/templates.h"
#include "support/fact_audit.h"
#include "support/theorem_choice.h"

namespace {

class TrianglePairsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }
  static int point(const char* name) { return figure::find_point_by_letter(name); }
};

TEST_F(TrianglePairsRun, SupplementaryAnglesOfACyclicQuadrilateralRecordTheirPairForTheSearch) {
  // On one circle, C the middle of arc BD.
  const std::vector<app::typed_row> rows{{-38, U"ABCADC180\r"}, {-4, U"BACCAD"}, {25, U"CBCD"}};
  const std::vector<app::point_place> places{{"A", 259, 249}, {"B", 451, 159}, {"C", 550, 300}, {"D", 451, 441}};
  ASSERT_TRUE(app::state_problem(rows, places));
  // Neither the theorem of the concyclic corners nor its converse: the
  // circle is not found.
  test_support::theorem_choice no_circle{{resources::rule_concyclic_supplementary, false},
                                         {resources::rule_inscribed_quadrilateral, false}};
  // Forward proving alone: Solve would go on to the search, which stores
  // what was put aside.
  statement::solving.solve_state = statement::solve_solving;
  EXPECT_LT(prover::run_prover(0, 1, 0), 2);
  EXPECT_TRUE(test_support::stored_facts_hold());

  const int a = point("A"), b = point("B"), c = point("C"), d = point("D");
  ASSERT_EQ(figure::table_counts.congruence_correspondences_count, 1);
  const auto& pair = rules::triangle_pair_records.congruence_correspondences[1].layers[0];
  const auto& [w0, w1] = pair.views;
  const auto sorted = [](std::array<int, 3> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(sorted(w0.vertices), sorted({a, b, c}));
  EXPECT_EQ(sorted(w1.vertices), sorted({a, c, d}));
  const auto [from, to] = pair.derived_side;
  EXPECT_EQ(sorted({w0.vertices[from], w0.vertices[to], 0}), sorted({b, c, 0}));
  EXPECT_EQ(sorted({w1.vertices[from], w1.vertices[to], 0}), sorted({d, c, 0}));
  EXPECT_EQ(pair.direct, 0);
  EXPECT_EQ(pair.reason.rule, resources::rule_aas);

  int entry = 0;
  facts::equal_segments_layer_rec key;
  ASSERT_NE(facts::find_equal_segment_candidate(b, c, d, c, entry, key), 0);
  const auto& waiting = facts::segment_candidates.equal_segment_candidates[entry].layers[0].head;
  EXPECT_EQ(waiting.premise_count, 1);
  EXPECT_EQ(waiting.premises[0], (facts::premise_rec{facts::kind_congruence_correspondences, 1}));
  EXPECT_EQ(waiting.rule, resources::rule_congruent_sides);
  for (int r = 1; r <= figure::table_counts.equal_segments_count; ++r) {
    const auto& points = facts::equal_segments_table::live(r).points;
    const bool bc_dc = sorted({points[0], points[1], 0}) == sorted({b, c, 0}) &&
                       sorted({points[2], points[3], 0}) == sorted({d, c, 0});
    const bool dc_bc = sorted({points[0], points[1], 0}) == sorted({d, c, 0}) &&
                       sorted({points[2], points[3], 0}) == sorted({b, c, 0});
    EXPECT_FALSE(bc_dc || dc_bc) << "CB = CD stored as record " << r;
  }
}

}  // namespace
