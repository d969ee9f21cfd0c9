// The goal check: a goal counts as reached only with its proving fact
// recorded, values still holding the unknown prove nothing, and a stated
// value the facts contradict is a diagnosis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_relation_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/collinear_points.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/terms.h"
#include "figure/angles.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "prover/goal_check.h"
#include "resources/theorem_list.h"
#include "statement/solving.h"
#include "support/index_checker.h"
#include "support/nested_roots.h"
#include "support/placed_points.h"
#include "support/theorem_choice.h"

namespace {

using test_support::placed;

// Fixture that gives every test the same four placed points A(0,0), B(100,0), C(0,80) and D(50,80)
// on a freshly reset platform; looped tests call figure::reset_for_new_problem and then SetUp
// again so that each case starts from an empty figure with these points.
class GoalCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    a = placed("A", 0, 0);
    b = placed("B", 100, 0);
    c = placed("C", 0, 80);
    d = placed("D", 50, 80);
  }
  void TearDown() override { platform::reset_platform(); }

  // Finds the line through p and q, which also yields their positions on it, and stores the length
  // with an empty reason under budget_store_only; returns the new record number, which tests then
  // pass to check_conclusions as the fact that just arrived.
  static int length(int p, int q, const std::string& value) {
    int pp = 0, pq = 0;
    const int line = figure::line_of_two_points(p, q, pp, pq);
    return facts::add_segment_length({p, q, value, pp, pq, line}, {}, facts::budget_store_only).record;
  }
  // Makes a single goal of kind segment ratios reading AB:CD = stated, after clearing the normal
  // layer so no field from an earlier case survives; with AB = 4 and CD = 2 the lengths give 4/2 =
  // 2, matching a stated "2".
  void ratio_goal(const std::string& stated) {
    figure::table_counts.conclusions_count = 1;
    facts::goal_registry.conclusion_kinds[0] = facts::kind_segment_ratios;
    auto& normal = facts::goal_registry.conclusion_segment_ratios[0][facts::goal_normal_layer];
    normal = {};
    normal.points = {a, b, c, d};
    normal.value = stated;
  }

  // Point ids returned by placed; they stay 0 until SetUp runs.
  int a = 0, b = 0, c = 0, d = 0;
};

// The goal always states AB:CD = 2, and each case varies only the two lengths stored.
TEST_F(GoalCheckTest, ARatioGoalThroughTwoLengths) {
  struct ratio_case {
    const char* ab;
    const char* cd;
    int result;
    int diagnosis;
    bool proved;
  };
  // 2x over x cancels to 2 but still holds the unknown, so it proves nothing and diagnoses
  // nothing; 4/2 proves the goal; 4/3 contradicts it, so the call still returns 2 but sets the
  // wrong-conclusion diagnosis and records no proof, so the return value alone does not mean
  // proved.
  for (const ratio_case& t : {ratio_case{"2x", "x", 0, 0, false}, ratio_case{"4", "2", 2, 0, true},
                              ratio_case{"4", "3", 2, facts::diagnosis_wrong_conclusion, false}}) {
    figure::reset_for_new_problem();
    SetUp();
    length(a, b, t.ab);
    const int cd = length(c, d, t.cd);
    // The second length must have been stored as a new record, or there is no arrived fact to
    // check.
    ASSERT_GT(cd, 0) << t.ab;
    ratio_goal("2");
    statement::solving.solve_state = statement::solve_solving;
    EXPECT_EQ(prover::check_conclusions(facts::kind_segment_lengths, cd), t.result) << t.ab << ":" << t.cd;
    EXPECT_EQ(facts::state.diagnosis, t.diagnosis) << t.ab;
    // The status slot holds the record of the proving fact, or 0 while the goal is unproved.
    const int proof = facts::goal_registry.conclusion_status[0][0];
    EXPECT_EQ(proof != 0, t.proved) << t.ab;
    if (!t.proved) continue;
    // The ratio the goal states, filed as a fact resting on the two lengths.
    ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
    // The proof is a new ratio record carrying the stated value, with the two lengths as its
    // premises, and reaching the only goal moves the run to goals-reached.
    EXPECT_EQ(facts::segment_ratios_table::live(proof).value, "2");
    EXPECT_EQ(facts::segment_ratios_table::live(proof).head.premise_count, 2);
    EXPECT_EQ(statement::solving.solve_state, statement::solve_goals_reached);
  }
}

