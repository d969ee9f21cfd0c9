// Sentences applied as given facts: the facts stored with their given
// reason, the figure's bookkeeping and descriptions, the conditions marked
// used, and the goals registered.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/headless.h"
#include "construct/problem_intake.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/polygon_tables.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "resources/theorem_selection.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "support/placed_points.h"
#include "support/problem_rows.h"
#include "support/theorem_choice.h"

namespace {

using test_support::placed;

// Every test here begins and ends with a platform reset, so no dialog, status text or board state
// carries over. Templates are loaded before any problem is stated.
class ProblemIntakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
    platform::resize_canvas(figure::board(), 500, 400);
  }
  void TearDown() override { platform::reset_platform(); }

  // Points are found by their letter; line discards the two position outputs of find_figure_line
  // and keeps only the line's index.
  static int point(const char* name) { return figure::find_point_by_letter(name); }
  static int line(int a, int b) {
    int pa = 0, pb = 0;
    return figure::find_figure_line(a, b, pa, pb);
  }
  // A row written with its slots as drawing leaves them.
  static int row_with_slots(int kind, std::initializer_list<int> slots) {
    // The returned row index is what the tests pass to apply_problem_record and then use as
    // used_conditions[row + 1].
    return test_support::write_problem_row(kind, slots);
  }
};

// Kind 5 with "ABM" makes M the midpoint of A(100, 200) and B(300, 200). The record is applied
// twice so that the second application has to find the midpoint stored by the first.
TEST_F(ProblemIntakeTest, AMidpointIsGivenWithItsLineAndDescription) {
  ASSERT_TRUE(app::state_problem({{5, U"ABM"}}, {{"A", 100, 200}, {"B", 300, 200}}));
  const int a = point("A"), b = point("B"), m = point("M");
  ASSERT_GT(m, 0);
  for (int pass = 0; pass < 2; ++pass) construct::apply_problem_record(0, 0, -1);
  // The second application finds the fact it stored the first time.
  ASSERT_EQ(figure::table_counts.midpoints_count, 1);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 1);
  const auto& fact = facts::midpoints_table::live(1);
  EXPECT_EQ(fact.ends[1], m);
  facts::reason_rec given;
  facts::fact_reason(facts::kind_midpoints, 1, given, false, facts::reason_access::read);
  EXPECT_EQ(given.head.premise_count, 0);
  EXPECT_EQ(given.head.depth, 1);
  // The given reason names its row as −(row + 1), so row 0 gives step −1.
  EXPECT_EQ(given.tail.step_number, -1);
  const int ab = line(a, b);
  ASSERT_GT(ab, 0);
  EXPECT_EQ(figure::line_at(ab).defining_points, (std::array<int, 2>{a, b}));
  EXPECT_EQ(figure::point_at(m).defining_lines[0], ab);
  EXPECT_EQ(figure::point_at(m).description, "直线AB的中点");
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
}

// AB, from (100, 100) to (300, 300), and CD, from (100, 300) to (300, 100), cross at (200, 200),
// where P is placed. Row 0 is marked used at index 1.
TEST_F(ProblemIntakeTest, AnIntersectionIsDescribedAndItsConditionUsed) {
  ASSERT_TRUE(app::state_problem({{9, U"ABCDP"}},
                                 {{"A", 100, 100}, {"B", 300, 300}, {"C", 100, 300}, {"D", 300, 100}}));
  const int p = point("P");
  ASSERT_GT(p, 0);
  construct::apply_problem_record(0, 0, -1);
  EXPECT_EQ(figure::point_at(p).description, "直线AB和直线CD的交点");
  EXPECT_EQ(facts::state.used_conditions[1], 1);
  EXPECT_EQ(figure::point_at(p).defining_lines[0], line(point("A"), point("B")));
  EXPECT_EQ(figure::point_at(p).defining_lines[1], line(point("C"), point("D")));
}

// The same four places serve both cases. An arbitrary point on AB marks its condition used, while
// the foot of the perpendicular from Q does not.
TEST_F(ProblemIntakeTest, ConstructedPointsAreDescribed) {
  struct description_case {
    app::typed_row row;
    const char* point;
    const char* description;
    int used;
  };
  const std::vector<app::point_place> places{{"A", 100, 300}, {"B", 300, 300}, {"P", 200, 300}, {"Q", 180, 100}};
  const std::vector<description_case> cases{
      {{1, U"ABP"}, "P", "直线AB上的任意点", 1},
      {{14, U"QABF"}, "F", "点Q到直线AB的垂足", 0},
  };
  for (const description_case& c : cases) {
    // Each case states a fresh one-row problem, so its row is 0 and its mark sits at index 1.
    ASSERT_TRUE(app::state_problem({c.row}, places));
    const int p = point(c.point);
    ASSERT_GT(p, 0) << c.point;
    construct::apply_problem_record(0, 0, -1);
    EXPECT_EQ(figure::point_at(p).description, c.description);
    EXPECT_EQ(facts::state.used_conditions[1], c.used) << c.description;
  }
}

