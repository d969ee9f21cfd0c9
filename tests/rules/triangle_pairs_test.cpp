// Triangle pairs that two angles make congruent or similar once an
// auxiliary point is added: the pair records, what they yield before and
// during the auxiliary search, the candidate lists, and perimeters carried
// to congruent and similar partners.
#include "rules/triangle_pairs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/data/triangle_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/equal_angle_flags.h"
#include "facts/tables/segment_candidates.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "rules/triangle_pair_records.h"
#include "support/placed_points.h"
#include "triangle_pair_fixture.h"
#include "support/theorem_choice.h"

namespace {

using rules::view;
using test_support::placed;

// Runs in prover phase 1, set by the template fixture; some tests switch to
// pair_facts_stored_phase part way through.
class TrianglePairsTest : public rules::testing::TrianglePairFigureTest<1> {
 protected:
  // The angles follow the vertex order (at v, then at p, then at q), so vertex_angles[i] is the
  // angle at vertices[i]. find_or_add_triangle also fills the view's orientation.
  static view view_of(int v, int p, int q) {
    view w;
    w.vertices = {v, p, q};
    w.vertex_angles = {angle(p, v, q), angle(v, p, q), angle(p, q, v)};
    w.triangle = facts::find_or_add_triangle(v, p, q, w.orientation);
    return w;
  }
  // Depth 1, so a fact derived from it can be seen to lie deeper; the first test checks for depth
  // 2 or more.
  static facts::reason_rec given() {
    facts::reason_rec reason;
    reason.head.depth = 1;
    return reason;
  }
  // Reads layer 0 of a congruence correspondence record.
  static const rules::triangle_correspondence_layer_rec& congruence(int record) {
    return rules::triangle_pair_records.congruence_correspondences[record].layers[0];
  }
};

// Triangle ABC, and DEF placed as the triangle A X C that the point X on
// BC with AX = AB makes: ∠ABC + ∠EDF = 180, BA = DE, ∠BCA = ∠DFE.
class SupplementaryPairTest : public TrianglePairsTest {
 protected:
  // BA runs (+60, −180) from B and DE runs (−60, −180) from D, mirror images. With both base lines
  // horizontal, this makes ∠ABC and ∠EDF supplementary.
  void SetUp() override {
    TrianglePairsTest::SetUp();
    b = placed("B", 50, 300);
    a = placed("A", 110, 120);
    c = placed("C", 300, 300);
    d = placed("D", 520, 300);
    e = placed("E", 460, 120);
    f = placed("F", 650, 300);
    lines({{b, a}, {b, c}, {a, c}, {d, e}, {d, f}, {e, f}});
    facts::add_equal_segments({b, a, d, e}, given(), facts::budget_store_only);
    // The relation 1·∠BCA − 1·∠DFE = 0 states that the two angles are equal.
    facts::add_angle_relation({{angle(b, c, a), angle(d, f, e), 0}, {"1", "-1", "0"}, "0"}, given(),
                              facts::budget_store_only);
  }
  // Asks for a pair through the supplementary angles ABC and EDF. The return value is ignored; the
  // tests read the tables instead.
  int search() {
    return rules::find_congruent_or_similar_pair(angle(a, b, c), angle(e, d, f), rules::pair_search_supplementary, 0,
                                                 given());
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

TEST_F(SupplementaryPairTest, AnEqualSideAndAngleRecordOnePairThatYieldsTheThirdSideLater) {
  search();
  ASSERT_EQ(figure::table_counts.congruence_correspondences_count, 1);
  const auto& pair = congruence(1);
  EXPECT_EQ(pair.derived_side, (std::array{1, 2}));
  EXPECT_EQ(pair.direct, 1);
  // The pair is recorded under AAS, one level or more below the given facts' depth of 1.
  EXPECT_EQ(pair.reason.rule, resources::rule_aas);
  EXPECT_GE(pair.reason.depth, 2);
  // While proving forward AC = EF waits for the auxiliary search.
  ASSERT_EQ(figure::table_counts.equal_segment_candidates_count, 1);
  const auto& waiting = facts::segment_candidates.equal_segment_candidates[1].layers[0];
  EXPECT_EQ(waiting.head.premise_count, 1);
  EXPECT_EQ(waiting.head.premises[0], (facts::premise_rec{facts::kind_congruence_correspondences, 1}));
  EXPECT_EQ(waiting.head.rule, resources::rule_congruent_sides);
  int found = 0;
  facts::equal_segments_layer_rec key;
  // The waiting candidate can be found by its four end points A, C, E, F.
  EXPECT_NE(facts::find_equal_segment_candidate(a, c, e, f, found, key), 0);

  // The same pair met again yields nothing more.
  const int equalities = figure::table_counts.equal_segments_count;
  // In pair_facts_stored_phase, the repeated search adds neither a second correspondence nor an
  // equality.
  facts::state.prover_phase = rules::pair_facts_stored_phase;
  search();
  EXPECT_EQ(figure::table_counts.congruence_correspondences_count, 1);
  EXPECT_EQ(figure::table_counts.equal_segments_count, equalities);
}

TEST_F(SupplementaryPairTest, DuringTheAuxiliarySearchTheThirdSideIsStored) {
  // The phase is switched before the first search, so the equality is stored at once instead of
  // waiting as a candidate.
  facts::state.prover_phase = rules::pair_facts_stored_phase;
  const int equalities = figure::table_counts.equal_segments_count;
  search();
  ASSERT_EQ(figure::table_counts.congruence_correspondences_count, 1);
  EXPECT_EQ(figure::table_counts.equal_segment_candidates_count, 0);
  ASSERT_EQ(figure::table_counts.equal_segments_count, equalities + 1);
  const auto& stored = facts::equal_segments_table::live(equalities + 1);
  EXPECT_EQ(stored.head.premises[0], (facts::premise_rec{facts::kind_congruence_correspondences, 1}));
  EXPECT_EQ(stored.head.rule, resources::rule_congruent_sides);
}

TEST_F(SupplementaryPairTest, AViewWithTwoEqualSidesAtItsSecondVertexFixesNoCongruence) {
  // GH = HI makes triangle GHI isosceles at H, the second vertex of the view built from it.
  const int g = placed("G", 600, 100), h = placed("H", 650, 50), i = placed("I", 700, 100);
  lines({{g, h}, {h, i}, {g, i}});
  facts::add_equal_segments({g, h, h, i}, given(), facts::budget_store_only);
  const view isosceles = view_of(g, h, i), other = view_of(b, a, c);
  facts::reason_rec pair = given();
  pair.head.rule = resources::rule_aas;
  int record = 0;
  // With the equal sides meeting at the view's second vertex, no congruence is recorded and record
  // stays 0.
  EXPECT_EQ(rules::congruent_pair_equal_segments(isosceles, other, 1, 0, 1, 2, record, pair, {}), 0);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(figure::table_counts.congruence_correspondences_count, 0);
  // The same two views still give a similarity record and one proportion candidate.
  rules::similar_pair_proportions(isosceles, other, 1, 0, 0, 1, record, pair, {});
  EXPECT_EQ(record, 1);
  EXPECT_EQ(figure::table_counts.similarity_correspondences_count, 1);
  EXPECT_EQ(figure::table_counts.proportion_candidates_count, 1);
}

TEST_F(TrianglePairsTest, OneEqualSideBesideOneEqualRightAngleGoesToTheFirstList) {
  // Both triangles have a right angle at their middle point, B and E, which the right-angle flag
  // names.
  const int a = placed("A", 100, 100), b = placed("B", 100, 300), c = placed("C", 300, 300);
  const int d = placed("D", 500, 100), e = placed("E", 500, 300), f = placed("F", 700, 300);
  lines({{a, b}, {b, c}, {a, c}, {d, e}, {e, f}, {d, f}});
  rules::compare_triangle_angle_values(view_of(b, a, c), view_of(e, d, f), {0, 1, 0},
                                       {facts::angles_known_equal_right, 0, 0});
  ASSERT_EQ(figure::table_counts.candidate_list1_count, 1);
  EXPECT_EQ(figure::table_counts.candidate_list2_count, 0);
  // Each view as (the vertex off the equal side, the vertex of the equal
  // angle, the other end), the smaller triangle first.
  const auto& entry = rules::triangle_pair_records.candidate_list1[1].layers[0];
  // The entry holds the view with the smaller triangle number first.
  EXPECT_LT(entry[0].triangle, entry[1].triangle);
  // Which slot holds ABC depends on the triangle numbers, so the test finds it before checking
  // each view's vertex order.
  const bool abc_first = entry[0].vertices[0] == a;
  EXPECT_EQ(entry[abc_first ? 0 : 1].vertices, (std::array{a, b, c}));
  EXPECT_EQ(entry[abc_first ? 1 : 0].vertices, (std::array{d, e, f}));
  // Offered again, in either order: one entry.
  rules::compare_triangle_angle_values(view_of(e, d, f), view_of(b, a, c), {0, 1, 0},
                                       {facts::angles_known_equal_right, 0, 0});
  // Repeating the comparison with the views swapped adds no second entry.
  EXPECT_EQ(figure::table_counts.candidate_list1_count, 1);
}

TEST_F(TrianglePairsTest, AnglesSixtyApartAtASharedVertexBesideEqualSidesGoToTheThirdList) {
  // Sizes for the two angles at V and the number of list-3 entries they must give.
  struct case_rec {
    const char* smaller;
    const char* larger;
    int entries;
  };
  // 100 − 40 = 60 yields one entry; 90 − 40 = 50 yields none.
  for (const case_rec& k : {case_rec{"40", "100", 1}, case_rec{"40", "90", 0}}) {
    SCOPED_TRACE(k.larger);
    // Each case rebuilds the figure so an entry from the first case does not count in the second.
    figure::reset_for_new_problem();
    const int v = placed("V", 300, 300), p = placed("P", 400, 300), q = placed("Q", 380, 240);
    const int r = placed("R", 300, 200), s = placed("S", 200, 220);
    lines({{v, p}, {v, q}, {p, q}, {v, r}, {v, s}, {r, s}});
    const view larger = view_of(v, r, s), smaller = view_of(v, p, q);
    // The angle values are written directly, overriding what the coordinates would measure.
    figure::angle_at(larger.vertex_angles[0]).value = k.larger;
    figure::angle_at(smaller.vertex_angles[0]).value = k.smaller;
    // VR = VP (the sides opposite position 2) known equal.
    rules::compare_triangle_angle_values(larger, smaller, {0, 0, 1}, {0, 0, 0});
    ASSERT_EQ(figure::table_counts.candidate_list3_count, k.entries);
    if (k.entries == 0) continue;
    const auto& entry = rules::triangle_pair_records.candidate_list3[1].layers[0];
    EXPECT_EQ(entry[0].vertices, (std::array{q, v, p}));  // the 40-degree view first
    EXPECT_EQ(entry[1].vertices, (std::array{s, v, r}));
  }
}

class CorrespondingPerimetersTest : public TrianglePairsTest {
 protected:
  // Kept as a member so the three rules are selected for every test of this fixture.
  test_support::theorem_choice rules_used{{resources::rule_angle_sum, true},
                                          {resources::rule_similar_perimeters, true},
                                          {resources::rule_congruent_lines, true}};
  // ABC has legs AB and AC of 200 pixels and DEF has legs of 100, with the right angles at A and
  // D.
  void SetUp() override {
    TrianglePairsTest::SetUp();
    a = placed("A", 100, 300);
    b = placed("B", 300, 300);
    c = placed("C", 100, 100);
    d = placed("D", 500, 300);
    e = placed("E", 600, 300);
    f = placed("F", 500, 200);
    lines({{a, b}, {b, c}, {a, c}, {d, e}, {e, f}, {d, f}});
    // code receives the orientation and is not read afterwards.
    first = facts::find_or_add_triangle(a, b, c, code);
    second = facts::find_or_add_triangle(d, e, f, code);
  }
  // The relation of three sides of `triangle` with coefficients 1, if any.
  static const facts::segment_relation_layer_rec* sides_of(int triangle) {
    // Counts, for each stored relation, the points that are vertices of the triangle, and returns
    // the first relation with six (the end points of the three sides). nullptr means no such
    // relation exists.
    const auto vertices = facts::triangles_table::live(triangle).vertices;
    for (int r = 1; r <= figure::table_counts.segment_relations_count; ++r) {
      const auto& relation = facts::segment_relations_table::live(r);
      int hits = 0;
      for (int point : relation.points)
        hits += point == vertices[0] || point == vertices[1] || point == vertices[2];
      if (hits == 6) return &relation;
    }
    return nullptr;
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, first = 0, second = 0, code = 0;
};

TEST_F(CorrespondingPerimetersTest, ASimilarPartnerTakesThePerimeterThroughTheRatio) {
  // With AB : DE = 2, a perimeter of 12 for ABC gives 12 / 2 = 6 for DEF. The value is stored both
  // as a side relation and as DEF's perimeter.
  facts::add_similar_triangles_by_points({a, b, c, d, e, f}, given(), facts::budget_store_only);
  ASSERT_EQ(figure::table_counts.similar_triangles_count, 1);
  facts::add_segment_ratio({a, b, d, e, "2"}, given(), facts::budget_store_only);
  facts::triangles_table::live(first).perimeter = "12";
  rules::apply_corresponding_parts_rules(first);
  const auto* relation = sides_of(second);
  ASSERT_NE(relation, nullptr);
  EXPECT_EQ(relation->value, "6");
  EXPECT_EQ(relation->head.rule, resources::rule_similar_perimeters);
  EXPECT_EQ(facts::triangles_table::live(second).perimeter, "6");
}

TEST_F(CorrespondingPerimetersTest, ACongruentPartnerTakesThePerimeterAndAKnownOneStays) {
  // A partner that already has a perimeter (9 here) keeps it and gets no side relation, even
  // though 12 is known for ABC.
  facts::add_congruent_triangles_by_points({a, b, c, d, e, f}, given(), facts::budget_store_only);
  ASSERT_EQ(figure::table_counts.congruent_triangles_count, 1);
  facts::triangles_table::live(second).perimeter = "9";
  facts::triangles_table::live(first).perimeter = "12";
  rules::apply_corresponding_parts_rules(first);
  EXPECT_EQ(sides_of(second), nullptr);
  EXPECT_EQ(facts::triangles_table::live(second).perimeter, "9");

  // Once DEF's perimeter is cleared, DEF receives ABC's 12 through the congruent-lines rule.
  facts::triangles_table::live(second).perimeter.clear();
  rules::apply_corresponding_parts_rules(first);
  const auto* relation = sides_of(second);
  ASSERT_NE(relation, nullptr);
  EXPECT_EQ(relation->value, "12");
  EXPECT_EQ(relation->head.rule, resources::rule_congruent_lines);
}

}  // namespace