TEST_F(GoalCheckTest, AnAskedRatioIsProvedWithTheValueTheLengthsGive) {
  length(a, b, "6");
  const int cd = length(c, d, "3");
  // A ratio asked for carries the judgement's unknown as its value.
  ratio_goal("y");
  statement::solving.solve_state = statement::solve_solving;
  // 6/3 = 2, so the asked ratio is answered with "2" in the stored proof rather than with the
  // unknown "y".
  EXPECT_EQ(prover::check_conclusions(facts::kind_segment_lengths, cd), 2);
  EXPECT_EQ(facts::state.diagnosis, 0);
  const int proof = facts::goal_registry.conclusion_status[0][0];
  ASSERT_GT(proof, 0);
  EXPECT_EQ(facts::segment_ratios_table::live(proof).value, "2");
}

TEST_F(GoalCheckTest, OutsideARunOnlyRecordedProofsCount) {
  length(a, b, "4");
  const int cd = length(c, d, "2");
  ratio_goal("2");
  // With no run in progress, the arrived length does not produce a proof, and the status stays 0.
  statement::solving.solve_state = statement::solve_none;
  EXPECT_EQ(prover::check_conclusions(facts::kind_segment_lengths, cd), 0);
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], 0);
  // A hand-set nonzero status alone makes the sweep report the goal as reached.
  facts::goal_registry.conclusion_status[0][0] = 7;
  EXPECT_EQ(prover::check_conclusions(0, 0), 2);
}

// Declares exactly one goal of the given kind and starts a run; callers then fill that goal's
// normal layer.
void one_goal(int kind) {
  figure::table_counts.conclusions_count = 1;
  facts::goal_registry.conclusion_kinds[0] = kind;
  statement::solving.solve_state = statement::solve_solving;
}

// E lies on segment AB at (50,0), so A, E and B are collinear.
TEST_F(GoalCheckTest, ACollinearGoalIsTestedOnlyWhenACollinearFactArrives) {
  const int e = placed("E", 50, 0);
  facts::reason_rec given;
  const facts::store_result collinear = facts::add_collinear_points({a, e, b}, given, 0);
  // A result of 1 means the collinear fact was newly stored.
  ASSERT_EQ(collinear.result, 1);
  const int record = collinear.record;
  one_goal(facts::kind_collinear_points);
  // The goal names the same three points in a different order, so matching does not depend on
  // order.
  facts::goal_registry.conclusion_collinear_points[0][facts::goal_normal_layer].fact_points = {b, a, e};
  // A sweep with no arrived fact does not look at collinear facts, so the goal stays unproved
  // until the fact is passed in.
  EXPECT_EQ(prover::check_conclusions(0, 0), 0);
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], 0);
  EXPECT_EQ(prover::check_conclusions(facts::kind_collinear_points, record), 2);
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], record);
  facts::reason_rec stored;
  facts::fact_reason(facts::kind_collinear_points, record, stored, false, facts::reason_access::read);
  // The proving fact's stored reason is marked with conclusion_mark 3 once it proves the goal.
  EXPECT_EQ(stored.head.conclusion_mark, 3);
}

