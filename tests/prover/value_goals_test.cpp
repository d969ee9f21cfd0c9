// Goals tested by the goal check as facts arrive and in the sweep: an
// isosceles triangle by its legs, a sum of two segments, a relation of two
// areas, an area, a triangle's perimeter, a point on a perpendicular
// bisector and a trapezoid. Each is reached only with a proving fact
// recorded; one worked out from facts of other kinds is filed as a fact of
// its own, resting on them and in its table's sort orders.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/area_relations.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/isosceles_triangles.h"
#include "facts/stores/perpendicular_bisectors.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "prover/goal_check.h"
#include "resources/theorem_list.h"
#include "statement/solving.h"
#include "support/index_checker.h"
#include "support/placed_points.h"
#include "support/theorem_choice.h"

namespace {

using test_support::placed;

using facts::premise_rec;

// Each test works on a fresh figure: the fixture's SetUp is also called at the top of every case
// loop, so the tables and the goal registry start empty for each case, while the four points are
// placed again.
class ValueGoals : public ::testing::Test {
 protected:
  // The points are A (200,100), B (100,300), C (300,300) and D (200,300). D lies on BC halfway
  // from B to C, so the triangles ABD and ACD below have equal areas as drawn, and AB = AC as
  // drawn.
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
    // A triangle with apex A over its base BC, D the foot of the apex on
    // the base.
    a = placed("A", 200, 100);
    b = placed("B", 100, 300);
    c = placed("C", 300, 300);
    d = placed("D", 200, 300);
  }
  // The platform is reset after each test as well as before it.
  void TearDown() override { platform::reset_platform(); }

  // Stores the length PQ = value with no reasons, under the store-only budget, and returns the new
  // fact's record. The line through P and Q and the two points' positions on it are looked up
  // first, because the segment fact carries them.
  static int length(int p, int q, const std::string& value) {
    int pp = 0, pq = 0;
    const int line = figure::line_of_two_points(p, q, pp, pq);
    return facts::add_segment_length({p, q, value, pp, pq, line}, {}, facts::budget_store_only).record;
  }
  // Returns the triangle's record, found or newly filed. The code it writes back is not used by
  // the tests.
  static int triangle(int p, int q, int r) {
    int code = 0;
    return facts::find_or_add_triangle(p, q, r, code);
  }
  // Makes the problem have exactly one conclusion, of the given kind, and puts solving in the
  // solving state that the goal check runs in. The caller then fills in that goal's data in its
  // normal layer.
  static void one_goal(int kind) {
    figure::table_counts.conclusions_count = 1;
    facts::goal_registry.conclusion_kinds[0] = kind;
    statement::solving.solve_state = statement::solve_solving;
  }
  // The record of the fact that reached conclusion 0. It is 0 while the goal is unreached, and
  // that is what the failing cases expect.
  static int proving_fact() { return facts::goal_registry.conclusion_status[0][0]; }
  // Reads, without changing it, the reason block filed for the fact of this kind and record.
  static facts::reason_rec reason_of(int kind, int record) {
    facts::reason_rec block;
    facts::fact_reason(kind, record, block, false, facts::reason_access::read);
    return block;
  }

  int a = 0, b = 0, c = 0, d = 0;
};

