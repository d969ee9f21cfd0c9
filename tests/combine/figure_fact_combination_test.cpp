// Combinations of facts about the figure rather than linear relations:
// trigonometric values handed along equal angles, concyclic facts with
// three common points, and vector values whose squares agree.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "combine/circle_combinations.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/lines/line_vectors.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/angles.h"
#include "merge_fixture.h"
#include "resources/theorem_list.h"
#include "rules/trig_values_store.h"
#include "rules/vector_values.h"

namespace combine::testing {
namespace {

using facts::premise_rec;

// Angle number of pqr in the figure with its sign dropped; the text the lookup fills is not read.
int angle(int p, int q, int r) {
  std::string text;
  return std::abs(figure::angle_number(p, q, r, text, 0));
}

// The trigonometric record of an angle, 0 when it has none.
int trig_record_of(int a) {
  // A linear scan over the trig records; the first one whose angle matches is returned.
  for (int r = 1; r <= figure::table_counts.trig_values_count; ++r)
    if (facts::trig_values_table::live(r).angle == a) return r;
  return 0;
}

// Four angles of 30 degrees at vertices of their own.
class TrigAlongAnglesTest : public MergeTest {
 protected:
  // The vertices are (100,100), (400,100), (100,400) and (400,400); each angle has one arm 150
  // pixels along x and the other to (130, 75), about 30 degrees from the first.
  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      const int x = 100 + 300 * (i % 2), y = 100 + 300 * (i / 2);
      // Names step by three: the vertices are A, D, G, J, the first arm ends B, E, H, K and the
      // second C, F, I, L.
      const std::string n(1, char('A' + 3 * i));
      const int v = point(n, x, y);
      const int first = point(std::string(1, char('B' + 3 * i)), x + 150, y);
      const int second = point(std::string(1, char('C' + 3 * i)), x + 130, y + 75);
      angles[i] = angle(first, v, second);
    }
  }
  // Stores x − y = 0 as an angle relation with no consequences run, and returns its record.
  static int equal(int x, int y) {
    return facts::add_angle_relation({{x, y, 0}, {"1", "-1", "0"}, "0"}, {}, facts::budget_store_only).record;
  }
  std::array<int, 4> angles{};
};

TEST_F(TrigAlongAnglesTest, ANewSineGoesAlongAChainOfEqualAnglesWithTheEqualityAsPremise) {
  // Angles one and two, and two and three, are equal; the fourth angle stands alone.
  const int first_second = equal(angles[0], angles[1]);
  const int second_third = equal(angles[1], angles[2]);
  // Only the sine is given; the checks below find the cosine carried along with it.
  const int sine = rules::add_trig_values({angles[0], "1/2", "", "", ""}, {}, facts::budget_store_only).record;
  ASSERT_GT(sine, 0);

  const int second = trig_record_of(angles[1]);
  ASSERT_GT(second, 0);
  const auto& values = facts::trig_values_table::live(second);
  EXPECT_EQ(values.sine, "1/2");
  EXPECT_EQ(values.cosine, facts::trig_values_table::live(sine).cosine);
  ASSERT_EQ(values.head.premise_count, 2);
  // The premises are the equality first, then the trig record the values were carried from.
  EXPECT_EQ(values.head.premises[0], (premise_rec{facts::kind_angle_relations, first_second}));
  EXPECT_EQ(values.head.premises[1], (premise_rec{facts::kind_trig_values, sine}));
  EXPECT_EQ(values.head.rule, resources::rule_substitution);

  const int third = trig_record_of(angles[2]);
  ASSERT_GT(third, 0) << "handed on again by the store of the second";
  const auto& head = facts::trig_values_table::live(third).head;
  ASSERT_EQ(head.premise_count, 2);
  EXPECT_EQ(head.premises[0], (premise_rec{facts::kind_angle_relations, second_third}));
  // The third angle's values rest on the second angle's record, not the first, so they pass along
  // one equality at a time.
  EXPECT_EQ(head.premises[1], (premise_rec{facts::kind_trig_values, second}));
  EXPECT_EQ(trig_record_of(angles[3]), 0) << "no equality holds the fourth angle";
}

TEST_F(TrigAlongAnglesTest, AnAngleOfKnownSizeGetsNoRecord) {
  equal(angles[0], angles[1]);
  // The second angle's size is given as 30 before the sine arrives.
  facts::add_angle_value(angles[1], "30", {}, facts::budget_store_only);
  ASSERT_GT(rules::add_trig_values({angles[0], "1/2", "", "", ""}, {}, facts::budget_store_only).record, 0);
  // An angle of known size gets no trig record, so the count stays at the single record given.
  EXPECT_EQ(trig_record_of(angles[1]), 0);
  EXPECT_EQ(figure::table_counts.trig_values_count, 1);
}