TEST_F(GoalCheckTest, ALengthGoalWaitsForAValueWithoutTheUnknown) {
  struct length_case {
    const char* value;
    int result;
    bool proved;
  };
  // A length still written as "x" is not a known value, so only "5" reaches the goal.
  for (const length_case& t : {length_case{"x", 0, false}, length_case{"5", 2, true}}) {
    figure::reset_for_new_problem();
    SetUp();
    const int record = length(a, b, t.value);
    one_goal(facts::kind_segment_lengths);
    // The goal lists the segment's ends reversed, as {b, a}.
    facts::goal_registry.conclusion_segment_lengths[0][facts::goal_normal_layer].points = {b, a};
    EXPECT_EQ(prover::check_conclusions(facts::kind_segment_lengths, record), t.result) << t.value;
    EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], t.proved ? record : 0) << t.value;
    // The sweep finds the same fact.
    facts::goal_registry.conclusion_status[0][0] = 0;
    // The state is set back to solving because a reached goal can move it on, as the ratio test
    // shows with goals-reached.
    statement::solving.solve_state = statement::solve_solving;
    EXPECT_EQ(prover::check_conclusions(0, 0), t.result) << t.value;
  }
}

TEST_F(GoalCheckTest, AnExpressionGoalIsReachedByItsEquationWithAKnownValue) {
  struct equation_case {
    const char* constant;
    int conclusion;
    int result;
  };
  // Cases: a constant with the unknown does not reach the goal; a known constant with conclusion
  // field 2 does not either; only constant "5" with conclusion field 1 reaches it.
  for (const equation_case& t : {equation_case{"x+1", 1, 0}, equation_case{"5", 2, 0}, equation_case{"5", 1, 2}}) {
    figure::reset_for_new_problem();
    SetUp();
    // Two terms, so that the equation is kept rather than read as a value.
    figure::table_counts.terms_count = 2;
    // Room for term ids 1 and 2, which the equation below refers to by index.
    facts::terms.resize(3);
    // Operands: term ids 1 and 2 with coefficients 1 and 1, the case's constant, and the case's
    // conclusion field.
    const facts::equation_operands equation{{1, 2, 0, 0}, {"1", "1", "0", "0"}, t.constant, t.conclusion};
    const int record = facts::add_equation(equation, {}, facts::budget_store_only).record;
    // The equation must be the first record, or the checked record would be a different fact.
    ASSERT_EQ(record, 1);
    one_goal(facts::kind_equations);
    EXPECT_EQ(prover::check_conclusions(facts::kind_equations, record), t.result) << t.constant;
    EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], t.result == 2 ? record : 0) << t.constant;
  }
}