// Three cases. A stored AB = AC reaches the goal through its own store. Stored lengths 5 and 5
// reach it when AC's length arrives. Lengths 5 and 6 do not reach it, and no isosceles fact is
// filed for them.
TEST_F(ValueGoals, AnIsoscelesTriangleByEqualLegsFromItsApex) {
  struct legs_case {
    const char* ab;  // stored lengths, or nullptr for a stored AB = AC
    const char* ac;
    int result;
    std::vector<premise_rec> premises;
  };
  const std::vector<legs_case> cases{
      {nullptr, nullptr, 2, {{facts::kind_equal_segments, 1}}},
      {"5", "5", 2, {{facts::kind_segment_lengths, 2}, {facts::kind_segment_lengths, 1}}},
      {"5", "6", 0, {}},
  };
  for (const legs_case& t : cases) {
    SetUp();
    // The triangle is filed from B, C, A. That is why the apex markers of both the goal and the
    // fact are checked below, instead of being read off the order of the arguments.
    const int abc = triangle(b, c, a);
    one_goal(facts::kind_isosceles_triangles);
    facts::goal_registry.conclusion_isosceles_triangles[0][facts::goal_normal_layer].triangle = abc;
    int result = 0;
    if (t.ab == nullptr) {
      int pa = 0, pb = 0, pc = 0;
      const int ab = figure::line_of_two_points(a, b, pa, pb);
      const int ac = figure::line_of_two_points(a, c, pa, pc);
      // The store of the equal segments gives its result to the goal check, so the result is 2
      // when the goal is reached.
      result =
          facts::add_equal_segments({a, b, a, c, {pa, pb, pa, pc}, {ab, ac}}, {}, facts::budget_store_only).result;
    } else {
      length(a, b, t.ab);
      // Solving is put into the solving state again after AB's length is stored, so that the check
      // on AC's arrival runs in that state.
      statement::solving.solve_state = statement::solve_solving;
      // The check is told which fact just arrived: the kind of segment length and AC's record,
      // which is the one that completes the pair.
      result = prover::check_conclusions(facts::kind_segment_lengths, length(a, c, t.ac));
    }
    EXPECT_EQ(result, t.result) << (t.ab ? t.ab : "AB=AC");
    // The isosceles triangle fact is filed only when the goal is reached.
    EXPECT_EQ(figure::table_counts.isosceles_triangles_count, t.result == 2 ? 1 : 0);
    if (t.result != 2) continue;
    EXPECT_EQ(proving_fact(), 1);
    // The apex is the first vertex, A: the goal and the fact say so.
    EXPECT_EQ(facts::goal_registry.conclusion_isosceles_triangles[0][facts::goal_normal_layer].vertex_order, 1);
    EXPECT_EQ(facts::isosceles_triangles_table::live(1).apex_case, 1);
    const facts::reason_rec reason = reason_of(facts::kind_isosceles_triangles, 1);
    ASSERT_EQ(reason.head.premise_count, int(t.premises.size()));
    for (std::size_t i = 0; i < t.premises.size(); ++i) EXPECT_EQ(reason.head.premises[i], t.premises[i]);
    EXPECT_EQ(reason.head.conclusion_mark, 3);
  }
}

// AB = 3 and CD = 4, and the goal is AB + 2·CD, which is 3 + 8 = 11. A stated 11 and an empty
// stated value are both reached, and 11 is filed. A stated 10 is marked as a wrong conclusion and
// nothing is filed. CD = x leaves the sum unknown.
TEST_F(ValueGoals, ASumOfTwoSegmentsIsWorkedOutFromTheirLengths) {
  struct sum_case {
    const char* cd;
    const char* stated;
    int result;
    int diagnosis;
    bool filed;
  };
  for (const sum_case& t :
       {sum_case{"4", "11", 2, 0, true}, sum_case{"4", "", 2, 0, true},
        sum_case{"4", "10", 2, facts::diagnosis_wrong_conclusion, false}, sum_case{"x", "11", 0, 0, false}}) {
    SetUp();
    // AB + 2·CD, in the normal form the goal's sentence files.
    facts::segment_sum_judgement_rec normal;
    normal.mode = facts::position_normal_form_only;
    facts::reason_head_rec unused;
    // Coefficients "1" and "2" with the goal's stated value. In normal-form mode this only builds
    // the key that the goal is matched by.
    facts::judge_segment_sum(a, b, c, d, 0, 0, 0, 0, 0, 0, "1", "2", t.stated, normal, unused);
    length(a, b, "3");
    const int cd = length(c, d, t.cd);
    one_goal(facts::kind_segment_sums);
    facts::goal_registry.conclusion_segment_sums[0][facts::goal_normal_layer] = normal.key;
    // The check runs as CD's length arrives. AB's length is already stored by then.
    EXPECT_EQ(prover::check_conclusions(facts::kind_segment_lengths, cd), t.result) << t.cd << " " << t.stated;
    EXPECT_EQ(facts::state.diagnosis, t.diagnosis) << t.stated;
    ASSERT_EQ(figure::table_counts.segment_sums_count, t.filed ? 1 : 0) << t.stated;
    if (!t.filed) {
      EXPECT_EQ(proving_fact(), 0);
      continue;
    }
    EXPECT_EQ(proving_fact(), 1);
    // The filed value is worked out, 3 + 2·4, even when the goal stated none.
    EXPECT_EQ(facts::segment_sums_table::live(1).value, "11");
    // The filed sum rests on its two lengths.
    EXPECT_EQ(reason_of(facts::kind_segment_sums, 1).head.premise_count, 2);
    // The new sum has to sit in its table's sort orders.
    EXPECT_TRUE(test_support::index_is_sound(facts::segment_sums_table::kind.index));
  }
}