// The −19 row (any quadrilateral) stays unmarked, while the −20 row (any triangle) is marked; in
// both cases applied_sentences_count ends at row + 1.
TEST_F(ProblemIntakeTest, AnyQuadrilateralIsNotMarkedUsedAnyTriangleIs) {
  struct used_case {
    int kind;
    int used;
  };
  for (const used_case c : {used_case{-19, 0}, used_case{-20, 1}}) {
    figure::reset_for_new_problem();
    // A −5 row is written first, so the row under test is row 1 and its used mark is read at index
    // 2.
    row_with_slots(-5, {});
    const int row = row_with_slots(c.kind, {});
    construct::apply_problem_record(row, 0, -1);
    EXPECT_EQ(facts::state.used_conditions[row + 1], c.used) << c.kind;
    EXPECT_EQ(figure::table_counts.applied_sentences_count, row + 1) << c.kind;
  }
}

// Each case writes one row by hand over nine fixed points. It then counts the stored facts by
// table, and reported_facts_count must equal their sum.
TEST_F(ProblemIntakeTest, RelationConditionsStoreTheirGivenFacts) {
  struct relation_case {
    int kind;
    std::vector<int> slots;  // indices into the points A..H, 0-based
    std::u32string letters;  // the typed value from its slot on
    int angle_relations;
    int equal_segments;
    int other;  // ratios, lengths or proportions as the code stores
  };
  const std::vector<relation_case> cases{
      {-1, {0, 1, 2, 3}, U"", 0, 1, 0},
      {-4, {0, 1, 2, 3, 4, 5}, U"", 1, 0, 0},
      {-18, {0, 1, 2}, U"", 1, 1, 0},
      {-39, {0, 1, 2, 3, 4, 5, 6, 7, 0}, U"", 1, 0, 0},
      {-7, {0, 1, 2, 3}, U"ABCD2", 0, 0, 1},
      {-6, {0, 1}, U"AB5", 0, 0, 1},
      {-40, {0, 1, 2, 3, 4, 5, 6, 7}, U"", 0, 0, 1},
      // Three points of one line make no angle: nothing is stored.
      {-5, {0, 1, 8}, U"ABI60", 0, 0, 0},
  };
  for (const relation_case& c : cases) {
    figure::reset_for_new_problem();
    // A(0, 0), B(200, 10) and I(400, 20) all rise by 0.05 per unit across, so the −5 case names
    // three points of one line.
    const std::array<int, 9> p{placed("A", 0, 0),     placed("B", 200, 10),  placed("C", 60, 150),
                               placed("D", 300, 200), placed("E", 120, 320), placed("F", 400, 60),
                               placed("G", 350, 330), placed("H", 20, 260),  placed("I", 400, 20)};
    auto& st = statement::statement_data;
    // The row is taken by post-incrementing problem_rows_count, which also makes it a row of the
    // problem.
    const int row = figure::table_counts.problem_rows_count++;
    auto& sentence = st.sentences[row];
    // The sentence is cleared before filling so that no slot or letter left by an earlier case
    // stays behind.
    sentence = statement::sentence_rec{};
    sentence.kind = c.kind;
    // Slots receive point indices through the case's 0-based picks, so {0, 1, 8} means A, B and I.
    for (size_t i = 0; i < c.slots.size(); ++i) sentence.slots[i] = p[c.slots[i]];
    for (size_t i = 0; i < c.letters.size(); ++i) sentence.letters[i] = c.letters[i];
    construct::apply_problem_record(row, 0, -1);
    const auto& n = figure::table_counts;
    EXPECT_EQ(n.angle_relations_count, c.angle_relations) << c.kind;
    EXPECT_EQ(n.equal_segments_count, c.equal_segments) << c.kind;
    EXPECT_EQ(n.segment_ratios_count + n.segment_lengths_count + n.proportional_segments_count, c.other) << c.kind;
    EXPECT_EQ(n.reported_facts_count, c.angle_relations + c.equal_segments + c.other) << c.kind;
    EXPECT_EQ(figure::table_counts.applied_sentences_count, row + 1) << c.kind;
  }
}