TEST_F(GoalCheckTest, AMidpointGoalByItsFactByLengthsAndAgainstARatio) {
  // A ratio of the halves that is 1, written with roots nested in roots,
  // neither proves the goal nor says it is wrong.
  enum class given { midpoint, lengths, ratio, one_written_otherwise };
  struct midpoint_case {
    given what;
    int result;
    int diagnosis;
    bool proved;
  };
  // A stored midpoint proves the goal directly; AM = MB = 50 proves it through the lengths; AM:MB
  // = 2 contradicts it and is diagnosed.
  for (const midpoint_case& t : {midpoint_case{given::midpoint, 2, 0, true}, midpoint_case{given::lengths, 2, 0, true},
                                 midpoint_case{given::ratio, 2, facts::diagnosis_wrong_conclusion, false},
                                 midpoint_case{given::one_written_otherwise, 0, 0, false}}) {
    figure::reset_for_new_problem();
    SetUp();
    // M at (50,0) is the true midpoint of AB.
    const int m = placed("M", 50, 0);
    int pa = 0, pb = 0, pm = 0;
    const int line = figure::line_of_two_points(a, b, pa, pb);
    ASSERT_TRUE(figure::insert_point_on_line(m, line, pm, 0));
    // Positions of A and B are read again so that they reflect the line after M has been inserted
    // on it.
    figure::line_of_two_points(a, b, pa, pb);
    // Each case sets the kind and record of the fact that arrives; a direct midpoint keeps the
    // midpoint kind.
    int kind = facts::kind_midpoints, record = 0;
    facts::reason_rec given_reason;
    switch (t.what) {
      case given::midpoint:
        record = facts::add_midpoint({a, m, b, pa, pm, pb, line}, given_reason, facts::budget_store_only).record;
        break;
      case given::lengths: {
        // Another midpoint is stored, so that the midpoints are looked at.
        const int n = placed("N", 25, 80);
        int pc = 0, pd = 0, pn = 0;
        const int cd = figure::line_of_two_points(c, d, pc, pd);
        figure::insert_point_on_line(n, cd, pn, 0);
        figure::line_of_two_points(c, d, pc, pd);
        facts::add_midpoint({c, n, d, pc, pn, pd, cd}, given_reason, facts::budget_store_only);
        // Two equal halves of AB, and the later one is the arriving fact.
        length(a, m, "50");
        record = length(m, b, "50");
        kind = facts::kind_segment_lengths;
        break;
      }
      case given::ratio:
      case given::one_written_otherwise: {
        // Positions for the two segments AM and MB, which share M.
        std::array<int, 4> positions{pa, pm, pm, pb};
        const std::string value = t.what == given::ratio ? "2" : test_support::one_with_nested_roots();
        record = facts::add_segment_ratio({a, m, m, b, value, positions, {line, line}}, given_reason,
                                          facts::budget_store_only)
                     .record;
        kind = facts::kind_segment_ratios;
        break;
      }
    }
    ASSERT_GT(record, 0);
    one_goal(facts::kind_midpoints);
    // The goal names A, M and B, with M as the middle point.
    facts::goal_registry.conclusion_midpoints[0][facts::goal_normal_layer].ends = {a, m, b};
    EXPECT_EQ(prover::check_conclusions(kind, record), t.result) << static_cast<int>(t.what);
    EXPECT_EQ(facts::state.diagnosis, t.diagnosis);
    const int proof = facts::goal_registry.conclusion_status[0][0];
    EXPECT_EQ(proof != 0, t.proved);
    if (!t.proved) continue;
    // Proved through any route, the proof is a midpoint record with these ends that carries
    // conclusion_mark 3, and the midpoint index stays consistent.
    EXPECT_EQ(facts::midpoints_table::live(proof).ends, (std::array<int, 3>{a, m, b}));
    EXPECT_EQ(facts::midpoints_table::live(proof).head.conclusion_mark, 3);
    EXPECT_TRUE(test_support::index_is_sound(facts::midpoints_table::kind.index));
  }
}

// Two different angles each get size 40, so their difference is 0, which the goal states.
TEST_F(GoalCheckTest, AnAngleGoalProvedByTwoSizesIsFiledAsItsOwnRelation) {
  const int e = placed("E", 300, 0), f = placed("F", 400, 0), g = placed("G", 300, 100);
  std::string text;
  // angle_number can return a signed number, so the absolute value is taken as the angle id.
  const int first = std::abs(figure::angle_number(b, a, c, text, 0));
  const int second = std::abs(figure::angle_number(f, e, g, text, 0));
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  for (const int angle : {first, second}) {
    // A result of 1 shows that each size was stored as a new fact.
    ASSERT_EQ(facts::add_angle_value(angle, "40", {}, facts::budget_store_only).result, 1);
  }
  one_goal(facts::kind_angle_relations);
  auto& goal = facts::goal_registry.conclusion_angle_relations[0][facts::goal_normal_layer];
  // The goal is written with the smaller angle number first and coefficients 1 and -1, reading
  // angle1 - angle2 = 0.
  goal.angle1 = std::min(first, second);
  goal.angle2 = std::max(first, second);
  goal.angle3 = 0;
  goal.coefficients = {"1", "-1", "0"};
  goal.value = "0";
  // No fact is passed in, so the proof is found during the sweep.
  EXPECT_EQ(prover::check_conclusions(0, 0), 2);
  const int proof = facts::goal_registry.conclusion_status[0][0];
  // The two sizes occupy relation records 1 and 2, so the relation built for the goal is record 3,
  // resting on both sizes.
  ASSERT_EQ(proof, 3);
  const auto& relation = facts::angle_relation_at(proof);
  EXPECT_EQ(relation.head.premise_count, 2);
  EXPECT_EQ(relation.head.conclusion_mark, 3);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 2) << "a goal's own fact is not reported";
  EXPECT_TRUE(test_support::index_is_sound(facts::angle_relations_table::kind.index));
}

