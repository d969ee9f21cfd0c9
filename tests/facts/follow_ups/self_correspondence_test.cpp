// Two triangles judged congruent or similar in a correspondence other than
// the stored one: each maps onto itself, and the facts of that symmetry
// are stored, the second triangle's first.
#include "facts/follow_ups/self_correspondence.h"

#include <array>
#include <cstdlib>
#include <set>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/texts/angle_relation_text.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "facts/judgement_fixture.h"
#include "platform/platform.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

using facts::premise_rec;

// Two isosceles triangles: ABC with apex A, DEF with apex D.
class SelfCorrespondenceTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    platform::set_status(1, "");
    a = point("A", 100, 0);
    b = point("B", 70, 60);
    c = point("C", 130, 60);
    d = point("D", 300, 0);
    e = point("E", 270, 60);
    f = point("F", 330, 60);
    int code = 0;
    t1 = find_or_add_triangle(a, b, c, code);
    t2 = find_or_add_triangle(d, e, f, code);
    // The fact the stored pair rests on.
    premise = append_fact(collinear_points_table::kind, facts::reason_rec{}, facts::status_new, {}, [](int r) {
      collinear_points_table::live(r).fact_points = {20, 21, 22};
    });
  }
  // The pair (t1, t2) stored in table T under the codes of the two namings.
  template <typename T>
  int store_pair(int code1, int code2) {
    int record = 0, position = 0, position1 = 0;
    triangle_pair_layer_rec key;
    if constexpr (T::kind == facts::kind_congruent_triangles) {
      EXPECT_EQ(judge_congruent_triangles(t1, t2, code1, code2, record, position, position1, key, no_reason, false), 0);
    } else {
      facts::reason_head_rec reason;
      int kind = 0;
      EXPECT_EQ(judge_similar_triangles(t1, t2, code1, code2, record, position, position1, key, reason, kind, false),
                0);
    }
    facts::reason_rec reason;
    facts::add_premise(facts::kind_collinear_points, premise, 0, 0, reason.head);
    return append_fact(fact_table_of<T>::kind, reason, facts::status_new, {position, position1},
                       [&key](int r) { fact_table_of<T>::live(r) = key; });
  }
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  // The relation over exactly the angles x and y, 0 when none.
  static int relation_of(int x, int y) {
    for (int r = 1; r <= figure::table_counts.angle_relations_count; ++r) {
      const auto& relation = angle_relation_at(r);
      if (relation.angle3 == 0 && std::set{relation.angle1, relation.angle2} == std::set{x, y}) return r;
    }
    return 0;
  }
  // The equal-segments fact |pq| = |rs|, 0 when it is not stored.
  static int equal_segments(int p, int q, int r, int s) {
    int record = 0, position = position_test_only, length1 = 0, length2 = 0, kind = 0;
    std::array<int, 3> positions{};
    equal_segments_layer_rec key;
    facts::reason_head_rec head;
    if (judge_equal_segments(p, q, r, s, 0, 0, 0, 0, 0, 0, record, position, positions, key, length1, length2, kind,
                             head) == 0 ||
        kind != facts::kind_equal_segments)
      return 0;
    return record;
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, t1 = 0, t2 = 0, premise = 0;
  const facts::reason_head_rec no_reason{};
};

TEST_F(SelfCorrespondenceTest, ACongruenceInAnotherCorrespondenceMakesBothTrianglesIsosceles) {
  ASSERT_EQ(t1, 1);
  ASSERT_EQ(t2, 2);
  const int pair = store_pair<congruent_triangles_traits>(1, 1);
  int record = 0, position = 0, position1 = 0;
  triangle_pair_layer_rec key;
  EXPECT_EQ(judge_congruent_triangles(t1, t2, 1, -1, record, position, position1, key, no_reason, false), -1);
  EXPECT_EQ(record, pair);
  EXPECT_EQ(figure::table_counts.congruent_triangles_count, 1);

  // In this order: DE = DF, angle E = angle F, AB = AC, angle B = angle C.
  EXPECT_EQ(equal_segments(d, e, d, f), 1);
  EXPECT_EQ(relation_of(angle(d, e, f), angle(d, f, e)), 1);
  EXPECT_EQ(equal_segments(a, b, a, c), 2);
  EXPECT_EQ(relation_of(angle(a, b, c), angle(a, c, b)), 2);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 2);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 2);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 4);
  EXPECT_NE(platform::status_text(1).find(angle_relation_text(2)), std::string::npos);
  // Each rests on the stored pair's premises.
  for (const auto* head : {&equal_segments_table::live(1).head, &equal_segments_table::live(2).head,
                           &angle_relation_at(1).head, &angle_relation_at(2).head}) {
    EXPECT_EQ(head->premise_count, 1);
    EXPECT_EQ(head->premises[0], (premise_rec{facts::kind_collinear_points, premise}));
  }
  EXPECT_TRUE(test_support::index_is_sound(equal_segments_table::kind.index));
  EXPECT_TRUE(test_support::index_is_sound(angle_relations_table::kind.index));
}