// Here the sum fact itself is stored with value 9, and its store reaches the goal at once. The
// proving fact is the stored record, and no second sum is filed.
TEST_F(ValueGoals, AStoredSumProvesTheGoalAsItArrives) {
  facts::segment_sum_judgement_rec normal;
  normal.mode = facts::position_normal_form_only;
  facts::reason_head_rec unused;
  facts::judge_segment_sum(a, b, c, d, 0, 0, 0, 0, 0, 0, "1", "2", "", normal, unused);
  one_goal(facts::kind_segment_sums);
  facts::goal_registry.conclusion_segment_sums[0][facts::goal_normal_layer] = normal.key;
  const facts::store_result stored = facts::add_segment_sum({a, b, c, d, "1", "2", "9"}, {}, facts::budget_store_only);
  EXPECT_EQ(stored.result, 2);
  EXPECT_EQ(proving_fact(), stored.record);
  EXPECT_EQ(figure::table_counts.segment_sums_count, 1);
}

// The cases are these. Areas 6 and 6 against a stated 1 are reached, and the relation 1 is filed.
// Areas 6 and 3 with no stated value are reached, and the relation 2 is filed. Areas 6 and 3
// against a stated 1 are a wrong conclusion. An area x is not reached. A stored relation reaches
// the goal by itself.
TEST_F(ValueGoals, AnAreaRelationByItsFactOrByTwoKnownAreas) {
  // The triangle area rule is chosen as on for these cases.
  const test_support::theorem_choice area_rules{{resources::rule_triangle_area, true}};
  struct relation_case {
    const char* abd;  // the two areas stored, nullptr: the relation stored instead
    const char* acd;
    const char* stated;
    int result;
    int diagnosis;
    int kind;  // of the proving fact's premises
  };
  const std::vector<relation_case> cases{
      {"6", "6", "1", 2, 0, facts::kind_areas},
      {"6", "3", "", 2, 0, facts::kind_areas},
      {"6", "3", "1", 2, facts::diagnosis_wrong_conclusion, 0},
      {"x", "3", "", 0, 0, 0},
      {nullptr, nullptr, "1", 2, 0, 0},
  };
  for (const relation_case& t : cases) {
    SetUp();
    const int abd = triangle(a, b, d), acd = triangle(a, c, d);
    const facts::area_component_rec first{facts::kind_triangle, abd}, second{facts::kind_triangle, acd};
    std::string ratio = t.stated;
    facts::area_relation_judgement_rec normal;
    // Builds the normal form of the relation between ABD and ACD with the stated ratio. Its
    // components and value become the goal.
    facts::judge_area_relation(first, second, ratio, normal);
    facts::reason_rec given;
    int relation = 0;
    if (t.abd != nullptr) {
      facts::add_triangle_area({abd, t.abd}, given, facts::budget_store_only);
      facts::add_triangle_area({acd, t.acd}, given, facts::budget_store_only);
    } else {
      relation = facts::add_area_relation({first, second, "1"}, given, facts::budget_store_only).record;
      ASSERT_GT(relation, 0);
    }
    one_goal(facts::kind_area_relations);
    auto& goal = facts::goal_registry.conclusion_area_relations[0][facts::goal_normal_layer];
    goal.components = normal.components;
    goal.value = normal.value;
    // The table's count before the check, so that a relation the sweep files shows up as one more
    // record.
    const int before = figure::table_counts.area_relations_count;
    // A kind of 0 and a record of 0 make the check a sweep over the stored facts, not a report of
    // one arrival.
    EXPECT_EQ(prover::check_conclusions(0, 0), t.result) << t.stated;
    EXPECT_EQ(facts::state.diagnosis, t.diagnosis) << t.stated;
    if (relation > 0) {
      EXPECT_EQ(proving_fact(), relation);
      continue;
    }
    if (t.kind == 0) {
      EXPECT_EQ(proving_fact(), 0) << t.stated;
      EXPECT_EQ(figure::table_counts.area_relations_count, before);
      continue;
    }
    ASSERT_EQ(figure::table_counts.area_relations_count, before + 1);
    EXPECT_EQ(proving_fact(), before + 1);
    // The filed relation is the ratio of the stored areas: 6 to 6 gives 1, and 6 to 3 gives 2.
    EXPECT_EQ(facts::area_relations_table::live(before + 1).value, std::string(t.abd) == t.acd ? "1" : "2");
    const facts::reason_rec reason = reason_of(facts::kind_area_relations, before + 1);
    ASSERT_EQ(reason.head.premise_count, 2);
    // The worked-out relation rests on the two area facts.
    EXPECT_EQ(reason.head.premises[0].kind, t.kind);
    EXPECT_TRUE(test_support::index_is_sound(facts::area_relations_table::kind.index));
  }
}