TEST_F(GoalCheckTest, EqualSegmentsThroughTwoEqualLengthsGetTheirOwnFact) {
  // Two lengths of 5 make AB and CD equal, and CD is the arriving fact.
  length(a, b, "5");
  const int cd = length(c, d, "5");
  one_goal(facts::kind_equal_segments);
  facts::goal_registry.conclusion_equal_segments[0][facts::goal_normal_layer].points = {a, b, c, d};
  EXPECT_EQ(prover::check_conclusions(facts::kind_segment_lengths, cd), 2);
  const int proof = facts::goal_registry.conclusion_status[0][0];
  // The goal gets its own equal-segments record, the first one, with both lengths as premises and
  // depth 2.
  ASSERT_EQ(proof, 1);
  ASSERT_EQ(figure::table_counts.equal_segments_count, 1);
  const auto& fact = facts::equal_segments_table::live(proof);
  EXPECT_EQ(fact.head.premise_count, 2);
  EXPECT_EQ(fact.head.premises[0].kind, facts::kind_segment_lengths);
  EXPECT_EQ(fact.head.depth, 2);
  EXPECT_TRUE(test_support::index_is_sound(facts::equal_segments_table::kind.index));
}

TEST_F(GoalCheckTest, ConcyclicAndProportionGoalsAreFoundAtTheSweep) {
  // Four corners of a square lie on one circle.
  figure::reset_for_new_problem();
  const int p = placed("P", 0, 0), q = placed("Q", 100, 0), r = placed("R", 100, 100), t = placed("T", 0, 100);
  facts::reason_rec given;
  // Budget 0 as in the collinear test; a result of 1 means the fact is new.
  const facts::store_result added = facts::add_concyclic_points({p, q, r, t}, given, 0);
  ASSERT_EQ(added.result, 1);
  const int concyclic = added.record;
  one_goal(facts::kind_concyclic_points);
  // The goal lists the corners in reverse order, and the sweep still matches it to the stored
  // fact.
  facts::goal_registry.conclusion_concyclic_points[0][facts::goal_normal_layer].points = {t, r, q, p};
  EXPECT_EQ(prover::check_conclusions(0, 0), 2);
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], concyclic);

  figure::reset_for_new_problem();
  a = placed("A", 0, 0);
  b = placed("B", 100, 0);
  c = placed("C", 0, 80);
  d = placed("D", 50, 80);
  const int e = placed("E", 0, 200), f = placed("F", 60, 230), g = placed("G", 300, 0), h = placed("H", 330, 60);
  // Eight points give four segments, AB, CD, EF and GH, whose lines are found below.
  const std::array<int, 8> points{a, b, c, d, e, f, g, h};
  std::array<int, 8> positions{};
  std::array<int, 4> lines{};
  for (int k = 0; k < 4; ++k)
    lines[k] = figure::line_of_two_points(points[2 * k], points[2 * k + 1], positions[2 * k], positions[2 * k + 1]);
  const facts::store_result stored =
      facts::add_proportional_segments({points, positions, lines}, given, facts::budget_store_only);
  ASSERT_EQ(stored.result, 1);
  // The store can file under another kind, so the test first makes sure it stored a proportion
  // before setting the goal.
  ASSERT_EQ(stored.kind, facts::kind_proportional_segments);
  const int proportion = stored.record;
  one_goal(facts::kind_proportional_segments);
  auto& proportion_goal = facts::goal_registry.conclusion_proportional_segments[0][facts::goal_normal_layer];
  // The goal's ends take the same eight points in the same order.
  std::copy(points.begin(), points.end(), proportion_goal.ends.begin());
  EXPECT_EQ(prover::check_conclusions(0, 0), 2);
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], proportion);
}