// Each case fills as many slots as the shape has vertices and applies the record twice. It then
// checks that each fact was stored once and that record 1 of its kind is a given fact of the row.
TEST_F(ProblemIntakeTest, TrianglePairAndPolygonConditionsStoreTheirGivenFacts) {
  // Similar triangles are stored only with the angle sum of a triangle.
  const test_support::theorem_choice angle_sum{{resources::rule_angle_sum, true}};
  struct shape_case {
    int kind;
    int vertices;  // slots filled with the points A, B, C, ...
    int congruent;
    int similar;
    int polygons;  // regular-polygon facts, each with a figure polygon of its own
  };
  const std::vector<shape_case> cases{
      {-37, 6, 1, 0, 0},
      {-36, 6, 0, 1, 0},
      {-9, 5, 0, 0, 1},
      {-8, 6, 0, 0, 1},
  };
  for (const shape_case& c : cases) {
    figure::reset_for_new_problem();
    const std::array<int, 6> p{placed("A", 0, 0),     placed("B", 200, 10),  placed("C", 60, 150),
                               placed("D", 300, 200), placed("E", 500, 210), placed("F", 360, 350)};
    auto& st = statement::statement_data;
    const int row = figure::table_counts.problem_rows_count++;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = c.kind;
    for (int i = 0; i < c.vertices; ++i) sentence.slots[i] = p[i];
    // The polygon count is taken before applying, so the check below can tell that the regular
    // polygon made a figure polygon of its own.
    const int figure_polygons = figure::table_counts.polygons_count;
    // Applied twice, each fact is stored once.
    for (int pass = 0; pass < 2; ++pass) construct::apply_problem_record(row, 0, -1);
    const auto& n = figure::table_counts;
    EXPECT_EQ(n.congruent_triangles_count, c.congruent) << c.kind;
    EXPECT_EQ(n.similar_triangles_count, c.similar) << c.kind;
    EXPECT_EQ(n.regular_polygons_count, c.polygons) << c.kind;
    if (c.polygons > 0) {
      ASSERT_GT(n.polygons_count, figure_polygons) << c.kind;
      // Polygons are numbered from 1, so the entry at polygons_count is the newest. Its last
      // vertex must be the last slot's point.
      const auto& polygon = figure::polygon_table.polygons[n.polygons_count];
      EXPECT_EQ(polygon.vertex_count, c.vertices) << c.kind;
      EXPECT_EQ(polygon.vertices[c.vertices - 1], p[c.vertices - 1]) << c.kind;
    }
    // Record 1 is read from whichever table the case expects to fill; the case's flags pick that
    // table.
    const int kind = c.congruent ? facts::kind_congruent_triangles
                     : c.similar ? facts::kind_similar_triangles
                                 : facts::kind_regular_polygons;
    facts::reason_rec given;
    facts::fact_reason(kind, 1, given, false, facts::reason_access::read);
    EXPECT_EQ(given.head.premise_count, 0) << c.kind;
    EXPECT_EQ(given.head.depth, 1) << c.kind;
    EXPECT_EQ(given.tail.step_number, -(row + 1)) << c.kind;
  }
}