// A stored area of 6 is reached with no stated value or with a stated 6, and its own record proves
// it. A stated 5 is a wrong conclusion. An area x is not reached. An area stored as x and later
// given 8 is reached, but its expected proving fact is -1 and not its record.
TEST_F(ValueGoals, AnAreaIsAnsweredByItsFactOnceItsValueIsKnown) {
  const test_support::theorem_choice area_rules{{resources::rule_triangle_area, true}};
  struct area_case {
    const char* stored;
    const char* computed;  // the value it was given later, nullptr none
    const char* stated;
    int result;
    int diagnosis;
    int proof;
  };
  const std::vector<area_case> cases{
      {"6", nullptr, "", 2, 0, 1},
      {"6", nullptr, "6", 2, 0, 1},
      {"6", nullptr, "5", 2, facts::diagnosis_wrong_conclusion, 0},
      {"x", nullptr, "", 0, 0, 0},
      // Worked out after it was stored: the proof shows the value's step.
      {"x", "8", "", 2, 0, -1},
  };
  for (const area_case& t : cases) {
    SetUp();
    const int abc = triangle(a, b, c);
    facts::reason_rec given;
    const int record = facts::add_triangle_area({abc, t.stored}, given, facts::budget_store_only).record;
    ASSERT_EQ(record, 1);
    // The value is written straight into the live record, so no store reports it as an arrival.
    if (t.computed != nullptr) facts::areas_table::live(record).value = t.computed;
    one_goal(facts::kind_areas);
    auto& goal = facts::goal_registry.conclusion_areas[0][facts::goal_normal_layer];
    goal.component_kind = facts::kind_triangle;
    goal.component = abc;
    goal.value = t.stated;
    // As the area arrives, and in the sweep.
    for (const int kind : {int(facts::kind_areas), 0}) {
      facts::goal_registry.conclusion_status[0][0] = 0;
      facts::state.diagnosis = 0;
      statement::solving.solve_state = statement::solve_solving;
      EXPECT_EQ(prover::check_conclusions(kind, kind == 0 ? 0 : record), t.result) << t.stored << " " << kind;
      EXPECT_EQ(facts::state.diagnosis, t.diagnosis) << t.stated;
      EXPECT_EQ(proving_fact(), t.proof) << t.stored << " " << kind;
    }
  }
}