TEST_F(GoalCheckTest, TriangleGoalsAreProvedByTheirOwnFactUnderTheirCorrespondence) {
  // Similar triangles are stored only with the angle sum of a triangle.
  const test_support::theorem_choice angle_sum{{resources::rule_angle_sum, true}};
  struct pair_case {
    int kind;
    bool same_correspondence;
    int result;
  };
  // ABC and EFG are translates of each other, so the matching correspondence proves the goal and
  // the swapped one, with F and G exchanged, does not.
  for (const pair_case& t :
       {pair_case{facts::kind_congruent_triangles, true, 2}, pair_case{facts::kind_congruent_triangles, false, 0},
        pair_case{facts::kind_similar_triangles, true, 2}, pair_case{facts::kind_similar_triangles, false, 0}}) {
    figure::reset_for_new_problem();
    SetUp();
    const int e = placed("E", 300, 0), f = placed("F", 400, 0), g = placed("G", 300, 80);
    const bool congruent = t.kind == facts::kind_congruent_triangles;
    const facts::triangle_points_operands points{a, b, c, e, f, g};
    const facts::store_result added = congruent
                                          ? facts::add_congruent_triangles_by_points(points, {}, facts::budget_store_only)
                                          : facts::add_similar_triangles_by_points(points, {}, facts::budget_store_only);
    ASSERT_EQ(added.result, 1) << t.kind;
    const int stored = added.record;
    // The goal in the normal form the conclusion files.
    int record = 0, position = facts::position_test_only, position1 = 0, found = 0;
    facts::triangle_pair_layer_rec goal;
    facts::reason_head_rec unused;
    const int d1 = t.same_correspondence ? f : g, d2 = t.same_correspondence ? g : f;
    // The similarity judgement fills the layer for both kinds, because congruent and similar goals
    // use the same layer type.
    facts::judge_similar_by_points(a, b, c, e, d1, d2, record, position, position1, goal, unused, found, false);
    one_goal(t.kind);
    (congruent ? facts::goal_registry.conclusion_congruent_triangles
               : facts::goal_registry.conclusion_similar_triangles)[0][facts::goal_normal_layer] = goal;
    // The stored pair is found during the sweep, and its status equals the stored record only when
    // the correspondence matches.
    EXPECT_EQ(prover::check_conclusions(0, 0), t.result) << t.kind << " " << t.same_correspondence;
    EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], t.result == 2 ? stored : 0) << t.kind;
    if (t.result != 2) continue;
    facts::reason_rec proved;
    facts::fact_reason(t.kind, stored, proved, false, facts::reason_access::read);
    EXPECT_EQ(proved.head.conclusion_mark, 3) << t.kind;
  }
}

TEST_F(GoalCheckTest, ASimilarityKnownAsACongruenceIsFiledAsItsOwnFact) {
  const int e = placed("E", 300, 0), f = placed("F", 400, 0), g = placed("G", 300, 80);
  const facts::store_result congruent =
      facts::add_congruent_triangles_by_points({a, b, c, e, f, g}, {}, facts::budget_store_only);
  ASSERT_EQ(congruent.result, 1);
  // The similar-triangles goal is built from the same correspondence that the congruence was
  // stored under.
  int record = 0, position = facts::position_test_only, position1 = 0, found = 0;
  facts::triangle_pair_layer_rec goal;
  facts::reason_head_rec unused;
  facts::judge_similar_by_points(a, b, c, e, f, g, record, position, position1, goal, unused, found, false);
  one_goal(facts::kind_similar_triangles);
  facts::goal_registry.conclusion_similar_triangles[0][facts::goal_normal_layer] = goal;
  // No similar-triangles fact exists yet, so the sweep files the first one, resting only on the
  // congruence, with the goal's triangles and code.
  EXPECT_EQ(prover::check_conclusions(0, 0), 2);
  ASSERT_EQ(figure::table_counts.similar_triangles_count, 1);
  const int proof = facts::goal_registry.conclusion_status[0][0];
  ASSERT_EQ(proof, 1);
  const auto& fact = facts::similar_triangles_table::live(proof);
  EXPECT_EQ(fact.triangles, goal.triangles);
  EXPECT_EQ(fact.code, goal.code);
  ASSERT_EQ(fact.head.premise_count, 1);
  EXPECT_EQ(fact.head.premises[0].kind, facts::kind_congruent_triangles);
  EXPECT_EQ(fact.head.premises[0].record, congruent.record);
  EXPECT_EQ(fact.head.conclusion_mark, 3);
  EXPECT_TRUE(test_support::index_is_sound(facts::similar_triangles_table::kind.index));
}