// Kind 19 makes O the circumcentre of A, B and C. This stores three equal-segment facts and a
// circle centred at O whose points include every vertex.
TEST_F(ProblemIntakeTest, ACircumcentreGivesItsCircleThroughTheVertices) {
  ASSERT_TRUE(app::state_problem({{19, U"OABC"}}, {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
  const int o = point("O");
  ASSERT_GT(o, 0);
  construct::apply_problem_record(0, 0, -1);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 3);
  int circle = 0;
  // Circles are numbered from 1 to circles_count, and the last circle with centre O is the one
  // kept.
  for (int i = 1; i <= figure::table_counts.circles_count; ++i)
    if (figure::circle_at(i).centre == o) circle = i;
  ASSERT_GT(circle, 0);
  const auto& on = figure::circle_at(circle).points_on;
  for (const char* vertex : {"A", "B", "C"}) {
    bool found = false;
    // points_on is read from 1 to its count, the same 1-based numbering the figure tables use.
    for (int i = 1; i <= on.count; ++i) found = found || on.at(i) == point(vertex);
    EXPECT_TRUE(found) << vertex;
  }
  // Applied again, the circle is found, not added.
  const int circles = figure::table_counts.circles_count;
  construct::apply_problem_record(0, 0, -1);
  EXPECT_EQ(figure::table_counts.circles_count, circles);
}

// The record of the line pair (l1, l2) in either order, 0 for none.
template <typename table>
int line_pair_record(int count, int l1, int l2) {
  for (int r = 1; r <= count; ++r) {
    const auto& lines = table::live(r).lines;
    // A pair may be stored with its lines in either order, so both orders count as a match.
    if ((lines[0] == l1 && lines[1] == l2) || (lines[0] == l2 && lines[1] == l1)) return r;
  }
  return 0;
}

// A given fact: no premises, depth 1, and the step that names its row.
void expect_given(int kind, int record, int row, const std::string& what) {
  // An ASSERT failure here ends only this helper, so the calling test goes on to its next check.
  ASSERT_GT(record, 0) << what;
  facts::reason_rec reason;
  facts::fact_reason(kind, record, reason, false, facts::reason_access::read);
  EXPECT_EQ(reason.head.premise_count, 0) << what;
  EXPECT_EQ(reason.head.depth, 1) << what;
  EXPECT_EQ(reason.tail.step_number, -(row + 1)) << what;
}

// Lines are looked up with line_of_two_points, and the two position outputs are dropped.
int line_through(int a, int b) {
  int pa = 0, pb = 0;
  return figure::line_of_two_points(a, b, pa, pb);
}

// Each case places its points, names them A, B, C, … in order, fills the slots and applies the row
// once. It then checks the counts of parallels and perpendiculars and that each expected pair is a
// given fact of the row.
TEST_F(ProblemIntakeTest, LineConditionsStoreGivenParallelsAndPerpendiculars) {
  struct line_fact {
    int kind;
    std::array<int, 4> points;  // the lines through points 0–1 and 2–3
  };
  struct line_case {
    int kind;
    std::vector<std::array<int, 2>> places;
    std::vector<int> slots;  // indices into the places
    std::vector<line_fact> facts;
    int parallels;
    int perpendiculars;
  };
  using P = std::array<int, 2>;
  constexpr int par = facts::kind_parallel_lines, perp = facts::kind_perpendicular_lines;
  // The incentre of the right triangle B(0,0) C(300,0) A(0,400) touches BC,
  // CA, AB at D, E, F.
  const std::vector<P> incircle{{100, 100}, {0, 400}, {0, 0}, {300, 0}, {100, 0}, {180, 160}, {0, 100}};
  const std::vector<line_case> cases{
      {2, {{0, 0}, {200, 0}, {0, 100}, {200, 100}}, {0, 1, 2, 3}, {{par, {0, 1, 2, 3}}}, 1, 0},
      {3, {{0, 0}, {200, 0}, {100, -100}, {100, 100}}, {0, 1, 2, 3}, {{perp, {0, 1, 2, 3}}}, 0, 1},
      {-21, {{0, 0}, {200, 0}, {0, 150}}, {0, 1, 2}, {{perp, {0, 1, 0, 2}}}, 0, 1},
      {-17, {{0, 0}, {200, 0}, {0, 200}}, {0, 1, 2}, {{perp, {0, 1, 0, 2}}}, 0, 1},
      // Through P the perpendicular (parallel) to AB meets CD at Q.
      {-23,
       {{100, 100}, {0, 0}, {200, 0}, {0, 50}, {200, 50}, {100, 50}},
       {0, 1, 2, 3, 4, 5},
       {{perp, {1, 2, 0, 5}}},
       0,
       1},
      {-22,
       {{0, 100}, {0, 0}, {200, 0}, {300, -50}, {300, 200}, {300, 100}},
       {0, 1, 2, 3, 4, 5},
       {{par, {1, 2, 0, 5}}},
       1,
       0},
      {14, {{100, 100}, {0, 0}, {200, 0}, {100, 0}}, {0, 1, 2, 3}, {{perp, {1, 2, 0, 3}}}, 0, 1},
      {10, {{0, 100}, {0, 0}, {200, 0}, {200, 100}}, {0, 1, 2, -1, -1, 3}, {{par, {1, 2, 0, 3}}}, 1, 0},
      {16, {{100, 100}, {0, 0}, {200, 0}, {100, -50}}, {0, 1, 2, -1, -1, 3}, {{perp, {1, 2, 0, 3}}}, 0, 1},
      // The centroid G of A(0,0) B(300,0) C(0,300) with the midpoints D, E, F
      // of BC, CA, AB.
      {18,
       {{100, 100}, {0, 0}, {300, 0}, {0, 300}, {150, 150}, {0, 150}, {150, 0}},
       {0, 1, 2, 3, 4, 5, 6},
       {{par, {2, 3, 5, 6}}, {par, {1, 3, 4, 6}}, {par, {1, 2, 5, 4}}},
       3,
       0},
      // The orthocentre H(100,100) of A(0,0) B(300,0) C(100,200).
      {20,
       {{100, 100}, {0, 0}, {300, 0}, {100, 200}},
       {0, 1, 2, 3},
       {{perp, {0, 1, 2, 3}}, {perp, {0, 2, 3, 1}}, {perp, {0, 3, 1, 2}}},
       0,
       3},
      {21, incircle, {0, 1, 2, 3, 4, 5, 6}, {{perp, {2, 3, 0, 4}}, {perp, {1, 2, 0, 6}}, {perp, {3, 1, 0, 5}}}, 0, 3},
      // Without the third point of contact no tangent is known.
      {21, incircle, {0, 1, 2, 3, 4, 5, -1}, {}, 0, 0},
  };
  // Letters go by position in places, not by role, so in the incircle case the incentre itself is
  // named A.
  const char* names[] = {"A", "B", "C", "D", "E", "F", "G"};
  for (const line_case& c : cases) {
    figure::reset_for_new_problem();
    std::vector<int> p;
    // Points are numbered in the order they are placed, so p maps each case's place index to its
    // point.
    for (size_t i = 0; i < c.places.size(); ++i) p.push_back(placed(names[i], c.places[i][0], c.places[i][1]));
    auto& st = statement::statement_data;
    const int row = figure::table_counts.problem_rows_count++;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = c.kind;
    // A slot index of −1 writes 0, an empty slot. The last incircle case uses this to leave out
    // the third point of contact.
    for (size_t i = 0; i < c.slots.size(); ++i) sentence.slots[i] = c.slots[i] < 0 ? 0 : p[c.slots[i]];
    construct::apply_problem_record(row, 0, -1);
    const auto& n = figure::table_counts;
    EXPECT_EQ(n.parallel_lines_count, c.parallels) << c.kind;
    EXPECT_EQ(n.perpendicular_lines_count, c.perpendiculars) << c.kind;
    for (const line_fact& f : c.facts) {
      // Each expected fact is found by rebuilding its two lines from point pairs and then
      // searching the table of that kind.
      const int l1 = line_through(p[f.points[0]], p[f.points[1]]);
      const int l2 = line_through(p[f.points[2]], p[f.points[3]]);
      const int record = f.kind == par ? line_pair_record<facts::parallel_lines_table>(n.parallel_lines_count, l1, l2)
                                       : line_pair_record<facts::perpendicular_lines_table>(n.perpendicular_lines_count, l1, l2);
      expect_given(f.kind, record, row, std::to_string(c.kind));
    }
  }
}

// Letters carry the typed value up to the closing ";", and the stored value keeps that text. The
// −35 row has no letters and stores "0".
TEST_F(ProblemIntakeTest, SegmentSumConditionsStoreGivenSumsAndRelations) {
  struct sum_case {
    int kind;
    std::u32string letters;  // the typed value from its slot on, closed by ";"
    int fact_kind;
    const char* value;
  };
  const std::vector<sum_case> cases{
      {-34, U"ABCD7;", facts::kind_segment_sums, "7"},
      {-35, U"", facts::kind_segment_relations, "0"},
      {-48, U"ABC12;", facts::kind_segment_relations, "12"},
  };
  for (const sum_case& c : cases) {
    figure::reset_for_new_problem();
    const std::array<int, 6> p{placed("A", 0, 0),     placed("B", 200, 10), placed("C", 60, 150),
                               placed("D", 300, 200), placed("E", 120, 320), placed("F", 400, 60)};
    auto& st = statement::statement_data;
    const int row = figure::table_counts.problem_rows_count++;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = c.kind;
    for (size_t i = 0; i < p.size(); ++i) sentence.slots[i] = p[i];
    for (size_t i = 0; i < c.letters.size(); ++i) sentence.letters[i] = c.letters[i];
    construct::apply_problem_record(row, 0, -1);
    const auto& n = figure::table_counts;
    const bool sum = c.fact_kind == facts::kind_segment_sums;
    ASSERT_EQ(sum ? n.segment_sums_count : n.segment_relations_count, 1) << c.kind;
    EXPECT_EQ(sum ? facts::segment_sums_table::live(1).value : facts::segment_relations_table::live(1).value, c.value)
        << c.kind;
    expect_given(c.fact_kind, 1, row, std::to_string(c.kind));
  }
}

// Kind −48 over three points is a perimeter. It becomes one segment relation over EF, FG and EG,
// each with coefficient 1 and the value 12. Its triangle then keeps the perimeter with that
// relation as its single premise.
TEST_F(ProblemIntakeTest, ATrianglesPerimeterIsGivenAndKeptByItsTriangle) {
  figure::reset_for_new_problem();
  const int e = placed("E", 100, 300), f = placed("F", 200, 300), g = placed("G", 300, 250);
  auto& st = statement::statement_data;
  const int row = figure::table_counts.problem_rows_count++;
  auto& sentence = st.sentences[row];
  sentence = statement::sentence_rec{};
  sentence.kind = -48;
  sentence.slots[0] = e;
  sentence.slots[1] = f;
  sentence.slots[2] = g;
  const std::u32string letters = U"EFG12;";
  for (size_t i = 0; i < letters.size(); ++i) sentence.letters[i] = letters[i];
  construct::apply_problem_record(row, 0, -1);
  ASSERT_EQ(figure::table_counts.segment_relations_count, 1);
  const auto& r = facts::segment_relations_table::live(1);
  EXPECT_EQ(r.points, (std::array{e, f, f, g, e, g}));
  EXPECT_EQ(r.coefficients, (std::array<std::string, 3>{"1", "1", "1"}));
  EXPECT_EQ(r.value, "12");
  expect_given(facts::kind_segment_relations, 1, row, "perimeter");
  EXPECT_EQ(facts::segment_relations_table::kind.tail(1).status, facts::status_combined);
  int code = 0;
  // The code output is only required by the call signature; the test reads only the triangle
  // index.
  const int t = facts::find_or_add_triangle(e, f, g, code);
  ASSERT_GT(t, 0);
  const auto& triangle = facts::triangles_table::live(t);
  EXPECT_EQ(triangle.perimeter, "12");
  EXPECT_EQ(triangle.perimeter_premises.premise_count, 1);
  EXPECT_EQ(triangle.perimeter_premises.premises[0], (facts::premise_rec{facts::kind_segment_relations, 1}));
}

// A quadrilateral's perimeter gives one term per side, each with the '~' operator. It also gives
// one equation summing them with coefficient 1 and the typed constant, so "7/2" stays a fraction.
TEST_F(ProblemIntakeTest, AQuadrilateralsPerimeterIsAnEquationOverItsSides) {
  struct perimeter_case {
    int kind;
    std::u32string letters;  // the typed value from slot 4 on
    const char* value;
  };
  const std::vector<perimeter_case> cases{
      {-56, U"ABCD20;", "20"},
      {-46, U"ABCD7/2;", "7/2"},
  };
  for (const perimeter_case& c : cases) {
    figure::reset_for_new_problem();
    const std::array<int, 4> p{placed("A", 0, 0), placed("B", 200, 10), placed("C", 300, 200),
                               placed("D", 60, 150)};
    auto& st = statement::statement_data;
    const int row = figure::table_counts.problem_rows_count++;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = c.kind;
    for (size_t i = 0; i < p.size(); ++i) sentence.slots[i] = p[i];
    for (size_t i = 0; i < c.letters.size(); ++i) sentence.letters[i] = c.letters[i];
    construct::apply_problem_record(row, 0, -1);
    const auto& n = figure::table_counts;
    ASSERT_EQ(n.terms_count, 4) << c.kind;
    for (int t = 1; t <= 4; ++t) {
      const auto& term = facts::term_at(t);
      EXPECT_EQ(term.operator_char, '~') << c.kind;
      // Side t runs from point t − 1 to point t mod 4, so side 4 closes the quadrilateral from D
      // back to A. Either direction is accepted.
      const int a = p[t - 1], b = p[t % 4];
      EXPECT_TRUE(term.factor1 == (std::array{a, b}) || term.factor1 == (std::array{b, a})) << c.kind << " side " << t;
    }
    ASSERT_EQ(n.equations_count, 1) << c.kind;
    const auto& e = facts::equations_table::live(1);
    EXPECT_EQ(e.term_numbers, (std::array{1, 2, 3, 4})) << c.kind;
    EXPECT_EQ(e.coefficients, (std::array<std::string, 4>{"1", "1", "1", "1"})) << c.kind;
    EXPECT_EQ(e.constant, c.value) << c.kind;
    expect_given(facts::kind_equations, 1, row, std::to_string(c.kind));
    // Each side is named in the order of its points along its line.
    EXPECT_EQ(platform::status_text(1), std::string("共推出 1条信息.新增信息:AB+CB+DC+DA=") + c.value);
  }
}

// Circles about O(100, 200) and Q(300, 200) both pass through T(200, 200), so they touch at T and
// share the tangent x = 200. The tangent is drawn through two new points A and B, with the first
// at (200, 0). With max_points − 4 fillers, 3 + (max_points − 4) = max_points − 1 points leave
// room for only one of the two new points, so nothing is added and slot 10 stays 0.
TEST_F(ProblemIntakeTest, TangentCirclesGetTheirCommonTangentOnce) {
  struct room_case {
    int filler_points;
    int new_points;
  };
  // Room for one more point only: the tangent is left out whole.
  for (const room_case c : {room_case{0, 2}, room_case{figure::max_points - 4, 0}}) {
    figure::reset_for_new_problem();
    const int o1 = placed("O", 100, 200), t = placed("T", 200, 200), o2 = placed("Q", 300, 200);
    // Fillers are unnamed points at one place, used only to use up point capacity.
    for (int i = 0; i < c.filler_points; ++i) placed("", 10, 10);
    const int before = figure::table_counts.points_count;
    const int row = row_with_slots(12, {o1, t, o2, t, t});
    for (int pass = 0; pass < 2; ++pass) construct::apply_problem_record(row, 0, -1);
    EXPECT_EQ(figure::table_counts.points_count, before + c.new_points) << c.filler_points;
    EXPECT_EQ(facts::state.used_conditions[row + 1], 1);
    const auto& slots = statement::statement_data.sentences[row].slots;
    if (c.new_points == 0) {
      EXPECT_EQ(slots[10], 0);
      EXPECT_EQ(figure::table_counts.perpendicular_lines_count, 0);
      continue;
    }
    // Both radii to T run on the line of centres, which stands on the tangent.
    ASSERT_EQ(figure::table_counts.perpendicular_lines_count, 1);
    // The given perpendicular pairs the line of centres through O and T with the tangent line
    // stored in slot 10.
    EXPECT_GT(line_pair_record<facts::perpendicular_lines_table>(1, line_through(o1, t), slots[10]), 0);
    expect_given(facts::kind_perpendicular_lines, 1, row, "radius on the tangent");
    const int first = before + 1, second = before + 2;
    EXPECT_EQ(figure::point_at(first).name, "A");
    EXPECT_EQ(figure::point_at(second).name, "B");
    EXPECT_EQ(figure::point_at(first).x, 200);
    EXPECT_EQ(figure::point_at(first).y, 0);
    EXPECT_GT(figure::line_at(slots[10]).points_on.position_of(t), 0);
    // T is defined by the two circles the row stores in slots 12 and 13.
    EXPECT_EQ(figure::point_at(t).defining_circles, (std::array<int, 2>{slots[12], slots[13]}));
  }
}

// The approximate-computation rule is cleared before each kind. Each conclusion kind then either
// turns it on (1) or leaves it off (0).
TEST_F(ProblemIntakeTest, ConclusionsAskingForAValueSwitchApproximateComputationOn) {
  struct asking_case {
    int kind;
    int selected;
  };
  for (const asking_case c : {asking_case{35, 1}, asking_case{54, 0}, asking_case{36, 1}, asking_case{53, 0},
                              asking_case{37, 1}, asking_case{56, 1}, asking_case{61, 1}, asking_case{66, 1},
                              asking_case{64, 0}, asking_case{69, 1}, asking_case{68, 0}, asking_case{50, 1},
                              asking_case{38, 0}}) {
    figure::reset_for_new_problem();
    resources::rule(resources::rule_approximate_computation).selected = 0;
    construct::apply_problem_record(row_with_slots(c.kind, {}), 0, -1);
    EXPECT_EQ(resources::rule(resources::rule_approximate_computation).selected, c.selected) << c.kind;
  }
  // The rule is cleared again so that it carries no setting into later tests.
  resources::rule(resources::rule_approximate_computation).selected = 0;
}

// The triangle row is row 0, so the five goal rows are rows 1 to 5, and their marks are stored at
// row + 1. The fourth goal, in row 4, writes its mark at index 5; the refused fifth, in row 5,
// leaves index 6 at 0.
TEST_F(ProblemIntakeTest, AFifthEqualAnglesGoalIsRefused) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}}, {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
  const int a = point("A"), b = point("B"), c = point("C");
  // Each pass writes a new row of kind 30 with the same six slots and applies it at once.
  for (int goal = 0; goal < 5; ++goal) construct::apply_problem_record(row_with_slots(30, {a, b, c, a, c, b}), 0, -1);
  EXPECT_EQ(figure::table_counts.conclusions_count, 4);
  for (int goal = 0; goal < 4; ++goal)
    EXPECT_EQ(facts::goal_registry.conclusion_kinds[goal], facts::kind_angle_relations) << goal;
  // The fourth goal's row marks four goals; the refused fifth writes no mark.
  const auto& marks = statement::statement_data.undo_marks;
  EXPECT_EQ(marks[5].conclusions_count, 4);
  EXPECT_EQ(marks[6].conclusions_count, 0);
  // The user is told once, for the fifth.
  const auto& asked = platform::questions_asked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "最多只能输入四个结论，此结论未被接受。");
}