// A, B, C, D and E on the circle round (300,300) of radius 100.
class ConcyclicCombinationTest : public MergeTest {
 protected:
  // E at (371, 229) is about 100 pixels from (300, 300), so it sits on the circle with the other
  // four.
  void SetUp() override {
    a = point("A", 400, 300);
    b = point("B", 300, 400);
    c = point("C", 200, 300);
    d = point("D", 300, 200);
    e = point("E", 371, 229);
  }
  static int concyclic(int p, int q, int r, int s) {
    return facts::add_concyclic_points({p, q, r, s}, {}, facts::budget_store_only).record;
  }
  // The stored fact of these four points, 0 when there is none.
  static int fact_of(int p, int q, int r, int s) {
    int record = 0, position = facts::position_test_only;
    std::array<int, 5> positions{};
    std::array<int, 4> ordered{};
    facts::concyclic_points_layer_rec key;
    // The judgement fills the other outputs too, but only the record number is read.
    facts::judge_concyclic_points(p, q, r, s, record, position, positions, ordered, key, 0);
    return record;
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0;
};

TEST_F(ConcyclicCombinationTest, ThreeCommonPointsPutTheFifthOnTheCircleOfEveryOtherFour) {
  // ABCD and ABCE share the three points A, B and C.
  const int older = concyclic(a, b, c, d);
  const int newer = concyclic(a, b, c, e);
  ASSERT_GT(newer, older);
  // Runs the consequences pending on the newer fact, with the store-only budget.
  facts::run_pending_consequences(facts::concyclic_points_store(), newer, facts::budget_store_only);
  // Each of the other three four-point sets from A to E must be stored after ABCE, with the newer
  // and the older fact as premises in that order.
  for (const auto& [p, q, r, s] : {std::array{b, c, d, e}, {a, c, d, e}, {a, b, d, e}}) {
    const int fact = fact_of(p, q, r, s);
    ASSERT_GT(fact, newer);
    EXPECT_EQ(facts::polygon_facts.concyclic_points[fact].tail.status & facts::status_consumed, facts::status_consumed);
    const auto& head = facts::concyclic_points_table::live(fact).head;
    ASSERT_EQ(head.premise_count, 2);
    EXPECT_EQ(head.premises[0], (premise_rec{facts::kind_concyclic_points, newer}));
    EXPECT_EQ(head.premises[1], (premise_rec{facts::kind_concyclic_points, older}));
    EXPECT_EQ(head.rule, resources::rule_substitution);
  }
  // Five facts in all: the two given and the three derived.
  EXPECT_EQ(figure::table_counts.concyclic_points_count, 5);
}

// Vector values of the segments AB, CD and EF.
class VectorValuesTest : public MergeTest {
 protected:
  void SetUp() override {
    // Each segment runs (100, 50) from its start, so all three have the same length in the
    // drawing.
    const std::array<std::array<int, 2>, 3> places{{{100, 100}, {100, 300}, {300, 100}}};
    for (int i = 0; i < 3; ++i) {
      const int p = point(std::string(1, char('A' + 2 * i)), places[i][0], places[i][1]);
      const int q = point(std::string(1, char('B' + 2 * i)), places[i][0] + 100, places[i][1] + 50);
      vectors[i] = vector_of(p, q);
    }
  }
  // Builds a line-vector record by hand from the line through p and q, the points' positions on it
  // and the line's number; line_vectors grows to hold the new index.
  static int vector_of(int p, int q) {
    int pp = 0, pq = 0;
    const int l = figure::line_of_two_points(p, q, pp, pq);
    const int v = ++figure::table_counts.line_vectors_count;
    facts::line_vectors.resize(v + 1);
    facts::line_vectors[v].layers[figure::live_layer] = {{p, q}, {pp, pq}, l, 1};
    return v;
  }
  // Looks up where the key sorts, passes that position to append_fact, and fills the new record
  // with the vector, the value u and the given square.
  static int value(int vector, const std::string& squared) {
    std::array<int, facts::sort_slot_capacity> after{};
    int q = 0;
    rules::vector_value_layer_rec key;
    key.vector = vector;
    rules::vector_values_table::find(key, 0, q, facts::give_position);
    after[0] = q;
    return facts::append_fact(rules::vector_values_table::kind, {}, facts::status_new, after, [&](int r) {
      auto& layer = rules::vector_values_table::live(r);
      layer.vector = vector;
      layer.value = "u";
      layer.squared_value = squared;
    });
  }
  // True when an equal-segments fact is known between the end points of the two vectors.
  static bool known_equal(int v, int w) {
    const auto& x = facts::line_vectors[v].layers[figure::live_layer];
    const auto& y = facts::line_vectors[w].layers[figure::live_layer];
    facts::reason_head_rec premises;
    return facts::equal_segments_known(x.points[0], x.points[1], y.points[0], y.points[1], premises) != 0;
  }
  std::array<int, 3> vectors{};
};

TEST_F(VectorValuesTest, EqualSquaresMakeTheSegmentsEqualOnTheTwoValues) {
  const int older = value(vectors[0], "3");
  const int other = value(vectors[1], "4");
  const int newer = value(vectors[2], "3");
  // The squares 3 and 4 differ, so combining CD's value stores nothing.
  EXPECT_EQ(rules::combine_vector_values(other), facts::result_nothing) << "squares 3 and 4";
  EXPECT_FALSE(known_equal(vectors[0], vectors[1]));

  // AB and EF both have square 3, so AB = EF is stored.
  EXPECT_EQ(rules::combine_vector_values(newer), facts::result_stored);
  ASSERT_TRUE(known_equal(vectors[0], vectors[2]));
  ASSERT_EQ(figure::table_counts.equal_segments_count, 1);
  const auto& head = facts::equal_segments_table::live(1).head;
  ASSERT_EQ(head.premise_count, 2);
  // The premises list the newer value first, then the older; the rule is left as none.
  EXPECT_EQ(head.premises[0], (premise_rec{facts::kind_vector_values, newer}));
  EXPECT_EQ(head.premises[1], (premise_rec{facts::kind_vector_values, older}));
  EXPECT_EQ(head.rule, resources::rule_none);

  // A second run finds the equality already known and stores nothing more.
  EXPECT_EQ(rules::combine_vector_values(newer), facts::result_nothing) << "known equal: not stored again";
  EXPECT_EQ(figure::table_counts.equal_segments_count, 1);
}

}  // namespace
}  // namespace combine::testing