TEST_F(GoalCheckTest, ARightAngleBetweenTheGoalsLinesIsStoredAsTheirPerpendicularity) {
  std::string text;
  // BAC is a right angle, since AB runs along x and AC along y.
  const int bac = std::abs(figure::angle_number(b, a, c, text, 0));
  ASSERT_GT(bac, 0);
  facts::reason_rec given;
  // Step number -1 marks the given reason of this angle size, so the proof's reason can be traced
  // back to it.
  given.tail.step_number = -1;
  const facts::store_result right = facts::add_angle_value(bac, "90", given, facts::budget_store_only);
  ASSERT_EQ(right.result, 1);
  const int size = right.record;
  const int perpendiculars_before = figure::table_counts.perpendicular_lines_count;
  int pa = 0, pb = 0;
  // pa and pb are reused here only as out-parameters for the two lines.
  const int ab = figure::line_of_two_points(a, b, pa, pb), ac = figure::line_of_two_points(a, c, pa, pb);
  one_goal(facts::kind_perpendicular_lines);
  // The goal names the lines in the order {ac, ab}.
  facts::goal_registry.conclusion_perpendicular_lines[0][facts::goal_normal_layer].lines = {ac, ab};
  // The 90 size arrives as an angle relation, so it is passed in under that kind.
  EXPECT_EQ(prover::check_conclusions(facts::kind_angle_relations, size), 2);
  const int proof = facts::goal_registry.conclusion_status[0][0];
  ASSERT_GT(proof, 0);
  EXPECT_EQ(figure::table_counts.perpendicular_lines_count, perpendiculars_before + 1);
  int record = 0;
  // Asked in the other order, the lines are reported perpendicular (-1), and the record returned
  // is the goal's proof.
  EXPECT_EQ(facts::lines_known_perpendicular(ab, ac, record), -1);
  EXPECT_EQ(record, proof);
  // It rests on what the size rests on: given by the same row.
  facts::reason_rec stored;
  facts::fact_reason(facts::kind_perpendicular_lines, proof, stored, false, facts::reason_access::read);
  EXPECT_EQ(stored.head.premise_count, 0);
  EXPECT_EQ(stored.tail.step_number, -1);
}

