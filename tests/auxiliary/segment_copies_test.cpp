// Points that lay a segment off on a line, and the walks that choose the
// segment: where the point lands, what it states, and when nothing is
// built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auxiliary/segment_copies.h"
#include "auxiliary/segment_copy_walks.h"
#include "auxiliary/snapshot_stack.h"
#include "auxiliary/trial_log.h"
#include "auxiliary/trial_stop.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/stores/segment_stores.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "platform/platform.h"
#include "support/placed_points.h"
#include "auxiliary/bare_figure.h"

namespace {

using test_support::placed;

// Each test builds a bare figure by hand with `placed` and the helpers below, and seeds the goal
// registry and fact stores directly. A trial routine can then be called without stating a problem,
// and its attempted copies read back from the trial log.
class SegmentCopies : public test_support::BareFigureTest {
 protected:
  // The line through a and b with the further points put on it in order.
  static int line_with(int a, int b, std::initializer_list<int> further) {
    // `position` is only an out-value of the insertion and is reset to 0 for each further point;
    // the point pairs are registered once every further point is on the line.
    const int line = figure::line_through(a, b);
    for (const int p : further) {
      int position = 0;
      figure::insert_point_on_line(p, line, position, 0);
    }
    figure::register_point_pairs_of_line(line);
    return line;
  }
  // The premises found are thrown away; only whether the store already knows AB = CD counts.
  static bool known_equal(int a, int b, int c, int d) {
    facts::reason_head_rec premises;
    return facts::equal_segments_known(a, b, c, d, premises) != 0;
  }
  static void given_equal(int a, int b, int c, int d) {
    // A reason of depth 1 enters the equality as a given, straight into the store.
    facts::reason_rec given;
    given.head.depth = 1;
    facts::add_equal_segments({a, b, c, d}, given, facts::budget_store_only);
  }
  static std::vector<std::vector<int>> copies_tried() {
    // Only copies of a segment onto a line are kept, in call order, as argument lists (segment a
    // b, line c d, from point e), so the tests can compare them with expected lists.
    std::vector<std::vector<int>> tried;
    for (const auto& trial : auxiliary::trial_log)
      if (trial.routine == "aux_point_on_line_equal_segment") tried.push_back(trial.arguments);
    return tried;
  }
  static void goal(int kind) {
    // Only conclusion slot 0 is filled; the count of 1 makes the routines read just that slot.
    facts::goal_registry.conclusion_kinds[0] = kind;
    figure::table_counts.conclusions_count = 1;
  }
};

TEST_F(SegmentCopies, ASegmentLaidOffBeyondTheLastPointIsPutAfterItOnce) {
  const int a = placed("A", 100, 100), b = placed("B", 250, 100);
  const int c = placed("C", 100, 200), e = placed("E", 200, 200), d = placed("D", 300, 200);
  const int cd = line_with(c, d, {e});
  test_support::stop_at_report(1);
  // AB is 150 long and E stands at x = 200 on CD, so EF = AB puts F at x = 350, beyond D at 300.
  // The stop after the first report makes the call return 5 with F still in place.
  ASSERT_EQ(auxiliary::aux_point_on_line_equal_segment(a, b, c, d, e), 5);
  ASSERT_EQ(figure::table_counts.points_count, 6);
  // Five points were placed, so the copy is point 6 and takes the next free name, F.
  const int x = 6;
  EXPECT_EQ(figure::point_at(x).name, "F");
  EXPECT_EQ(figure::point_at(x).x, 350);
  EXPECT_EQ(figure::point_at(x).y, 200);
  const auto& list = figure::line_at(cd).points_on;
  EXPECT_EQ(list.position_of(x), list.position_of(d) + 1);
  const auto& text = facts::auxiliary_element_data.auxiliary_element_texts[1];
  EXPECT_EQ(text.text, "在直线CD上取一点F使得EF=AB");
  EXPECT_EQ(text.kind, facts::kind_equal_segments);
  EXPECT_TRUE(known_equal(e, x, a, b));

  // Taken back and asked again: the copy was made once for this problem.
  facts::state.pause_request = facts::pause_none;
  // Popping the aid level removes F. The second call still builds nothing, because this copy is
  // recorded as already tried for the problem.
  auxiliary::pop_aid_level();
  ASSERT_EQ(figure::table_counts.points_count, 5);
  test_support::stop_at_report(1);
  EXPECT_EQ(auxiliary::aux_point_on_line_equal_segment(a, b, c, d, e), 0);
  EXPECT_EQ(figure::table_counts.points_count, 5);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

// A copy that lands within 9 pixels of a point is not built: with the
// distance known the point is the copy already; without, a new point there
// would stand for the old one in the drawing.
TEST_F(SegmentCopies, ACopyLandingOnAPointBuildsNothing) {
  for (const bool known : {true, false}) {
    SCOPED_TRACE(known);
    // `SetUp` and `TearDown` are called by hand so each pass starts from an empty figure.
    SetUp();
    const int a = placed("A", 100, 100), b = placed("B", 250, 100);
    const int c = placed("C", 100, 200), e = placed("E", 200, 200), d = placed("D", 300, 200);
    // The copy would land at (350, 200). G is about 5.7 pixels away from that spot (4 across and 4
    // down), inside the 9-pixel limit.
    const int g = placed("G", 354, 204);
    line_with(c, d, {e});
    if (known) given_equal(e, g, a, b);
    const int points = figure::table_counts.points_count;
    test_support::stop_at_report(1);
    EXPECT_EQ(auxiliary::aux_point_on_line_equal_segment(a, b, c, d, e), 0);
    EXPECT_EQ(figure::table_counts.points_count, points);
    EXPECT_EQ(facts::aid_state.aid_level, 0);
    TearDown();
  }
}

TEST_F(SegmentCopies, AnEqualSidesConclusionGetsTheMirrorImageOfEachPointOfItsBase) {
  const int s = placed("S", 200, 50), x = placed("X", 100, 250), y = placed("Y", 300, 250);
  const int m = placed("M", 150, 250);
  line_with(x, y, {m});
  facts::goal_registry.conclusion_equal_segments[0][facts::goal_normal_layer].points = {s, x, s, y};
  goal(facts::kind_equal_segments);
  test_support::stop_at_report(1);
  // With SX = SY asked and M on the base XY, the trial lays XM off on line YX starting from Y.
  EXPECT_EQ(auxiliary::aux_symmetric_points_for_equal_segments(0), 5);
  EXPECT_EQ(copies_tried(), (std::vector<std::vector<int>>{{x, m, y, x, y}}));
  // From Y towards X, as far as M lies from X.
  const int z = figure::table_counts.points_count;
  EXPECT_EQ(figure::point_at(z).x, 250);
  EXPECT_EQ(figure::point_at(z).y, 250);
}

TEST_F(SegmentCopies, AKnownMidpointOfTheBaseGetsNoMirrorImage) {
  const int s = placed("S", 200, 50), x = placed("X", 100, 250), y = placed("Y", 300, 250);
  // M at x = 200 is the base's midpoint. Once that is known, its mirror image would be M itself,
  // so no copy is tried.
  const int m = placed("M", 200, 250);
  line_with(x, y, {m});
  facts::reason_rec given;
  given.head.depth = 1;
  facts::add_midpoint({x, m, y}, given, facts::budget_store_only);
  facts::goal_registry.conclusion_equal_segments[0][facts::goal_normal_layer].points = {s, x, s, y};
  goal(facts::kind_equal_segments);
  EXPECT_EQ(auxiliary::aux_symmetric_points_for_equal_segments(0), 0);
  EXPECT_TRUE(copies_tried().empty());
}

TEST_F(SegmentCopies, ASumOfTwoSegmentsIsLaidOffOnTheLineOfEachPartFromItsFirstPoint) {
  const int a = placed("A", 50, 100), b = placed("B", 150, 100), c = placed("C", 50, 250);
  const int d = placed("D", 200, 250), e = placed("E", 300, 50), f = placed("F", 300, 300);
  auto& relation = facts::goal_registry.conclusion_segment_relations[0][facts::goal_normal_layer];
  relation.points = {a, b, c, d, e, f};
  // Coefficients 1, 1, −1 with value 0 state AB + CD − EF = 0, that is EF = AB + CD.
  relation.coefficients = {"1", "1", "-1"};
  relation.value = "0";
  goal(facts::kind_segment_relations);
  EXPECT_LT(auxiliary::aux_points_for_segment_sum(0), 2);
  // EF is laid off on AB's line from A and on CD's line from C. Each trial is taken back, so the
  // aid level ends at 0.
  EXPECT_EQ(copies_tried(), (std::vector<std::vector<int>>{{e, f, a, b, a}, {e, f, c, d, c}}));
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

TEST_F(SegmentCopies, TwoEqualAnglesWithOneEqualSideGetTheOtherSideLaidOffEachWay) {
  const int v0 = placed("A", 50, 300), p0 = placed("B", 150, 300), q0 = placed("C", 100, 200);
  const int v1 = placed("D", 250, 300), p1 = placed("E", 350, 300), q1 = placed("F", 320, 160);
  for (const int p : {p0, q0}) figure::line_through(v0, p);
  for (const int p : {p1, q1}) figure::line_through(v1, p);
  // AB = DE is given. The other sides AC and DF are then each laid off on the other's line from
  // that line's vertex.
  given_equal(v0, p0, v1, p1);
  const int a = figure::positive_angle_number(p0, v0, q0), b = figure::positive_angle_number(p1, v1, q1);
  EXPECT_LT(auxiliary::aux_points_for_equal_angles_sas(a, b), 2);
  EXPECT_EQ(copies_tried(), (std::vector<std::vector<int>>{{v0, q0, v1, q1, v1}, {v1, q1, v0, q0, v0}}));
}

// Triangle pairs of the rules' lists: T's first side on U's line.
TEST_F(SegmentCopies, TrianglePairsLayTheFirstSideOffOnTheOtherTrianglesFirstSide) {
  struct pair_case {
    const char* right;
    bool crossed;
    // These are indexes into `copies` below: 0 lays AB off on line ED from E, and 1 lays AB off on
    // line DE from E.
    std::vector<int> trials;  // which of the two copies, 0 crossed, 1 extended
  };
  for (const pair_case& c : {pair_case{"", false, {1}}, pair_case{"", true, {0}}, pair_case{"90", true, {0, 1}}}) {
    SCOPED_TRACE(std::string(c.right) + (c.crossed ? " crossed" : ""));
    SetUp();
    const int t0 = placed("A", 50, 100), t1 = placed("B", 50, 300), t2 = placed("C", 200, 300);
    const int u0 = placed("D", 300, 100), u1 = placed("E", 300, 250), u2 = placed("F", 450, 250);
    facts::triangle_view_rec t, u;
    t.vertices = {t0, t1, t2};
    u.vertices = {u0, u1, u2};
    for (auto* view : {&t, &u}) {
      const auto& v = view->vertices;
      figure::line_through(v[0], v[1]);
      figure::line_through(v[1], v[2]);
      view->vertex_angles[1] = figure::positive_angle_number(v[0], v[1], v[2]);
      // The angle value at each triangle's middle vertex is either empty or "90". Only the crossed
      // routine given a right angle tries both copies.
      figure::angle_at(view->vertex_angles[1]).value = c.right;
    }
    // The plain routine tries only the extended copy; the crossed one tries only the crossed copy
    // unless the angle is right.
    EXPECT_LT(c.crossed ? auxiliary::aid_triangle_pair_point_crossed(t, u) : auxiliary::aid_triangle_pair_point(t, u),
              2);
    const std::vector<std::vector<int>> copies{{t0, t1, u1, u0, u1}, {t0, t1, u0, u1, u1}};
    std::vector<std::vector<int>> expected;
    for (const int k : c.trials) expected.push_back(copies[k]);
    EXPECT_EQ(copies_tried(), expected);
    TearDown();
  }
}

}  // namespace

namespace {

// S + O = G: the pairs of the first list on the two parts extend the second
// triangle's first side; those of the second list between a part and the
// whole lay the first triangle's first side off on the second's.
TEST_F(SegmentCopies, TrianglePairsOnTheSegmentsOfASumCopyTheirFirstSides) {
  const int a = placed("A", 50, 100), b = placed("B", 150, 100), c = placed("C", 50, 250);
  const int d = placed("D", 200, 250), e = placed("E", 300, 50), f = placed("F", 300, 300);
  const int g = placed("G", 420, 200);
  auto& lists = rules::triangle_pair_records;
  auto& counts = figure::table_counts;
  // S = AB, O = CD and G = EF, with every triangle sharing G; the trailing comments name which
  // segments each pair's first sides are.
  add_candidate_pair(lists.candidate_list1, counts.candidate_list1_count, {c, d, g}, {b, a, g});  // O, S
  add_candidate_pair(lists.candidate_list1, counts.candidate_list1_count, {a, b, g}, {e, f, g});  // S, G
  add_candidate_pair(lists.candidate_list1, counts.candidate_list1_count, {e, f, g}, {a, b, g});  // G, S
  add_candidate_pair(lists.candidate_list1, counts.candidate_list1_count, {a, b, g}, {d, c, g});  // S, O
  add_candidate_pair(lists.candidate_list2, counts.candidate_list2_count, {f, e, g}, {d, c, g});  // G, O
  add_candidate_pair(lists.candidate_list2, counts.candidate_list2_count, {a, b, g}, {c, d, g});  // S, O
  add_candidate_pair(lists.candidate_list2, counts.candidate_list2_count, {a, b, g}, {e, f, g});  // S, G
  // Of the seven pairs, four give a trial. The list-1 pairs between S and G, and the list-2 pair
  // between S and O, give none.
  EXPECT_LT(auxiliary::aux_points_from_triangle_pairs({a, b}, {c, d}, {e, f}), 2);
  // The list-1 pairs O, S and S, O lay a side off from the second point of the other side (A, then
  // C). The list-2 pairs G, O and S, G lay a side off from the first point (D, then E).
  EXPECT_EQ(copies_tried(), (std::vector<std::vector<int>>{
                                {c, d, b, a, a}, {a, b, d, c, c}, {f, e, d, c, d}, {a, b, e, f, e}}));
  // Every trial is taken back, so no aid level remains.
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

}  // namespace
