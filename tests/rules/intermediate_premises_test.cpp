// A fact resting on a triangle pair through an auxiliary point, shown: the
// point is built once, the congruence or similarity stored, and the fact's
// premises rewritten to run through them.
#include "rules/intermediate_premises.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "rules/triangle_pair_records.h"
#include "rules/triangle_pairs.h"
#include "support/placed_points.h"
#include "triangle_pair_fixture.h"
#include "support/theorem_choice.h"

namespace {

using facts::premise_rec;
using test_support::placed;

// The fixture runs in the phase where pair facts are stored. It supplies the placed points, lines
// and angles these tests use.
class IntermediatePremisesTest : public rules::testing::TrianglePairFigureTest<rules::pair_facts_stored_phase> {
 protected:
  // Facts stored with this reason have depth 1 and no premises.
  static facts::reason_rec given() {
    facts::reason_rec reason;
    reason.head.depth = 1;
    return reason;
  }
  // This stores the relation a − b = 0, with coefficients 1 and −1, and does not run its
  // consequences.
  static void angles_equal(int a, int b) {
    facts::add_angle_relation({{a, b, 0}, {"1", "-1", "0"}, "0"}, given(), facts::budget_store_only);
  }
  // The block has one premise, the pair record, at index 0. Its rule is rule_congruent_sides,
  // which lets a test see whether expansion keeps the rule or replaces it.
  static facts::reason_rec citing(int kind, int record) {
    facts::reason_rec block;
    facts::add_premise(kind, record, 0, 0, block.head);
    block.head.rule = resources::rule_congruent_sides;
    return block;
  }
  // Only the first premise_count entries are read; the slots beyond them are ignored.
  static bool cites_pairs(const facts::reason_rec& block) {
    for (int i = 0; i < block.head.premise_count; ++i)
      if (block.head.premises[i].kind == facts::kind_congruence_correspondences ||
          block.head.premises[i].kind == facts::kind_similarity_correspondences)
        return true;
    return false;
  }
  // ABC, and DEF the half of the triangle A X C that the point X on BC with
  // AX = AB makes: one similarity, through X. The points A to F.
  std::array<int, 6> similar_pair_figure() {
    const int b = placed("B", 50, 300), a = placed("A", 110, 120), c = placed("C", 300, 300);
    const int d = placed("D", 520, 300), e = placed("E", 490, 210), f = placed("F", 585, 300);
    lines({{b, a}, {b, c}, {a, c}, {d, e}, {d, f}, {e, f}});
    angles_equal(angle(b, c, a), angle(d, f, e));
    rules::find_congruent_or_similar_pair(angle(a, b, c), angle(e, d, f), rules::pair_search_supplementary, 0, given());
    return {a, b, c, d, e, f};
  }
  // Layer 0 holds the live correspondence; the tests read direct, result_fact and the construction
  // fields from it.
  static const rules::triangle_correspondence_layer_rec& congruence(int record) {
    return rules::triangle_pair_records.congruence_correspondences[record].layers[0];
  }
};

TEST_F(IntermediatePremisesTest, ADirectCongruenceIsCitedAsStoredOnceBuilt) {
  // ABC, and DEF where the point X on BC with AX = AB puts A X C.
  const int b = placed("B", 50, 300), a = placed("A", 110, 120), c = placed("C", 300, 300);
  const int d = placed("D", 520, 300), e = placed("E", 460, 120), f = placed("F", 650, 300);
  lines({{b, a}, {b, c}, {a, c}, {d, e}, {d, f}, {e, f}});
  // AB = DE together with the equal angles at C and F gives a congruence that the search finds
  // directly.
  facts::add_equal_segments({b, a, d, e}, given(), facts::budget_store_only);
  angles_equal(angle(b, c, a), angle(d, f, e));
  rules::find_congruent_or_similar_pair(angle(a, b, c), angle(e, d, f), rules::pair_search_supplementary, 0, given());
  ASSERT_EQ(figure::table_counts.congruence_correspondences_count, 1);
  ASSERT_EQ(congruence(1).direct, 1);

  const int points = figure::table_counts.points_count;
  facts::reason_rec block = citing(facts::kind_congruence_correspondences, 1);
  // The pair premise is at index 0 in blocks built by citing, so 0 is passed as its position.
  rules::expand_intermediate_premises(block, 0);
  const int congruent = congruence(1).result_fact;
  ASSERT_NE(congruent, 0);
  // Expansion builds exactly one auxiliary point, numbered points + 1.
  EXPECT_EQ(figure::table_counts.points_count, points + 1);
  ASSERT_EQ(block.head.premise_count, 1);
  // The pair premise is replaced by the stored congruent-triangles fact, and the rule set in
  // citing stays.
  EXPECT_EQ(block.head.premises[0], (premise_rec{facts::kind_congruent_triangles, congruent}));
  EXPECT_EQ(block.head.rule, resources::rule_congruent_sides);
  // The new point sits in view 1 at the construction position recorded for the pair.
  EXPECT_EQ(congruence(1).views[1].vertices[congruence(1).construction_positions[1]], points + 1);

  // Met again: the stored congruence, no second point.
  facts::reason_rec again = citing(facts::kind_congruence_correspondences, 1);
  // A second block citing the same pair reuses the stored congruence and builds no new point.
  rules::expand_intermediate_premises(again, 0);
  EXPECT_EQ(figure::table_counts.points_count, points + 1);
  ASSERT_EQ(again.head.premise_count, 1);
  EXPECT_EQ(again.head.premises[0], (premise_rec{facts::kind_congruent_triangles, congruent}));
}

TEST_F(IntermediatePremisesTest, AnIndirectCongruenceLeavesTheConstructionAndTheCongruentSide) {
  // On one circle, C the middle of arc BD: ∠ABC + ∠ADC = 180, ∠BAC = ∠CAD.
  const int a = placed("A", 259, 249), b = placed("B", 451, 159), c = placed("C", 550, 300);
  const int d = placed("D", 451, 441);
  lines({{a, b}, {b, c}, {a, c}, {a, d}, {d, c}});
  angles_equal(angle(b, a, c), angle(c, a, d));
  const int equalities = figure::table_counts.equal_segments_count;
  // Because the pair is not direct, the search stores one equal-segments fact, BC = DC, whose
  // reason cites the pair.
  rules::find_congruent_or_similar_pair(angle(a, b, c), angle(a, d, c), rules::pair_search_supplementary, 0, given());
  ASSERT_EQ(figure::table_counts.congruence_correspondences_count, 1);
  ASSERT_EQ(congruence(1).direct, 0);
  ASSERT_EQ(figure::table_counts.equal_segments_count, equalities + 1);

  // The new fact is the last one stored, so its record is the count before the search plus one.
  const int bc_dc = equalities + 1;
  facts::reason_rec block;
  facts::fact_reason(facts::kind_equal_segments, bc_dc, block, false, facts::reason_access::read);
  ASSERT_TRUE(cites_pairs(block));
  // Rewriting the fact's own reason removes every pair premise and sets the rule to
  // rule_substitution.
  rules::expand_intermediate_premises(block, 0);
  EXPECT_FALSE(cites_pairs(block));
  EXPECT_EQ(block.head.rule, resources::rule_substitution);
  ASSERT_EQ(block.head.premise_count, 2);
  const auto& pair = congruence(1);
  EXPECT_NE(pair.result_fact, 0);
  // One premise is the construction's CX = CD, the other CB = CX from the
  // congruence.
  const int x = pair.construction_point;
  ASSERT_NE(x, 0);
  int construction = 0, congruent_side = 0;
  for (int i = 0; i < 2; ++i) {
    const premise_rec p = block.head.premises[i];
    // The construction premise is matched by its kind and first record. Any other equal-segments
    // premise is counted as the side taken from the congruence.
    if (p == premise_rec{pair.construction_kind, pair.construction_premises[0]}) ++construction;
    else if (p.kind == facts::kind_equal_segments)
      ++congruent_side;
  }
  EXPECT_EQ(construction, 1);
  EXPECT_EQ(congruent_side, 1);
}

TEST_F(IntermediatePremisesTest, FactsOfOneSimilarityShareItsPointAndProportion) {
  test_support::theorem_choice angle_sum{{resources::rule_angle_sum, true}};
  similar_pair_figure();
  ASSERT_EQ(figure::table_counts.similarity_correspondences_count, 1);

  const int points = figure::table_counts.points_count;
  facts::reason_rec first = citing(facts::kind_similarity_correspondences, 1);
  // Both blocks are copies of one citation, so the second expansion meets a pair that the first
  // has already expanded.
  facts::reason_rec second = first;
  rules::expand_intermediate_premises(first, 0);
  const int proportions = figure::table_counts.proportional_segments_count;
  // The second expansion stores no new proportion and builds no new point, and it yields the same
  // premises as the first.
  rules::expand_intermediate_premises(second, 0);
  EXPECT_EQ(figure::table_counts.points_count, points + 1);
  EXPECT_EQ(figure::table_counts.proportional_segments_count, proportions);
  EXPECT_EQ(first.head.premises, second.head.premises);
  EXPECT_EQ(first.head.rule, resources::rule_substitution);
  EXPECT_FALSE(cites_pairs(first));
  ASSERT_EQ(first.head.premise_count, 2);
  bool proportion = false;
  for (int i = 0; i < 2; ++i)
    proportion = proportion || first.head.premises[i].kind == facts::kind_proportional_segments;
  EXPECT_TRUE(proportion);
}

// A fact that rests on lengths besides the similarity keeps them: they are
// what gives its value. Where the proportion and the construction find no
// room beside them, the fact stays on the pair.
TEST_F(IntermediatePremisesTest, AFactOnASimilarityAndLengthsKeepsTheLengths) {
  test_support::theorem_choice angle_sum{{resources::rule_angle_sum, true}};
  const auto [a, b, c, d, e, f] = similar_pair_figure();
  ASSERT_EQ(figure::table_counts.similarity_correspondences_count, 1);
  std::vector<premise_rec> lengths;
  // Seven lengths are stored, giving seven length premises; the first two are used below for the
  // block that still has room.
  for (const auto& [p, q, value] : std::vector<std::tuple<int, int, const char*>>{
           {a, b, "5"}, {b, c, "7"}, {a, c, "6"}, {d, e, "2"}, {d, f, "3"}, {e, f, "4"}, {a, d, "9"}}) {
    const int length = facts::add_segment_length({p, q, value}, given(), facts::budget_store_only).record;
    ASSERT_GT(length, 0) << value;
    lengths.push_back({facts::kind_segment_lengths, length});
  }
  // This returns the index of the similarity premise, or -1 when there is none; it is passed to
  // expansion as the pair's position.
  const auto pair_at = [](const facts::reason_rec& block) {
    for (int i = 0; i < block.head.premise_count; ++i)
      if (block.head.premises[i].kind == facts::kind_similarity_correspondences) return i;
    return -1;
  };
  const auto holds = [](const facts::reason_rec& block, const premise_rec& premise) {
    for (int i = 0; i < block.head.premise_count; ++i)
      if (block.head.premises[i] == premise) return true;
    return false;
  };

  facts::reason_rec room = citing(facts::kind_similarity_correspondences, 1);
  // A single call adds the two lengths beside the similarity premise.
  facts::add_premise(facts::kind_segment_lengths, lengths[0].record, lengths[1].record, 0, room.head);
  rules::expand_intermediate_premises(room, pair_at(room));
  EXPECT_FALSE(cites_pairs(room));
  EXPECT_FALSE(room.head.premise_dropped);
  EXPECT_EQ(room.head.rule, resources::rule_substitution);
  // The four premises are the two lengths, a proportion, and one further premise from the
  // construction.
  ASSERT_EQ(room.head.premise_count, 4);
  EXPECT_TRUE(holds(room, lengths[0]));
  EXPECT_TRUE(holds(room, lengths[1]));
  bool proportion = false;
  for (int i = 0; i < room.head.premise_count; ++i)
    proportion = proportion || room.head.premises[i].kind == facts::kind_proportional_segments;
  EXPECT_TRUE(proportion);

  facts::reason_rec full = citing(facts::kind_similarity_correspondences, 1);
  for (const premise_rec& length : lengths) facts::add_premise(length.kind, length.record, 0, 0, full.head);
  // The similarity premise plus seven lengths fill every premise slot.
  ASSERT_EQ(full.head.premise_count, facts::premise_capacity);
  const facts::reason_rec before = full;
  rules::expand_intermediate_premises(full, pair_at(full));
  // With no free slot for the proportion and the construction, expansion leaves the head exactly
  // as it was, still citing the pair.
  EXPECT_EQ(full.head, before.head);
}

}  // namespace