// A stored relation AB + BC + CA = 12 makes its store file the triangle's perimeter, and that
// filing reaches the goal. The store's result is 2 then, and 1 when the total is x, where no
// perimeter is filed.
TEST_F(ValueGoals, APerimeterIsStoredFromTheRelationOfTheThreeSides) {
  struct perimeter_case {
    const char* relation;
    int result;
  };
  for (const perimeter_case& t : {perimeter_case{"12", 2}, perimeter_case{"x", 0}}) {
    SetUp();
    const int abc = triangle(a, b, c);
    one_goal(facts::kind_triangle_perimeters);
    facts::goal_registry.conclusion_triangle_perimeters[0][facts::goal_normal_layer].triangle = abc;
    // These are the sides as point pairs: AB, BC and CA.
    const std::array<int, 6> points{a, b, b, c, c, a};
    std::array<int, 6> positions{};
    std::array<int, 3> lines{};
    for (int k = 0; k < 3; ++k)
      lines[k] = figure::line_of_two_points(points[2 * k], points[2 * k + 1], positions[2 * k], positions[2 * k + 1]);
    // The report of the relation stores the perimeter, whose own report
    // reaches the goal.
    const facts::store_result stored =
        facts::add_segment_relation({points, {"1", "1", "1"}, t.relation, positions, lines}, {}, facts::budget_store_only);
    const int relation = stored.record;
    EXPECT_EQ(stored.result, t.result == 2 ? 2 : 1)
        << t.relation;
    ASSERT_EQ(figure::table_counts.triangle_perimeters_count, t.result == 2 ? 1 : 0) << t.relation;
    if (t.result != 2) continue;
    EXPECT_EQ(proving_fact(), 1);
    EXPECT_EQ(facts::triangle_perimeters_table::live(1).value, "12");
    const facts::reason_rec reason = reason_of(facts::kind_triangle_perimeters, 1);
    ASSERT_EQ(reason.head.premise_count, 1);
    // The perimeter rests only on the relation it came from.
    EXPECT_EQ(reason.head.premises[0], (premise_rec{facts::kind_segment_relations, relation}));
    // The sweep finds the stored perimeter and stores no other.
    facts::goal_registry.conclusion_status[0][0] = 0;
    statement::solving.solve_state = statement::solve_solving;
    EXPECT_EQ(prover::check_conclusions(0, 0), 2);
    EXPECT_EQ(proving_fact(), 1);
    EXPECT_EQ(figure::table_counts.triangle_perimeters_count, 1);
  }
}