TEST_F(GoalCheckTest, APerimeterGoalIsProvedByTheRelationStatingIt) {
  struct relation_case {
    const char* stored;
    int result;
  };
  // The goal states AB + BC + CA = 12, so a stored 12 proves it and a stored 13 does not.
  for (const relation_case& t : {relation_case{"12", 2}, relation_case{"13", 0}}) {
    figure::reset_for_new_problem();
    SetUp();
    facts::segment_relation_judgement_rec goal;
    // The goal record is set to position_test_only before the relation is normalized into it, and
    // its key becomes the goal.
    goal.mode = facts::position_test_only;
    facts::reason_head_rec unused;
    facts::normalize_segment_relation({a, b, b, c, c, a}, {}, {}, {"1", "1", "1"}, "12", goal, unused);
    std::array<int, 6> positions{};
    std::array<int, 3> lines{};
    const std::array<int, 6> points{a, b, b, c, c, a};
    for (int k = 0; k < 3; ++k)
      lines[k] = figure::line_of_two_points(points[2 * k], points[2 * k + 1], positions[2 * k], positions[2 * k + 1]);
    // The stored relation uses the same three segments and unit coefficients, with only the case's
    // constant differing.
    const facts::store_result stored = facts::add_segment_relation({points, {"1", "1", "1"}, t.stored, positions, lines},
                                                                   {}, facts::budget_store_only);
    ASSERT_EQ(stored.result, 1);
    const int record = stored.record;
    one_goal(facts::kind_segment_relations);
    facts::goal_registry.conclusion_segment_relations[0][facts::goal_normal_layer] = goal.key;
    EXPECT_EQ(prover::check_conclusions(facts::kind_segment_relations, record), t.result) << t.stored;
    EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], t.result == 2 ? record : 0) << t.stored;
    // Relations are looked at only as they arrive.
    facts::goal_registry.conclusion_status[0][0] = 0;
    // The sweep does not look at segment relations, so with the status cleared it finds nothing.
    EXPECT_EQ(prover::check_conclusions(0, 0), 0);
  }
}

TEST_F(GoalCheckTest, AProportionOfTwoEqualRatiosIsFiledAsItsOwnFact) {
  const int e = placed("E", 0, 200), f = placed("F", 60, 230), g = placed("G", 300, 0), h = placed("H", 330, 60);
  // Stores the ratio PQ:RT with each segment on its own line and returns the new record.
  const auto ratio = [](int p, int q, int r, int t, const char* value) {
    int pp = 0, pq = 0, pr = 0, pt = 0;
    const int l1 = figure::line_of_two_points(p, q, pp, pq), l2 = figure::line_of_two_points(r, t, pr, pt);
    return facts::add_segment_ratio({p, q, r, t, value, {pp, pq, pr, pt}, {l1, l2}}, {}, facts::budget_store_only).record;
  };
  // AB:CD = 2 and EF:GH = 2, and the second ratio is the arriving fact.
  ASSERT_GT(ratio(a, b, c, d, "2"), 0);
  const int second = ratio(e, f, g, h, "2");
  ASSERT_GT(second, 0);
  one_goal(facts::kind_proportional_segments);
  auto& goal = facts::goal_registry.conclusion_proportional_segments[0][facts::goal_normal_layer];
  const std::array<int, 8> points{a, b, c, d, e, f, g, h};
  std::copy(points.begin(), points.end(), goal.ends.begin());
  const int reported = figure::table_counts.reported_facts_count;
  // The two equal ratios produce the first proportional-segments record, resting on both ratios
  // with depth 2 and conclusion_mark 3.
  EXPECT_EQ(prover::check_conclusions(facts::kind_segment_ratios, second), 2);
  ASSERT_EQ(figure::table_counts.proportional_segments_count, 1);
  const int proof = facts::goal_registry.conclusion_status[0][0];
  ASSERT_EQ(proof, 1);
  const auto& fact = facts::proportional_segments_table::live(proof);
  EXPECT_EQ(fact.head.premise_count, 2);
  EXPECT_EQ(fact.head.premises[0].kind, facts::kind_segment_ratios);
  EXPECT_EQ(fact.head.depth, 2);
  EXPECT_EQ(fact.head.conclusion_mark, 3);
  // The reported count is read before the check, so the comparison shows that the new proof was
  // not reported.
  EXPECT_EQ(figure::table_counts.reported_facts_count, reported) << "a goal's own fact is not reported";
  EXPECT_TRUE(test_support::index_is_sound(facts::proportional_segments_table::kind.index));
}

// With no conclusions declared, nothing is reached and the solve state stays at solving.
TEST_F(GoalCheckTest, NoGoalsNothingReached) {
  statement::solving.solve_state = statement::solve_solving;
  EXPECT_EQ(prover::check_conclusions(0, 0), 0);
  EXPECT_EQ(statement::solving.solve_state, statement::solve_solving);
}

}  // namespace