TEST_F(ProblemIntakeTest, APerpendicularBisectorMeetingALineOrCircleGivesItsMidpointAndItsBisector) {
  // The bisector of A(0,0) B(200,0) meets AB at M(100,0) and meets the line
  // CD, or the circle about O through P, at P(100,100).
  for (const int kind : {-54, -53}) {
    figure::reset_for_new_problem();
    const int a = placed("A", 0, 0), b = placed("B", 200, 0), c = placed("C", 0, 100), d = placed("D", 200, 100);
    const int p = placed("P", 100, 100), m = placed("M", 100, 0), o = placed("O", 100, 150);
    // The circle about O(100, 150) through P(100, 100) has radius 50, so P lies both on it and on
    // CD at y = 100.
    const int circle = figure::find_and_show_circle(o, p, 0);
    // The bisector tool puts M on AB between its ends.
    int position = 0;
    figure::insert_point_on_line(m, line_through(a, b), position, 0);
    // Both layouts keep P in slot 4 and M in slot 8. The line form puts C and D in slots 2 and 3,
    // while the circle form puts O and P there and the circle in slot 9.
    const int row = kind == -54 ? row_with_slots(kind, {a, b, c, d, p, 0, 0, 0, m})
                                : row_with_slots(kind, {a, b, o, p, p, 0, 0, 0, m, circle});
    for (int pass = 0; pass < 2; ++pass) construct::apply_problem_record(row, 0, -1);
    const std::string what = std::to_string(kind);
    EXPECT_EQ(facts::state.used_conditions[row + 1], 1) << what;
    const int mp = line_through(m, p), ab = line_through(a, b);
    // Application writes the bisector, the line through M and P, into slot 10.
    EXPECT_EQ(statement::statement_data.sentences[row].slots[10], mp) << what;
    ASSERT_EQ(figure::table_counts.midpoints_count, 1) << what;
    EXPECT_EQ(facts::midpoints_table::live(1).ends[1], m) << what;
    expect_given(facts::kind_midpoints, 1, row, what + " midpoint");
    ASSERT_EQ(figure::table_counts.perpendicular_bisectors_count, 1) << what;
    const auto& bisector = facts::perpendicular_bisectors_table::live(1);
    EXPECT_EQ(bisector.bisector, mp) << what;
    EXPECT_EQ(bisector.line, ab) << what;
    EXPECT_EQ(bisector.foot, m) << what;
    expect_given(facts::kind_perpendicular_bisectors, 1, row, what + " bisector");
    // Its consequences wait for the main loop.
    EXPECT_EQ(figure::table_counts.perpendicular_lines_count, 0) << what;
    EXPECT_EQ(figure::point_at(m).defining_lines[0], ab) << what;
    EXPECT_EQ(figure::point_at(p).defining_lines[0], mp) << what;
    if (kind == -54) {
      EXPECT_EQ(figure::point_at(p).defining_lines[1], line_through(c, d)) << what;
    } else {
      EXPECT_EQ(figure::point_at(p).defining_circles[0], circle) << what;
    }
  }
}