// Each way of reaching the goal totals 12. In the first, 3 + 4 + 5. In the second, AB = 3 and CA +
// CB = 9. In the third, BC = 3 and CA + AB = 9. A side that is x, or a single known side, leaves
// the perimeter unknown and unfiled.
TEST_F(ValueGoals, APerimeterIsWorkedOutFromTheSidesAtTheSweep) {
  struct sides_case {
    std::vector<std::pair<std::array<int, 2>, const char*>> lengths;  // by vertex index
    std::vector<std::array<int, 4>> sums;                              // PQ + RS = 9, by vertex index
    bool reached;
    std::vector<int> premise_kinds;
  };
  const int L = facts::kind_segment_lengths, S = facts::kind_segment_sums;
  const std::vector<sides_case> cases{
      {{{{0, 1}, "3"}, {{1, 2}, "4"}, {{0, 2}, "5"}}, {}, true, {L, L, L}},
      {{{{0, 1}, "3"}}, {{2, 0, 2, 1}}, true, {L, S}},
      {{{{1, 2}, "3"}}, {{2, 0, 0, 1}}, true, {L, S}},
      {{{{0, 1}, "3"}, {{1, 2}, "4"}, {{0, 2}, "x"}}, {}, false, {}},
      {{{{0, 1}, "3"}}, {}, false, {}},
  };
  for (const sides_case& t : cases) {
    SetUp();
    const std::array<int, 3> v{a, b, c};
    const int abc = triangle(a, b, c);
    // The stored lengths are given by index into A, B, C.
    for (const auto& [ends, value] : t.lengths) length(v[ends[0]], v[ends[1]], value);
    for (const auto& p : t.sums)
      facts::add_segment_sum({v[p[0]], v[p[1]], v[p[2]], v[p[3]], "1", "1", "9"}, {}, facts::budget_store_only);
    one_goal(facts::kind_triangle_perimeters);
    facts::goal_registry.conclusion_triangle_perimeters[0][facts::goal_normal_layer].triangle = abc;
    // Only the sweep is run here. No arrival is reported.
    EXPECT_EQ(prover::check_conclusions(0, 0), t.reached ? 2 : 0) << t.lengths.size() << " " << t.sums.size();
    ASSERT_EQ(figure::table_counts.triangle_perimeters_count, t.reached ? 1 : 0);
    if (!t.reached) continue;
    EXPECT_EQ(proving_fact(), 1);
    EXPECT_EQ(facts::triangle_perimeters_table::live(1).value, "12");
    const facts::reason_rec reason = reason_of(facts::kind_triangle_perimeters, 1);
    std::vector<int> kinds;
    for (int i = 0; i < reason.head.premise_count; ++i) kinds.push_back(reason.head.premises[i].kind);
    EXPECT_EQ(kinds, t.premise_kinds);
  }
}

// One perpendicular-bisector fact, stored from B, D, C on the line AD, is checked against goals
// for the points A and D. A goal is reached only when its point is the point that the stored fact
// records.
TEST_F(ValueGoals, APointOnAPerpendicularBisectorByItsFact) {
  int pa = 0, pd = 0;
  const int bisector = figure::line_of_two_points(a, d, pa, pd);
  const int record =
      facts::add_point_on_perpendicular_bisector({b, d, c, bisector}, {}, facts::budget_store_only).record;
  ASSERT_GT(record, 0);
  // The figure is not reset between the two points, so both goals meet the same stored fact.
  for (const int point : {a, d}) {
    SCOPED_TRACE(point);
    facts::goal_registry.conclusion_status[0][0] = 0;
    one_goal(facts::kind_perpendicular_bisectors);
    int unused = 0, position = 0, position1 = 0;
    auto& goal = facts::goal_registry.conclusion_perpendicular_bisectors[0][facts::goal_normal_layer];
    // Builds the goal's data from B, D, C and the point in question.
    facts::judge_perpendicular_bisector(b, d, c, point, unused, position, position1, goal);
    const bool stored = facts::perpendicular_bisectors_table::live(record).point == point;
    EXPECT_EQ(prover::check_conclusions(0, 0), stored ? 2 : 0);
    EXPECT_EQ(proving_fact(), stored ? record : 0);
  }
}

// E and F are the midpoints of AB and AC, so EF runs parallel to BC as drawn.
TEST_F(ValueGoals, ATrapezoidGoalIsReachedByItsFactOnWhateverArrives) {
  const int e = placed("E", 150, 200), f = placed("F", 250, 200);
  one_goal(facts::kind_trapezoids);
  facts::goal_registry.conclusion_trapezoids[0][facts::goal_normal_layer].points = {e, f, c, b};
  // Before the trapezoid is stored, the sweep cannot reach the goal.
  EXPECT_EQ(prover::check_conclusions(0, 0), 0);
  const facts::store_result stored = facts::add_trapezoid({e, f, c, b, 20}, {}, facts::budget_store_only);
  // Storing the trapezoid reaches the goal at once, and that record is the proving fact.
  EXPECT_EQ(stored.result, 2);
  EXPECT_EQ(proving_fact(), stored.record);
  EXPECT_EQ(figure::table_counts.trapezoids_count, 1);
}

}  // namespace
