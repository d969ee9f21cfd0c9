// Two equalities of adjacent angles at one vertex taken together.
#include "rules/angles_with_common_side.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/data/store_protocol.h"
#include "facts/angle_figure_fixture.h"
#include "facts/texts/angle_relation_text.h"
#include "figure/angles.h"
#include "figure/data/layers.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/figure_fixture.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "resources/theorem_list.h"
#include "rules/trisected_angles.h"

namespace facts {
namespace {

// Rays AB, AD, AE and AC at 0, 20, 40 and 60 degrees: BAD, DAE and EAC
// are equal.
class AnglesWithCommonSideTest : public figure::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    a = add_point("A", 100, 300);
    b = add_point("B", 300, 300);
    d = add_point("D", 288, 232);
    e = add_point("E", 253, 171);
    c = add_point("C", 200, 127);
    for (int p : {b, d, e, c}) {
      int p1 = 0, p2 = 0;
      figure::line_of_two_points(a, p, p1, p2);
    }
  }
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  // The pair's code and the angle it composes.
  static std::pair<int, int> composed(int x, int y) {
    angle_pair_rec pair;
    relate_angle_pair(x, y, pair);
    return {pair.code, pair.sum_third};
  }
  static std::vector<std::string> stored_texts() {
    std::vector<std::string> texts;
    for (int r = 1; r <= figure::table_counts.angle_relations_count; ++r) texts.push_back(angle_relation_text(r));
    return texts;
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0;
};

TEST_F(AnglesWithCommonSideTest, TwoEqualitiesSharingAnAngleGiveTheThirdAndTheHalves) {
  const int bad = angle(b, a, d), dae = angle(d, a, e), eac = angle(e, a, c);
  const auto [code1, bae] = composed(bad, dae);
  const auto [code2, dac] = composed(dae, eac);
  ASSERT_GT(bae, 0);
  ASSERT_GT(dac, 0);
  facts::reason_rec reason;
  facts::add_premise(facts::kind_angle_relations, 1, 2, 0, reason.head);
  rules::relate_angles_with_common_side(code1, code2, bad, dae, bae, dae, eac, dac, reason, budget_store_only);
  const std::vector<std::string> texts = stored_texts();
  ASSERT_FALSE(texts.empty());
  // BAD = EAC; BAE twice DAE and EAC, DAC twice BAD and DAE; and the
  // angles the cross pairs (BAD, DAE) and (DAE, EAC) compose.
  EXPECT_EQ(texts, (std::vector<std::string>{"∠BAD=∠EAC", "∠DAE/∠BAE=1/2", "∠EAC/∠BAE=1/2", "∠BAD/∠DAC=1/2",
                                              "∠DAE/∠DAC=1/2", "∠BAE=∠DAC"}));
  facts::reason_rec stored;
  fact_reason(facts::kind_angle_relations, 1, stored, false, reason_access::read);
  EXPECT_EQ(stored.head.rule, resources::rule_substitution);
  // The three equal angles follow one another round A: BAC is trisected.
  ASSERT_EQ(figure::table_counts.angle_list_count, 1);
  const rules::trisected_angle_layer_rec& division = rules::trisected_angle_at(1);
  EXPECT_EQ(division.whole_angle, angle(b, a, c));
  EXPECT_EQ(division.vertex_point, a);
  EXPECT_EQ(division.head.rule, resources::rule_substitution);
}

TEST_F(AnglesWithCommonSideTest, OnePairTakenTwiceGivesNothing) {
  const int bad = angle(b, a, d), dae = angle(d, a, e);
  const auto [code, bae] = composed(bad, dae);
  EXPECT_EQ(rules::relate_angles_with_common_side(code, code, bad, dae, bae, dae, bad, bae, {}, budget_store_only),
            result_nothing);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
}

// Worked out once for the pair ABC, ACB, the relations to its angles
// follow the figure as the plain ones do: M, put on BC, becomes the vertex
// where the other lines of BAM and ABC meet, and a level taken back gives
// the relations of the figure it saved.
class RelationsToPairTest : public testing::AngleFigureTest {};

TEST_F(RelationsToPairTest, AnswersFollowTheFigure) {
  triangle();
  m = point("M", 200, 260);  // on BC in the drawing, not listed on it yet
  line({m, a});
  const int bam = angle(b, a, m), mac = angle(m, a, c), abc = angle(a, b, c), acb = angle(a, c, b);
  rules::relations_to_pair known(abc, acb);
  const auto fields = [](const angle_pair_rec& p) {
    return std::tuple(int(p.code), p.first, p.second, p.first_part, p.second_part, p.sum_third, p.straight_third);
  };
  // The relations of BAM and MAC to both angles of the pair, through the
  // pair's answers; each compared with the plain relation.
  const auto relations = [&] {
    std::vector<int> thirds;
    for (const int x : {bam, mac})
      for (const int y : {abc, acb}) {
        angle_pair_rec kept, plain;
        known.relate(x, y, kept);
        relate_angle_pair(x, y, plain);
        EXPECT_EQ(fields(kept), fields(plain));
        thirds.push_back(kept.straight_third);
      }
    return thirds;
  };
  EXPECT_EQ(relations(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(relations(), (std::vector<int>{0, 0, 0, 0}));
  figure::save_layer(figure::first_aid_level);
  int position = 0;
  ASSERT_TRUE(figure::insert_point_on_line(m, figure::line_through(b, c), position, 0));
  const int amb = angle(a, m, b), amc = angle(a, m, c);
  EXPECT_EQ(relations(), (std::vector<int>{amb, 0, 0, amc}));
  EXPECT_EQ(relations(), (std::vector<int>{amb, 0, 0, amc}));
  figure::restore_layer(figure::first_aid_level);
  EXPECT_EQ(relations(), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace facts