// A test-only judgement and a judgement in the stored correspondence store
// nothing.
TEST_F(SelfCorrespondenceTest, OnlyAnotherCorrespondenceOutsideATestStoresFacts) {
  store_pair<congruent_triangles_traits>(1, 1);
  int record = 0, position = position_test_only, position1 = 0;
  triangle_pair_layer_rec key;
  EXPECT_EQ(judge_congruent_triangles(t1, t2, 1, -1, record, position, position1, key, no_reason, true), -1);
  position = 0;
  EXPECT_EQ(judge_congruent_triangles(t1, t2, 2, 2, record, position, position1, key, no_reason, false), -1);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
  EXPECT_EQ(figure::table_counts.equal_segments_count + figure::table_counts.angle_relations_count, 0);
}

// A similarity stored in the identity correspondence and judged again
// exchanging two vertices: the two sides at the kept vertex are equal in
// both triangles, and so are the angles opposite them.
TEST_F(SelfCorrespondenceTest, ASimilarityInAnotherCorrespondenceGivesTheExchangedSidesAndAngles) {
  struct exchange_case {
    int code;
    std::array<int, 3> first, second;  // kept, exchanged, exchanged as indices of A, B, C
  };
  for (const exchange_case& exchange : {exchange_case{-1, {0, 1, 2}, {3, 4, 5}}, exchange_case{-2, {2, 0, 1}, {5, 3, 4}},
                                        exchange_case{-3, {1, 0, 2}, {4, 3, 5}}}) {
    SCOPED_TRACE(exchange.code);
    figure::reset_for_new_problem();
    SetUp();
    const std::array<int, 6> p{a, b, c, d, e, f};
    store_pair<similar_triangles_traits>(1, 1);
    int record = 0, position = 0, position1 = 0, kind = 0;
    triangle_pair_layer_rec key;
    facts::reason_head_rec reason;
    EXPECT_EQ(judge_similar_triangles(t1, t2, 1, exchange.code, record, position, position1, key, reason, kind, false),
              -1);
    EXPECT_EQ(kind, facts::kind_similar_triangles);
    int n = 0;
    for (const auto& v : {exchange.second, exchange.first}) {
      ++n;
      const int kept = p[v[0]], x = p[v[1]], y = p[v[2]];
      EXPECT_EQ(equal_segments(kept, x, kept, y), n);
      EXPECT_EQ(relation_of(angle(kept, x, y), angle(kept, y, x)), n);
      // On the similarity found and the stored pair's premise.
      const auto& head = equal_segments_table::live(n).head;
      EXPECT_EQ(head.premises[0], (premise_rec{facts::kind_collinear_points, premise}));
      EXPECT_EQ(head.premises[1], (premise_rec{facts::kind_similar_triangles, 1}));
    }
  }
}

// A similarity judged against a congruence stored in another
// correspondence: the congruence answers, and its symmetry is stored.
TEST_F(SelfCorrespondenceTest, ASimilarityJudgedAgainstAStoredCongruence) {
  store_pair<congruent_triangles_traits>(1, 1);
  int record = 0, position = 0, position1 = 0, kind = 0;
  triangle_pair_layer_rec key;
  facts::reason_head_rec reason;
  EXPECT_EQ(judge_similar_triangles(t1, t2, 1, -1, record, position, position1, key, reason, kind, false), -1);
  EXPECT_EQ(kind, facts::kind_congruent_triangles);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(equal_segments(d, e, d, f), 1);
  EXPECT_EQ(equal_segments(a, b, a, c), 2);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 2);
}

// A stop asked for while the second triangle's facts are stored ends the
// run before the first triangle's.
TEST_F(SelfCorrespondenceTest, AStopEndsTheRunAfterTheSecondTriangle) {
  triangle_pair_layer_rec pair;
  pair.triangles = {t1, t2};
  pair.code = -1;
  facts::state.pause_request = facts::stop_requested;
  const int result = facts::derive_self_correspondence_facts(pair, 1, facts::reason_rec{}, facts::reason_head_rec{}, 0);
  facts::state.pause_request = facts::pause_none;
  EXPECT_EQ(result, result_stopped);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 1);
  EXPECT_NE(equal_segments(d, e, d, f), 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
}

TEST_F(SelfCorrespondenceTest, ATurnOfTheVerticesMakesBothTrianglesRegular) {
  store_pair<congruent_triangles_traits>(1, 1);
  int record = 0, position = 0, position1 = 0;
  triangle_pair_layer_rec key;
  EXPECT_EQ(judge_congruent_triangles(t1, t2, 1, 2, record, position, position1, key, no_reason, false), -1);
  ASSERT_EQ(figure::table_counts.regular_polygons_count, 2);
  const auto& second = polygon_facts.regular_polygons[1].layers[0];
  const auto& first = polygon_facts.regular_polygons[2].layers[0];
  EXPECT_EQ(second.vertex_count, 3);
  EXPECT_EQ(std::set(second.vertices.begin(), second.vertices.begin() + 3), (std::set{d, e, f}));
  EXPECT_EQ(std::set(first.vertices.begin(), first.vertices.begin() + 3), (std::set{a, b, c}));
  EXPECT_EQ(polygon_facts.regular_polygons[1].layers[0].head.premises[0],
            (premise_rec{facts::kind_collinear_points, premise}));
  EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
}

}  // namespace
}  // namespace facts::testing
