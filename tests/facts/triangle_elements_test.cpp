// Triangles added once whatever the naming, with their angles in the
// caller's order and what the stored facts tell of their sides.
#include <array>
#include <set>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/angles.h"
#include "figure/predicates.h"
#include "judgement_fixture.h"
#include "resources/theorem_selection.h"
#include "support/index_checker.h"
#include "support/theorem_choice.h"

namespace facts::testing {
namespace {

class TriangleElementsTest : public JudgementTest {
 protected:
  static int add(int a, int b, int c, std::array<int, 3>& angles, int& number) {
    triangle_layer_rec scratch;
    int code = 0;
    number = 0;
    return add_triangle(a, b, c, scratch, number, angles, code, facts::reason_rec{}, 0);
  }
  static int angle(int a, int b, int c) {
    std::string text;
    return std::abs(figure::angle_number(a, b, c, text, 0));
  }
  // Length |ab| = value, filed where its judgement says.
  static int length(int a, int b, const std::string& value) {
    std::string v = value;
    int record = 0, position = 0;
    std::array<int, 3> positions{};
    segment_length_layer_rec key;
    EXPECT_EQ(judge_segment_length(a, b, 0, 0, 0, v, record, position, positions, key), 0);
    return store<segment_lengths_traits>(key, {position, positions[0], positions[1], positions[2]});
  }
};

TEST_F(TriangleElementsTest, FoundAgainInAnotherNamingWithItsAngles) {
  const int a = point("A", 0, 0), b = point("B", 40, 0), c = point("C", 0, 30);
  std::array<int, 3> angles{};
  int first = 0, again = 0;
  EXPECT_EQ(add(a, b, c, angles, first), 1);
  EXPECT_EQ(angles, (std::array{angle(c, a, b), angle(a, b, c), angle(b, c, a)}));
  EXPECT_EQ(add(c, a, b, angles, again), 0);
  EXPECT_EQ(again, first);
  EXPECT_EQ(angles, (std::array{angle(b, c, a), angle(c, a, b), angle(a, b, c)}));
  const auto& stored = triangles_table::live(first);
  EXPECT_EQ(stored.elements_mark, -1);
  EXPECT_EQ(stored.right_vertex, -1);
  int pa = 0, pb = 0;
  EXPECT_EQ(stored.side_lines, (std::array{figure::line_of_two_points(b, c, pa, pb),
                                           figure::line_of_two_points(a, c, pa, pb),
                                           figure::line_of_two_points(a, b, pa, pb)}));
  EXPECT_EQ(figure::table_counts.triangles_count, 1);
  EXPECT_TRUE(test_support::index_is_sound(triangles_table::kind.index));
}

TEST_F(TriangleElementsTest, ThreePointsOnALineMakeNone) {
  const int a = point("A", 0, 0), b = point("B", 40, 0), c = point("C", 80, 0);
  line({a, b, c});
  std::array<int, 3> angles{7, 8, 9};
  int number = 0;
  EXPECT_EQ(add(a, c, b, angles, number), 0);
  EXPECT_EQ(figure::table_counts.triangles_count, 0);
}

// The ratio of the two sides at a vertex runs from the side towards the
// next vertex to the side towards the previous one, however the triangle
// was named when it was added.
TEST_F(TriangleElementsTest, SideRatioKeepsOneDirectionWhateverTheNaming) {
  struct naming {
    const char* what;
    int first, second, third;  // 0 A, 1 C, 2 B and so on
  };
  for (const naming& n : {naming{"A, C, B", 0, 2, 1}, naming{"B, C, A", 1, 2, 0}}) {
    figure::reset_for_new_problem();
    const int a = point("A", 0, 0), b = point("B", 30, 0), c = point("C", 0, 60);
    const int ab = length(a, b, "3"), ac = length(a, c, "6");
    const std::array<int, 3> p{a, b, c};
    std::array<int, 3> angles{};
    int number = 0;
    ASSERT_EQ(add(p[n.first], p[n.second], p[n.third], angles, number), 1) << n.what;
    const auto& t = triangles_table::live(number);
    EXPECT_EQ(t.side_ratio_texts[0], "1/2") << n.what;
    EXPECT_EQ(t.ratio_premises[0][0], (facts::premise_rec{facts::kind_segment_lengths, ab})) << n.what;
    EXPECT_EQ(t.ratio_premises[0][1], (facts::premise_rec{facts::kind_segment_lengths, ac})) << n.what;
    EXPECT_EQ(t.side_lengths, (std::array{0, ac, ab})) << n.what;
    EXPECT_EQ(t.side_ratio_texts[1], "") << n.what;  // BC unknown
  }
}

// One stored fact gives the ratio of the sides at A as well: a ratio in
// either direction, or two equal sides.
TEST_F(TriangleElementsTest, SideRatioFromOneStoredFact) {
  struct stored_fact {
    const char* what;
    bool ab_first;       // the ratio stated as AB : AC, else AC : AB
    std::string value;   // the stated ratio
    std::string at_a;    // |AB| / |AC|
    int kind;
  };
  for (const stored_fact& fact : {stored_fact{"AB:AC=1/2", true, "1/2", "1/2", facts::kind_segment_ratios},
                                  stored_fact{"AC:AB=2", false, "2", "1/2", facts::kind_segment_ratios},
                                  stored_fact{"AB=AC", true, "1", "1", facts::kind_equal_segments}}) {
    SCOPED_TRACE(fact.what);
    figure::reset_for_new_problem();
    const int a = point("A", 0, 0), b = point("B", 30, 0), c = point("C", 0, 60);
    const int first = fact.ab_first ? b : c, second = fact.ab_first ? c : b;
    const store_result stored = add_segment_ratio({a, first, a, second, fact.value}, {}, budget_store_only);
    ASSERT_EQ(stored.result, 1);
    ASSERT_EQ(stored.kind, fact.kind);
    const int record = stored.record;
    std::array<int, 3> angles{};
    int number = 0;
    ASSERT_EQ(add(c, b, a, angles, number), 1);
    const auto& t = triangles_table::live(number);
    EXPECT_EQ(t.side_ratio_texts[0], fact.at_a);
    EXPECT_EQ(t.ratio_premises[0][0], (facts::premise_rec{fact.kind, record}));
    EXPECT_EQ(t.ratio_premises[0][1], facts::premise_rec{});
    EXPECT_EQ(t.side_ratio_texts[1], "");
  }
}

TEST_F(TriangleElementsTest, PartsInTheCallersOrder) {
  const int a = point("A", 0, 0), b = point("B", 30, 0), c = point("C", 0, 60);
  const int ab = length(a, b, "3");
  int code = 0;
  std::array<int, 3> sides{}, angles{};
  const int t = find_or_add_triangle(b, c, a, sides, angles, code);
  ASSERT_GT(t, 0);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(sides, (std::array{0, ab, 0}));  // opposite B, C, A
  EXPECT_EQ(angles, (std::array{0, 0, 0}));  // not written for a new triangle
  sides = {0, 0, 5};
  EXPECT_EQ(find_or_add_triangle(c, b, a, sides, angles, code), t);
  EXPECT_EQ(code, -3);
  EXPECT_EQ(sides, (std::array{ab, 0, 5}));  // the larger of given and stored
  EXPECT_EQ(angles, (std::array{angle(b, c, a), angle(a, b, c), angle(c, a, b)}));

  std::array<int, 3> vertices{}, indices{};
  triangle_parts_by_case(t, -2, vertices, angles, sides, indices);
  EXPECT_EQ(vertices, (std::array{b, a, c}));
  EXPECT_EQ(indices, (std::array{1, 0, 2}));
  triangle_parts_by_case(t, 4, vertices, angles, sides, indices);  // no code: unchanged
  EXPECT_EQ(vertices, (std::array{b, a, c}));
}

// A stored perpendicular makes each of its lines the altitude through the
// vertex it holds; two altitudes meet at the orthocentre, while its
// theorem is selected.
TEST_F(TriangleElementsTest, AltitudesAndOrthocentreFromAStoredPerpendicular) {
  const int a = point("A", 0, 0), b = point("B", 60, 0), c = point("C", 0, 60);
  const int ab = line({a, b}), ac = line({a, c});
  int record = 0, position = 0, position1 = 0, l1 = 0, l2 = 0;
  perpendicular_lines_layer_rec right;
  ASSERT_EQ(judge_perpendicular(ab, ac, record, position, position1, l1, l2), 0);
  right.lines = {l1, l2};
  int pa = 0, pb = 0;
  right.foot = figure::common_point_of_lines(l1, l2, pa, pb);
  const int fact = store<perpendicular_lines_traits>(right, {position, position1});
  auto& orthocentre_rule = resources::rule(resources::rule_orthocentre).selected;
  const auto was_selected = orthocentre_rule;
  for (std::uint8_t selected : {0, 1}) {
    orthocentre_rule = selected;
    std::array<int, 3> angles{};
    int number = 0;
    ASSERT_EQ(add(a, b, c, angles, number), 1);
    const auto t = triangles_table::live(number);
    // AC is the altitude from C onto AB and AB the one from B onto AC.
    EXPECT_EQ(t.altitudes, (std::array{0, ab, ac}));
    EXPECT_EQ(t.altitude_facts, (std::array{0, fact, fact}));
    EXPECT_EQ(t.orthocentre, selected ? a : 0);
    figure::table_counts.triangles_count = 0;
  }
  orthocentre_rule = was_selected;
}

// Stored midpoints give the medians; two medians meet at the centroid,
// while its theorem is selected.
TEST_F(TriangleElementsTest, MediansAndCentroidFromStoredMidpoints) {
  const int a = point("A", 0, 0), b = point("B", 60, 0), c = point("C", 0, 60);
  const int m = point("M", 30, 30), n = point("N", 0, 30), g = point("G", 20, 20);
  const int bc = line({b, m, c}), ac = line({a, n, c});
  const int am = line({a, g, m}), bn = line({b, g, n});
  const auto midpoint = [](int end1, int middle, int end2, int on) {
    midpoint_layer_rec key;
    key.ends = {end1, middle, end2};
    key.positions = {1, 2, 3};
    key.line = on;
    std::array<int, facts::sort_slot_capacity> after{};
    for (int order = 0; order < 3; ++order) midpoints_table::find(key, order, after[order], give_position);
    return store<midpoints_traits>(key, after);
  };
  const int on_bc = midpoint(b, m, c, bc), on_ac = midpoint(a, n, c, ac);
  auto& centroid_rule = resources::rule(resources::rule_centroid).selected;
  const auto was_selected = centroid_rule;
  for (std::uint8_t selected : {0, 1}) {
    centroid_rule = selected;
    std::array<int, 3> angles{};
    int number = 0;
    ASSERT_EQ(add(a, b, c, angles, number), 1);
    const auto t = triangles_table::live(number);
    EXPECT_EQ(t.side_midpoints, (std::array{on_bc, on_ac, 0}));
    EXPECT_EQ(t.medians, (std::array{am, bn, 0}));
    EXPECT_EQ(t.centroid, selected ? g : 0);
    figure::table_counts.triangles_count = 0;
  }
  centroid_rule = was_selected;
}

using premise_set = std::set<std::pair<int, int>>;

premise_set premises_of(const facts::reason_head_rec& head) {
  premise_set premises;
  for (int i = 0; i < head.premise_count; ++i) premises.insert({head.premises[i].kind, head.premises[i].record});
  return premises;
}

// Bisectors at A and B of triangle ABC through I(35, 35), stated as equal
// halves; the relations' numbers.
std::array<int, 2> bisected_triangle(int a, int b, int c, int i) {
  std::array<int, 2> halves{};
  for (int k : {0, 1}) {
    const int v = k == 0 ? a : b, w = k == 0 ? b : a;
    facts::reason_rec given;
    std::string text;
    const int whole_side = std::abs(figure::angle_number(w, v, i, text, 0));
    const int other_side = std::abs(figure::angle_number(i, v, c, text, 0));
    const store_result half = add_angle_relation({{whole_side, other_side, 0}, {"1", "-1", "0"}, "0"}, given, 0);
    EXPECT_EQ(half.result, 1);
    halves[k] = half.record;
  }
  return halves;
}

// A stop asked for while the third bisector is stored is handed back; the
// triangle is filed all the same.
TEST_F(TriangleElementsTest, AStopFromTheCentreRulesIsHandedBack) {
  test_support::theorem_choice rules{{resources::rule_incentre, true}};
  const int a = point("A", 0, 0), b = point("B", 120, 0), c = point("C", 0, 120);
  const int i = point("I", 35, 35);
  line({a, i});
  line({b, i});
  bisected_triangle(a, b, c, i);
  facts::state.pause_request = facts::stop_requested;
  std::array<int, 3> angles{};
  int number = 0;
  const int result = add(a, b, c, angles, number);
  facts::state.pause_request = facts::pause_none;
  EXPECT_EQ(result, result_stopped);
  EXPECT_EQ(figure::table_counts.triangles_count, 1);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 3);
}

// Equal halves of the angles at A and at B make AI and BI bisectors; where
// they meet is the incentre, and, with its theorem selected, CI halves the
// angle at C.
TEST_F(TriangleElementsTest, TwoBisectorsGiveTheIncentreAndTheThird) {
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected ? "selected" : "not selected");
    figure::reset_for_new_problem();
    test_support::theorem_choice rules{{resources::rule_incentre, selected}};
    const int a = point("A", 0, 0), b = point("B", 120, 0), c = point("C", 0, 120);
    const int i = point("I", 35, 35);
    const int ai = line({a, i}), bi = line({b, i});
    line({a, b});
    line({a, c});
    line({b, c});
    const auto halves = bisected_triangle(a, b, c, i);
    std::array<int, 3> angles{};
    int number = 0;
    ASSERT_EQ(add(a, b, c, angles, number), 1);
    const auto t = triangles_table::live(number);
    EXPECT_EQ(t.bisectors[0], ai);
    EXPECT_EQ(t.bisectors[1], bi);
    EXPECT_EQ(t.bisector_relations[0], halves[0]);
    EXPECT_EQ(t.bisector_relations[1], halves[1]);
    EXPECT_EQ(t.incentre, selected ? i : 0);
    if (!selected) {
      EXPECT_EQ(t.bisectors[2], 0);
      EXPECT_EQ(figure::table_counts.angle_relations_count, 2);
      continue;
    }
    int pa = 0, pb = 0;
    EXPECT_EQ(t.bisectors[2], figure::line_of_two_points(c, i, pa, pb));
    const int third = t.bisector_relations[2];
    ASSERT_NE(third, 0);
    const auto& relation = angle_relation_at(third);
    EXPECT_EQ(std::set({relation.angle1, relation.angle2}), std::set({angle(a, c, i), angle(b, c, i)}));
    EXPECT_EQ(relation.value, "0");
    EXPECT_EQ(relation.head.premise_count, 2);
    EXPECT_EQ(premises_of(relation.head),
              (premise_set{{facts::kind_angle_relations, halves[0]}, {facts::kind_angle_relations, halves[1]}}));
    EXPECT_EQ(relation.head.rule, resources::rule_incentre);
  }
}

