// Typing a conclusion sentence files its goal: the registry entry the goal
// check compares with stored facts, the fact that already proves it, the
// count with its undo mark, and the solving commands opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "construct/draw_sentence.h"
#include "construct_fixture.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "figure/angles.h"
#include "figure/data/table_counts.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "platform/dialogs.h"
#include "platform/ui.h"
#include "statement/entry_state.h"

namespace construct::testing {
namespace {

// Every test reads its goals back through this one registry, indexed by goal number and then by
// layer.
const auto& goals = facts::goal_registry;

class GoalTest : public ConstructTest {
 protected:
  // Draws a conclusion row; gives the row.
  int conclude(int kind, const std::u32string& letters) {
    // The row is drawn once. Drawing it again files its goal again, as the concyclic test does to
    // check that the circle is not added twice.
    const int row = sentence(kind, letters);
    draw_condition_step(row, 0);
    return row;
  }
  // The sign that angle_number gives is dropped, so an angle is compared only by its number.
  static int angle(int a, int b, int c) {
    std::string text;
    return std::abs(figure::angle_number(a, b, c, text, 0));
  }
  static int figure_line(int a, int b) { return figure::draw_shown_line(a, b); }
  // A parallel-lines fact of two lines, filed where its look-up puts it.
  static int store_parallel(int l1, int l2) {
    // judge_parallel finds the record position for the two lines, and those positions go into the
    // first two sort slots so the fact is filed where a later look-up searches. The callback then
    // writes the line pair into the new live record, and the record's number is returned for tests
    // to compare with a goal's status.
    int record = 0, position = 0, position1 = 0;
    std::array<int, 2> lines{};
    facts::judge_parallel(l1, l2, record, position, position1, lines[0], lines[1]);
    std::array<int, facts::sort_slot_capacity> after{};
    after[0] = position;
    after[1] = position1;
    return facts::append_fact(facts::parallel_lines_table::kind, {}, 0, after,
                              [&lines](int r) { facts::parallel_lines_table::live(r).lines = lines; });
  }
};

// A preceding row of kind -1 comes first, so the conclusion is the second applied sentence. Every
// point starts with freedom 5, and all three end at 2 once the goal is filed.
TEST_F(GoalTest, EqualAnglesConclusionIsFiledCountedAndOpensSolving) {
  point("A", 100, 40);
  point("B", 60, 120);
  point("C", 140, 120);
  for (const int p : {1, 2, 3}) figure::point_at(p).freedom = 5;  // named by the row being typed
  sentence(-1, U"ABAC");
  const int row = sentence(30, U"ABCACB");

  draw_condition_step(row, 0);

  EXPECT_EQ(goals.conclusion_kinds[0], 72);
  // The normal layer reads angle 1 minus angle 2 equals 0: the coefficients are "1" and "-1", and
  // the third angle is unused with coefficient "0".
  const auto& entry = goals.conclusion_angle_relations[0][facts::goal_normal_layer];
  EXPECT_EQ((std::array<int, 3>{entry.angle1, entry.angle2, entry.angle3}), (std::array<int, 3>{1, 2, 0}));
  EXPECT_EQ(entry.coefficients, (std::array<std::string, 3>{"1", "-1", "0"}));
  EXPECT_EQ(entry.value, "0");
  EXPECT_EQ(goals.conclusion_status[0][0], 0);
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
  // The undo mark at index 2 records the counts reached after this row, three relation lines and
  // one conclusion, the same values table_counts holds. This lets an undo go back to these counts.
  const auto& mark = statement::statement_data.undo_marks[2];
  EXPECT_EQ(mark.relation_lines_count, 3);
  EXPECT_EQ(mark.conclusions_count, 1);
  EXPECT_EQ(figure::table_counts.relation_lines_count, 3);
  EXPECT_TRUE(platform::is_enabled("method"));
  EXPECT_TRUE(platform::is_enabled("method2"));
  EXPECT_TRUE(platform::is_checked("method"));
  EXPECT_TRUE(platform::is_visible("run"));
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 2);
  for (const int p : {1, 2, 3}) EXPECT_EQ(figure::point_at(p).freedom, 2);
}

// The stored relation has the same angles, coefficients and value as the goal, so the goal's
// status is that record's number rather than 0.
TEST_F(GoalTest, EqualAnglesAlreadyStoredProveTheGoal) {
  const int a = point("A", 100, 40), b = point("B", 60, 120), c = point("C", 140, 120);
  const int abc = angle(a, b, c), acb = angle(a, c, b);
  const int record =
      facts::add_angle_relation({{abc, acb, 0}, {"1", "-1", "0"}, "0"}, {}, facts::budget_store_only).record;
  ASSERT_GT(record, 0);

  conclude(30, U"ABCACB");

  EXPECT_EQ(goals.conclusion_status[0][0], record);
}

// In the first scope the goal takes the stored fact's number as its status. The loop then puts all
// four points on one line: kind 27 files goal kind 5 and stores a parallel fact of that line with
// itself, with status 1 and tail status 7, while kind 28 files goal kind 6 and leaves the status
// 0.
TEST_F(GoalTest, ParallelAndPerpendicularGoals) {
  {
    SCOPED_TRACE("AB ∥ CD stored");
    const int a = point("A", 20, 20), b = point("B", 180, 20), c = point("C", 20, 100), d = point("D", 180, 100);
    const int fact = store_parallel(figure_line(a, b), figure_line(c, d));
    conclude(27, U"ABCD");
    EXPECT_EQ(goals.conclusion_kinds[0], 5);
    EXPECT_EQ(goals.conclusion_status[0][0], fact);
  }
  for (const int kind : {27, 28}) {
    SCOPED_TRACE(kind);
    // Calling TearDown and then SetUp clears everything from the scope before, so the new points
    // are again numbered 1 to 4 and the goal is filed at index 0.
    TearDown();
    SetUp();
    const int a = point("A", 20, 20), b = point("B", 60, 20), c = point("C", 100, 20), d = point("D", 140, 20);
    const int line = figure_line(a, d);
    for (const int p : {b, c}) {
      int position = 0;
      figure::insert_point_on_line(p, line, position, 0);
    }
    conclude(kind, U"ABCD");
    if (kind == 27) {
      EXPECT_EQ(goals.conclusion_kinds[0], 5);
      ASSERT_EQ(figure::table_counts.parallel_lines_count, 1);
      EXPECT_EQ(goals.conclusion_status[0][0], 1);
      EXPECT_EQ(facts::parallel_lines_table::live(1).lines, (std::array<int, 2>{line, line}));
      EXPECT_EQ(facts::line_facts.parallel_lines[1].tail.status, 7);
    } else {
      EXPECT_EQ(goals.conclusion_kinds[0], 6);
      EXPECT_EQ(goals.conclusion_status[0][0], 0);
    }
  }
}


// A, M, B on one line in this order, C and D off it.
class SegmentGoalTest : public GoalTest {
 protected:
  // M is inserted into the line through A and B, so the three share the one line 'whole' at
  // positions 1, 2 and 3.
  void SetUp() override {
    GoalTest::SetUp();
    a = point("A", 20, 20);
    m = point("M", 100, 20);
    b = point("B", 180, 20);
    c = point("C", 40, 140);
    d = point("D", 120, 160);
    whole = figure_line(a, b);
    int position = 0;
    figure::insert_point_on_line(m, whole, position, 0);
  }
  int a = 0, m = 0, b = 0, c = 0, d = 0, whole = 0;
};

// AB = BA is the same segment twice, so it is stored at once as equal segments with status 1. AM =
// MB on one line becomes goal kind 9, a midpoint with its ends, their positions and the line. AB =
// CD is only filed, with status 0 and nothing stored.
TEST_F(SegmentGoalTest, EqualSegmentsGoals) {
  {
    SCOPED_TRACE("AB＝BA");
    conclude(25, U"ABBA");
    EXPECT_EQ(goals.conclusion_kinds[0], 14);
    ASSERT_EQ(figure::table_counts.equal_segments_count, 1);
    EXPECT_EQ(goals.conclusion_status[0][0], 1);
    EXPECT_EQ(facts::segment_facts.equal_segments[1].tail.status, 2);
  }
  {
    SCOPED_TRACE("AM＝MB");
    TearDown();
    SetUp();
    conclude(25, U"AMMB");
    EXPECT_EQ(goals.conclusion_kinds[0], 9);
    const auto& midpoint = goals.conclusion_midpoints[0][facts::goal_normal_layer];
    EXPECT_EQ(midpoint.ends, (std::array<int, 3>{a, m, b}));
    EXPECT_EQ(midpoint.positions, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(midpoint.line, whole);
  }
  {
    SCOPED_TRACE("AB＝CD");
    TearDown();
    SetUp();
    conclude(25, U"ABCD");
    EXPECT_EQ(goals.conclusion_kinds[0], 14);
    EXPECT_EQ(goals.conclusion_equal_segments[0][facts::goal_stated_layer].points, (std::array<int, 4>{a, b, c, d}));
    EXPECT_EQ(goals.conclusion_status[0][0], 0);
    EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
  }
}

// Both AC and AD are stored with length "5", so the goal AC = AD is proved at once. It is stored
// as one equal-segments fact with shared end A and two premises, the first of kind 71.
TEST_F(SegmentGoalTest, EqualKnownLengthsAreStoredAsEqualSegments) {
  std::array<int, 2> lengths{};
  for (int i = 0; i < 2; ++i) {
    const int end = i == 0 ? c : d;
    int pos_a = 0, pos_end = 0;
    const int line = figure::line_of_two_points(a, end, pos_a, pos_end);
    lengths[i] = facts::add_segment_length({a, end, "5", pos_a, pos_end, line}, {}, facts::budget_store_only).record;
  }
  ASSERT_GT(lengths[1], 0);

  conclude(25, U"ACAD");

  ASSERT_EQ(figure::table_counts.equal_segments_count, 1);
  EXPECT_EQ(goals.conclusion_status[0][0], 1);
  const auto& stored = facts::equal_segments_table::live(1);
  EXPECT_EQ(stored.shared_end, a);
  EXPECT_EQ(stored.head.premise_count, 2);
  EXPECT_EQ(stored.head.premises[0].kind, 71);
}

// A ratio of 1 is filed as equal segments, and its points match the ratio entry's points. When the
// two segments share M on one line, the ratio is filed as the midpoint of AB instead.
TEST_F(SegmentGoalTest, RatioOfOneBecomesEqualSegmentsOrMidpoint) {
  conclude(31, U"ABCD1\r");
  EXPECT_EQ(goals.conclusion_kinds[0], 14);
  EXPECT_EQ(goals.conclusion_equal_segments[0][facts::goal_normal_layer].points,
            goals.conclusion_segment_ratios[0][facts::goal_normal_layer].points);
  conclude(31, U"AMMB1\r");
  EXPECT_EQ(goals.conclusion_kinds[1], 9);
  EXPECT_EQ(goals.conclusion_midpoints[1][facts::goal_normal_layer].ends, (std::array<int, 3>{a, m, b}));
  EXPECT_EQ(goals.conclusion_midpoints[1][facts::goal_normal_layer].line, whole);
}

// The stored lengths 6 and 3 let the asked ratio be worked out and stored at once: 6 / 3 gives the
// value "2", and the goal's status points to that record, 1.
TEST_F(SegmentGoalTest, AskedRatioOfKnownLengthsIsStoredAndProvesTheGoal) {
  int pos_a = 0, pos_b = 0, pos_c = 0, pos_d = 0;
  const int cd = figure::line_of_two_points(c, d, pos_c, pos_d);
  figure::line_of_two_points(a, b, pos_a, pos_b);
  facts::add_segment_length({a, b, "6", pos_a, pos_b, whole}, {}, facts::budget_store_only);
  const int cd_length = facts::add_segment_length({c, d, "3", pos_c, pos_d, cd}, {}, facts::budget_store_only).record;
  ASSERT_GT(cd_length, 0);

  conclude(37, U"ABCD");

  EXPECT_EQ(goals.conclusion_kinds[0], 7);
  ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
  EXPECT_EQ(goals.conclusion_status[0][0], 1);
  EXPECT_EQ(facts::segment_ratios_table::live(1).value, "2");
}

// Asking for an angle's value files "y" as the value, while stating it files the typed "30". In
// the stated layer, angle1 is the number of angle ABC.
TEST_F(GoalTest, AngleValueAndRatioGoals) {
  const int a = point("A", 100, 40), b = point("B", 60, 120), c = point("C", 140, 120);
  point("D", 20, 40);
  conclude(36, U"ABC");
  conclude(53, U"ABC30\r");
  EXPECT_EQ(goals.conclusion_kinds[0], 72);
  EXPECT_EQ(goals.conclusion_angle_relations[0][facts::goal_normal_layer].value, "y");
  EXPECT_EQ(goals.conclusion_angle_relations[1][facts::goal_normal_layer].value, "30");
  EXPECT_EQ(goals.conclusion_angle_relations[1][facts::goal_stated_layer].angle1, angle(a, b, c));

  struct ratio_case {
    std::u32string letters;
    std::string coefficient;
    int small_coefficients;
  };
  for (const auto& [letters, coefficient, small] : {ratio_case{U"ABCACD2\r", "-2", -1}, ratio_case{U"ABCACD3\r", "-3", 0}}) {
    SCOPED_TRACE(coefficient);
    // Zeroing the count makes each case file into goal 0. Setting the small-coefficient value to
    // -1 shows whether the row changes it: it is left at -1 with coefficient -2 and set to 0 with
    // coefficient -3.
    figure::table_counts.conclusions_count = 0;
    facts::angle_relation_data.small_angle_coefficients = -1;
    conclude(55, letters);
    for (const int layer : {facts::goal_normal_layer, facts::goal_stated_layer})
      EXPECT_EQ(goals.conclusion_angle_relations[0][layer].coefficients,
                (std::array<std::string, 3>{"1", coefficient, "0"}));
    EXPECT_EQ(facts::angle_relation_data.small_angle_coefficients, small);
  }
}

// Points are numbered in the order of the numbering string, so the filed vertex order follows
// those numbers and not only the typed letters. "BDAC" numbers B = 1, D = 2, A = 3 and C = 4, so
// {3, 1, 4, 2} is A, B, C, D. "ADCB" gives {1, 2, 3, 4}, which is A, D, C, B.
TEST_F(GoalTest, FiguresAreFiledInTheirOwnOrder) {
  struct parallelogram_case {
    std::string numbering;  // the names of points 1 to 4
    std::array<int, 4> filed;
  };
  const parallelogram_case cases[] = {{"ADCB", {1, 2, 3, 4}}, {"BDAC", {3, 1, 4, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numbering);
    TearDown();
    SetUp();
    const std::map<char, figure::place> places{{'A', {20, 20}}, {'B', {120, 20}}, {'C', {140, 100}}, {'D', {40, 100}}};
    for (const char name : c.numbering) point(std::string(1, name), places.at(name).x, places.at(name).y);
    conclude(45, U"ABCD");
    EXPECT_EQ(goals.conclusion_kinds[0], 110);
    EXPECT_EQ(goals.conclusion_parallelograms[0][facts::goal_normal_layer].vertices, c.filed);
  }
  TearDown();
  SetUp();
  // Three points in a row are filed as collinear points in the typed order, C, A, B.
  const int a = point("A", 20, 20), b = point("B", 60, 20), c = point("C", 100, 20);
  conclude(24, U"CAB");
  EXPECT_EQ(goals.conclusion_kinds[0], 1);
  EXPECT_EQ(goals.conclusion_collinear_points[0][facts::goal_normal_layer].fact_points, (std::array<int, 3>{c, a, b}));
}

// The goal makes a quadrilateral entry but leaves its class as class_none. The entry starts at
// point 1 or point 3.
TEST_F(GoalTest, IsoscelesTrapezoidIsFiledWithoutMarkingItsQuadrilateral) {
  point("A", 40, 40);
  point("B", 160, 40);
  point("C", 130, 100);
  point("D", 70, 100);

  conclude(49, U"ABCD");

  EXPECT_EQ(goals.conclusion_kinds[0], 'l');
  const auto& entry = goals.conclusion_trapezoids[0][facts::goal_normal_layer];
  ASSERT_GT(entry.quadrilateral, 0);
  EXPECT_EQ(facts::quadrilateral_at(entry.quadrilateral).class_code, facts::class_none);
  const int first = entry.points[0];
  EXPECT_TRUE(first == 1 || first == 3) << "the bases are the entry's first and third sides";
}

// C and D are moved off the line so that four identical goals can be filed. The fifth leaves the
// registry, the goal count and the relation-line count as they were, and asks exactly one more
// question.
TEST_F(GoalTest, AFifthGoalIsRefused) {
  const auto [a, b, c, d] = points_in_a_row<4>();
  figure::point_at(c).y = 120;
  figure::point_at(d).y = 140;
  for (int i = 0; i < 4; ++i) conclude(28, U"ABCD");
  ASSERT_EQ(figure::table_counts.conclusions_count, 4);
  const facts::goal_registry_rec before = facts::goal_registry;
  const int relation_lines = figure::table_counts.relation_lines_count;
  const auto asked = platform::questions_asked().size();

  conclude(28, U"ABCD");

  EXPECT_EQ(figure::table_counts.conclusions_count, 4);
  EXPECT_TRUE(facts::goal_registry == before);
  EXPECT_EQ(figure::table_counts.relation_lines_count, relation_lines);
  EXPECT_EQ(platform::questions_asked().size(), asked + 1);
}

// Zeroing the count stands for undoing the first goal's row. The straight angle ABC must then
// leave goal 0's angle entry fully empty, with nothing kept from the earlier goal, while the goal
// kind is still set and counted.
TEST_F(GoalTest, ADegenerateAngleLeavesNoEarlierGoalBehind) {
  const auto [a, b, c, d] = points_in_a_row<4>();
  point("E", 60, 140);
  point("F", 120, 100);
  figure::point_at(d).y = 140;
  conclude(28, U"ABCD");
  figure::table_counts.conclusions_count = 0;  // the goal's row undone

  conclude(30, U"ABCDEF");

  EXPECT_EQ(goals.conclusion_kinds[0], 72);
  EXPECT_TRUE(goals.conclusion_angle_relations[0][facts::goal_normal_layer] == facts::angle_relation_layer_rec{});
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
}

// AB and CD are the two diagonals of the square from (20, 20) to (180, 180) and cross at (100,
// 100). EF is the vertical line x = 100, which passes through that crossing.
class ConcurrentLinesGoalTest : public GoalTest {
 protected:
  void SetUp() override {
    GoalTest::SetUp();
    const std::pair<const char*, figure::place> places[] = {{"A", {20, 20}},  {"B", {180, 180}}, {"C", {20, 180}},
                                                            {"D", {180, 20}}, {"E", {100, 20}},  {"F", {100, 180}}};
    for (const auto& [name, at] : places) point(name, at.x, at.y);
  }
  // The goal: the common point between the two points that define EF.
  static bool goal_on_line_ef(int common) {
    // The common point must sit in the middle of the three, with E (5) and F (6) on either side in
    // either order.
    const auto& p = goals.conclusion_collinear_points[0][facts::goal_normal_layer].fact_points;
    return p[1] == common && std::min(p[0], p[2]) == 5 && std::max(p[0], p[2]) == 6;
  }
};

// No point exists at the crossing of AB and CD, so one is made: G, point 7, at (100, 100) on both
// lines. It is recorded as one auxiliary element with the premise {69, 1} and its construction
// text, and the goal becomes E, G, F on one line.
TEST_F(ConcurrentLinesGoalTest, TheCrossingOfTheFirstTwoLinesBecomesANewPoint) {
  conclude(39, U"ABCDEF");

  ASSERT_EQ(points_count(), 7);
  EXPECT_EQ(figure::point_at(7).name, "G");
  EXPECT_EQ(place_of(7).x, 100);
  EXPECT_EQ(place_of(7).y, 100);
  int pa = 0, pb = 0;
  for (const auto& [p, q] : {std::pair{1, 2}, std::pair{3, 4}}) {
    int position = 0;
    EXPECT_NE(figure::point_position_on_line(7, figure::line_at(figure::line_of_two_points(p, q, pa, pb)), position),
              0);
  }
  ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  const auto& element = facts::auxiliary_element_data.auxiliary_elements[1].layers[0];
  EXPECT_EQ(element.element_points[0], 7);
  EXPECT_EQ(element.reason.premise_count, 1);
  EXPECT_EQ(element.reason.premises[0], (facts::premise_rec{69, 1}));
  EXPECT_EQ(facts::auxiliary_element_data.auxiliary_element_texts[1].text, "作直线AB和CD的交点G.");
  EXPECT_EQ(goals.conclusion_kinds[0], 1);
  EXPECT_TRUE(goal_on_line_ef(7));
}

// G already lies on both lines, and an earlier row of kind 9 names it with slots A, B, C, D, G. So
// no point or auxiliary element is added, the texts keep their single entry, and G is the common
// point.
TEST_F(ConcurrentLinesGoalTest, APointNamedEarlierAtTheCrossingIsTheCommonPoint) {
  const int g = point("G", 100, 100);
  int pa = 0, pb = 0;
  for (const auto& [p, q] : {std::pair{1, 2}, std::pair{3, 4}}) {
    int position = 0;
    figure::insert_point_on_line(g, figure::line_of_two_points(p, q, pa, pb), position, 0);
  }
  const int earlier = sentence(9, U"ABCDG");
  row_of(earlier).slots = {1, 2, 3, 4, g};

  conclude(39, U"ABCDEF");

  EXPECT_EQ(points_count(), 7);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);
  EXPECT_EQ(facts::auxiliary_element_data.auxiliary_element_texts.size(), 1u);
  EXPECT_TRUE(goal_on_line_ef(g));
}

// A quadrilateral ABCD and points E, F, G inside and below it.
class FigureGoalTest : public GoalTest {
 protected:
  // The seven points are numbered A = 1 to G = 7, which the cases use when they compare point
  // numbers such as 5 for E or 7 for G.
  void SetUp() override {
    GoalTest::SetUp();
    const std::pair<const char*, figure::place> places[] = {{"A", {20, 20}},  {"B", {180, 20}},  {"C", {160, 140}},
                                                            {"D", {40, 150}}, {"E", {100, 60}},  {"F", {120, 200}},
                                                            {"G", {60, 90}}};
    for (const auto& [name, at] : places) point(name, at.x, at.y);
  }
};

// Each case starts from a fresh figure and files exactly one goal. It checks the goal kind and one
// field that shows the entry was written.
TEST_F(FigureGoalTest, EachConclusionFilesItsGoalKindAndEntry) {
  struct goal_case {
    const char* what;
    int kind;
    std::u32string letters;
    int goal_kind;
    std::function<bool()> entry_filed;
  };
  const auto stated_angles = [](int g) { return goals.conclusion_angle_relations[g][facts::goal_stated_layer]; };
  const goal_case cases[] = {
      {"A、B、C、D四点共圆", 23, U"ABCD", 2,
       [] { return goals.conclusion_concyclic_points[0][facts::goal_normal_layer].points != std::array<int, 4>{}; }},
      // E is off AB: EA = EB would not make it the midpoint, so no fact
      // kind reaches the goal.
      {"点E是线段AB的中点", 26, U"EAB", 0,
       [] { return goals.conclusion_equal_segments[0][facts::goal_stated_layer].points[0] == 5; }},
      {"点E位于线段AB的垂直平分线上", 29, U"EAB", 14,
       [] {
         // For the perpendicular bisector both layers hold the same equal-segments entry, and no
         // relation line is added.
         const auto& entry = goals.conclusion_equal_segments[0];
         return entry[0] == entry[1] && entry[0].points != std::array<int, 4>{} &&
                figure::table_counts.relation_lines_count == 0;
       }},
      {"AB：CD＝EF：BG", 32, U"ABCDEFBG", 8,
       [] { return goals.conclusion_proportional_segments[0][facts::goal_stated_layer].ends[7] == 7; }},
      {"△ABE∽△DCF", 33, U"ABEDCF", 11,
       [] { return goals.conclusion_similar_triangles[0][facts::goal_normal_layer].triangles[0] > 0; }},
      {"△ABE≌△DCF", 34, U"ABEDCF", 10,
       [] { return goals.conclusion_congruent_triangles[0][facts::goal_normal_layer].triangles[0] > 0; }},
      {"线段AB的长", 35, U"AB", 71,
       [] {
         // Asking for a length files the segment with an empty value, while AB = 5 puts "5" into
         // both the value and the current value.
         const auto& normal = goals.conclusion_segment_lengths[0][facts::goal_normal_layer];
         return normal.points == std::array<int, 2>{1, 2} && normal.value.empty();
       }},
      {"AB=5", 54, U"AB5\r", 71,
       [] {
         const auto& normal = goals.conclusion_segment_lengths[0][facts::goal_normal_layer];
         return normal.value == "5" && normal.current_value == "5";
       }},
      {"△ABE是等边三角形", 40, U"ABE", 'Y',
       [] { return goals.conclusion_regular_polygons[0][facts::goal_normal_layer].vertex_count == 3; }},
      {"△ABE是等腰三角形", 41, U"ABE", 'f',
       [] { return goals.conclusion_isosceles_triangles[0][facts::goal_normal_layer].triangle > 0; }},
      {"△ABE是等腰直角三角形", 42, U"ABE", 'g',
       [] { return goals.conclusion_isosceles_right_triangles[0][facts::goal_normal_layer].triangle > 0; }},
      {"ABCD是长方形", 43, U"ABCD", 'q',
       [] { return goals.conclusion_rectangles[0][facts::goal_normal_layer].quadrilateral > 0; }},
      {"ABCD是正方形", 44, U"ABCD", 200,
       [] {
         // A square goal is filed with status 0 because no square fact has been stored.
         return goals.conclusion_squares[0][facts::goal_normal_layer].quadrilateral > 0 &&
                goals.conclusion_status[0][0] == 0;
       }},
      {"ABCD是菱形", 46, U"ABCD", 'p',
       [] { return goals.conclusion_rhombi[0][facts::goal_normal_layer].quadrilateral > 0; }},
      {"直线AB与⊙EF相切于G", 47, U"ABEFG", 'Q',
       [] {
         const auto& normal = goals.conclusion_tangents[0][facts::goal_normal_layer];
         // The touch points are G (7) and E (5), the given touch point and the circle's centre
         // point.
         return normal.line > 0 && normal.circles[0] > 0 && normal.touch_points == std::array<int, 2>{7, 5};
       }},
      {"∠ABC=∠ABE+∠EBC", 51, U"ABCABEEBC", 72,
       [&] {
         // The stated layer holds angle ABC minus angle ABE minus angle EBC, so all three angle
         // slots are used.
         const auto stated = stated_angles(0);
         return stated.angle3 > 0 && stated.coefficients == std::array<std::string, 3>{"1", "-1", "-1"};
       }},
      {"∠ABE+∠EBC=_", 52, U"ABEEBC90\r", 72, [&] { return stated_angles(0).value == "90"; }},
      {"△ABE的周长=12", 62, U"ABE12\r", 70,
       [] {
         // Each of the three sides AB, BE and EA lists two ends, so after sorting the points are
         // 1, 1, 2, 2, 5, 5 with coefficient 1 on every side. Nothing is stored as a segment
         // relation.
         const auto& normal = goals.conclusion_segment_relations[0][facts::goal_normal_layer];
         std::array<int, 6> points = normal.points;
         std::sort(points.begin(), points.end());
         return points == std::array<int, 6>{1, 1, 2, 2, 5, 5} &&
                normal.coefficients == std::array<std::string, 3>{"1", "1", "1"} && normal.value == "12" &&
                figure::table_counts.segment_relations_count == 0;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    conclude(c.kind, c.letters);
    EXPECT_EQ(goals.conclusion_kinds[0], c.goal_kind);
    EXPECT_TRUE(c.entry_filed());
    EXPECT_EQ(figure::table_counts.conclusions_count, 1);
  }
}

// Drawing the same row a second time must not add a second circle. With E moved onto line AB the
// four points cannot share a circle, so slot 12 stays 0 and no circle is added, but the goal is
// still filed with kind 2.
TEST_F(FigureGoalTest, AConcyclicGoalAddsItsCircleOnce) {
  const int row = conclude(23, U"ABCD");
  ASSERT_GT(slot(row, 12), 0);
  draw_condition_step(row, 0);
  EXPECT_EQ(figure::table_counts.circles_count, 1);

  TearDown();
  SetUp();
  const int e = 5;
  figure::point_at(e).y = 20;  // A, B and E on one line
  const int on_line = conclude(23, U"ABED");
  EXPECT_EQ(slot(on_line, 12), 0);
  EXPECT_EQ(figure::table_counts.circles_count, 0);
  EXPECT_EQ(goals.conclusion_kinds[0], 2);
}

// With M on line AB between A and B, the midpoint goal is filed as a midpoint with ends A, M, B.
TEST_F(SegmentGoalTest, AMidpointGoalOnTheLineIsFiledAsAMidpoint) {
  conclude(26, U"MAB");
  EXPECT_EQ(goals.conclusion_kinds[0], 9);
  EXPECT_EQ(goals.conclusion_midpoints[0][facts::goal_normal_layer].ends, (std::array<int, 3>{a, m, b}));
}

// The squares table is filled by hand: entry 1 holds the quadrilateral A, B, C, E and entry 2
// holds A, B, C, D. The goal must pass over entry 1 and take entry 2's number, 2, as its status.
TEST_F(GoalTest, ASquareAlreadyStoredProvesTheSquareGoal) {
  const int a = point("A", 20, 20), b = point("B", 120, 20), c = point("C", 120, 120), d = point("D", 20, 120);
  point("E", 200, 60);
  const int other = facts::find_or_add_quadrilateral(a, b, c, 5);
  const int q = facts::find_or_add_quadrilateral(a, b, c, d);
  auto& squares = facts::quadrilateral_facts.squares;
  squares.resize(3);
  squares[1].layers[0].quadrilateral = other;
  squares[2].layers[0].quadrilateral = q;
  figure::table_counts.squares_count = 2;

  conclude(44, U"ABCD");

  EXPECT_EQ(goals.conclusion_kinds[0], 200);
  EXPECT_EQ(goals.conclusion_squares[0][facts::goal_normal_layer].quadrilateral, q);
  EXPECT_EQ(goals.conclusion_status[0][0], 2);
}
}  // namespace
}  // namespace construct::testing