// P(120, 0) lies on AB and on the circle about O(0, 100) through A, at a distance from C(120, 90).
// The length is stored as normalised text, so "6:4" becomes "3/2" and "√" is written as "'".
TEST_F(ProblemIntakeTest, APointAtAGivenDistanceKeepsTheValueAsTyped) {
  struct distance_case {
    int kind;
    std::u32string value;  // typed from slot 5 on
    const char* length;
  };
  const std::vector<distance_case> cases{
      {-43, U"6:4;", "3/2"},
      {-43, U"3√2;", "3'2"},
      {-42, U"2x;", "2x"},
  };
  for (const distance_case& c : cases) {
    figure::reset_for_new_problem();
    // P on line AB, or on the circle about O through A, at a distance from C.
    const int a = placed("A", 0, 0), b = placed("B", 200, 0), p = placed("P", 120, 0), q = placed("C", 120, 90);
    const int o = placed("O", 0, 100);
    const int circle = figure::find_and_show_circle(o, a, 0);
    // The line form names A and B before P and C, while the circle form names the centre O and its
    // point A in their place.
    const int row = c.kind == -43 ? row_with_slots(c.kind, {a, b, p, q}) : row_with_slots(c.kind, {o, a, p, q});
    auto& letters = statement::statement_data.sentences[row].letters;
    // The typed value starts at letter 5, after the row's point letters.
    for (size_t i = 0; i < c.value.size(); ++i) letters[5 + i] = c.value[i];
    for (int pass = 0; pass < 2; ++pass) construct::apply_problem_record(row, 0, -1);
    ASSERT_EQ(figure::table_counts.segment_lengths_count, 1) << c.length;
    const auto& length = facts::segment_lengths_table::live(1);
    EXPECT_EQ(length.value, c.length);
    // A segment may be stored with its ends in either order, so they are compared as min and max.
    EXPECT_EQ(std::min(length.points[0], length.points[1]), std::min(p, q)) << c.length;
    EXPECT_EQ(std::max(length.points[0], length.points[1]), std::max(p, q)) << c.length;
    expect_given(facts::kind_segment_lengths, 1, row, c.length);
    if (c.kind == -43) {
      const int ab = line_through(a, b);
      EXPECT_EQ(figure::line_at(ab).defining_points, (std::array<int, 2>{a, b}));
      EXPECT_EQ(figure::point_at(p).defining_lines[0], ab);
    } else {
      EXPECT_EQ(figure::point_at(p).defining_circles[0], circle);
    }
  }
}