// Two stored midpoints meet at the centroid G; the line from C through G
// meets AB at P, which the centroid's theorem makes AB's midpoint.
TEST_F(TriangleElementsTest, TheCentroidGivesTheThirdMidpoint) {
  test_support::theorem_choice rules{{resources::rule_centroid, true}};
  const int a = point("A", 0, 0), b = point("B", 60, 0), c = point("C", 0, 60);
  const int m = point("M", 30, 30), n = point("N", 0, 30), g = point("G", 20, 20), p = point("P", 30, 0);
  const int bc = line({b, m, c}), ac = line({a, n, c});
  line({a, g, m});
  line({b, g, n});
  line({a, p, b});
  const int cp = line({p, g, c});
  const auto midpoint = [](int end1, int middle, int end2, int on) {
    midpoint_layer_rec key;
    key.ends = {end1, middle, end2};
    key.positions = {1, 2, 3};
    key.line = on;
    std::array<int, facts::sort_slot_capacity> after{};
    for (int order = 0; order < 3; ++order) midpoints_table::find(key, order, after[order], give_position);
    return store<midpoints_traits>(key, after);
  };
  const int on_bc = midpoint(b, m, c, bc), on_ac = midpoint(a, n, c, ac);
  std::array<int, 3> angles{};
  int number = 0;
  ASSERT_EQ(add(a, b, c, angles, number), 1);
  const auto t = triangles_table::live(number);
  EXPECT_EQ(t.centroid, g);
  EXPECT_EQ(t.medians[2], cp);
  ASSERT_EQ(figure::table_counts.midpoints_count, 3);
  EXPECT_EQ(t.side_midpoints[2], 3);
  const auto& third = midpoints_table::live(3);
  EXPECT_EQ(third.ends[1], p);
  EXPECT_EQ(std::set({third.ends[0], third.ends[2]}), std::set({a, b}));
  EXPECT_EQ(third.head.premise_count, 2);
  EXPECT_EQ(premises_of(third.head), (premise_set{{facts::kind_midpoints, on_bc}, {facts::kind_midpoints, on_ac}}));
  EXPECT_EQ(third.head.rule, resources::rule_centroid);
  EXPECT_TRUE(test_support::index_is_sound(midpoints_table::kind.index));
}

}  // namespace
}  // namespace facts::testing