// Slots are given as letters: '1' and '2' stand for the circles about O and Q, and 0 stands for
// empty. Slot 11 holds T's point for −33 and the case's number otherwise. The value 6 stands for a
// common tangent that was not drawn, so no tangent is stored.
TEST_F(ProblemIntakeTest, TangentConditionsGiveTheTangentAndDescribeTheirPoints) {
  struct tangent_case {
    int kind;
    std::vector<char> slots;  // point letters; '1', '2' the circles about O and Q
    int slot11;
    char described;
    const char* description;
    int tangents;
  };
  const std::vector<tangent_case> cases{
      {-33, {'P', 'O', 'T', 'T', 0, 0, 0, 0, '1'}, 'T', 'T', "T是⊙O的切线PT的切点", 1},
      {-32, {'O', 'T', 'T', 'D', 'E', 'P'}, 0, 'P', "⊙O的切线与直线DE的交点", 1},
      {-3, {'O', 'T', 'T', 'Q', 'P', 'P'}, 0, 'P', "⊙O的切线与⊙Q的交点", 1},
      {-2, {'O', 'T', 'Q', 'P', 'T', 'P', 0, 0, 0, 0, 0, 0, '1', '2'}, 0, 0, "", 1},
      // A common tangent the construction could not draw.
      {-2, {'O', 'T', 'Q', 'P', 'T', 'P', 0, 0, 0, 0, 0, 0, '1', '2'}, 6, 0, "", 0},
  };
  for (const tangent_case& c : cases) {
    figure::reset_for_new_problem();
    // The circle about O(100,100) touches the line y = 0 at T, the circle
    // about Q(300,100) touches it at P; DE meets it at P too.
    const std::map<char, int> p{{'O', placed("O", 100, 100)}, {'T', placed("T", 100, 0)},
                                {'Q', placed("Q", 300, 100)}, {'P', placed("P", 300, 0)},
                                {'D', placed("D", 300, -100)}, {'E', placed("E", 300, 100)}};
    const int circle_o = figure::find_and_show_circle(p.at('O'), p.at('T'), 0);
    const int circle_q = figure::find_and_show_circle(p.at('Q'), p.at('P'), 0);
    const int row = row_with_slots(c.kind, {});
    auto& slots = statement::statement_data.sentences[row].slots;
    for (size_t i = 0; i < c.slots.size(); ++i) {
      const char x = c.slots[i];
      slots[i] = x == 0 ? 0 : x == '1' ? circle_o : x == '2' ? circle_q : p.at(x);
    }
    slots[11] = c.kind == -33 ? p.at(char(c.slot11)) : c.slot11;
    for (int pass = 0; pass < 2; ++pass) construct::apply_problem_record(row, 0, -1);
    const std::string what = std::to_string(c.kind) + " " + std::to_string(c.slot11);
    ASSERT_EQ(figure::table_counts.tangents_count, c.tangents) << what;
    if (c.tangents == 0) continue;
    expect_given(facts::kind_tangents, 1, row, what);
    const auto& tangent = facts::tangents_table::live(1);
    // The stored tangent is the line through T and P, which is y = 0, and its first circle is the
    // one about O.
    EXPECT_EQ(tangent.line, line_through(p.at('T'), p.at('P'))) << what;
    EXPECT_EQ(tangent.circles[0], circle_o) << what;
    if (c.described != 0) {
      EXPECT_EQ(figure::point_at(p.at(c.described)).description, c.description) << what;
    }
    if (c.kind == -3) {
      // Where the tangent meets the second circle, the board marks the pair.
      EXPECT_EQ(figure::point_at(p.at('P')).meeting_lines[0], tangent.line);
      EXPECT_EQ(figure::point_at(p.at('P')).meeting_circles[0], circle_o);
    }
  }
}

}  // namespace
