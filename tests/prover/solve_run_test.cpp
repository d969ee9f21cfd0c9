// Problems stated as a pupil types them and solved as Solve solves them:
// the given facts the statement makes, the seeded facts of the figure, the
// run's result and where it stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "app/solve_commands.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/rule_selection.h"
#include "facts/stores/collinear_points.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/terms.h"
#include "figure/angles.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "platform/platform.h"
#include "prover/main_loop.h"
#include "resources/theorem_selection.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/solving.h"
#include "statement/templates.h"
#include "support/fact_audit.h"

namespace {

// Fixture for whole runs. Each test starts on a freshly reset platform with the sentence templates
// loaded and a 500 by 400 board, and every point the tests place fits inside that board. Teardown
// resets the platform again and sets the approximate-computation rule's selected flag back to 0.
class SolveRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, so the templates and the board size below are applied to a fresh
    // platform.
    platform::reset_platform();
    statement::load_sentence_templates();
    platform::resize_canvas(figure::board(), 500, 400);
  }
  void TearDown() override {
    platform::reset_platform();
    // Two tests set this flag, one to 1 and one to 0. Clearing it here keeps a selection from
    // reaching the next test, even when an assertion ends a test early.
    resources::rule(resources::rule_approximate_computation).selected = 0;
  }

  // Returns the magnitude of angle_number's result for the angle at vertex b. The sign and the
  // text the call writes are both discarded.
  static int angle(int a, int b, int c) {
    std::string text;
    const int n = figure::angle_number(a, b, c, text, 0);
    return n < 0 ? -n : n;
  }
  // Reads the reason block filed for one record of one fact kind, using read access and a false
  // flag, and returns the block as fact_reason filled it.
  static facts::reason_rec reason_of(int kind, int record) {
    facts::reason_rec block;
    facts::fact_reason(kind, record, block, false, facts::reason_access::read);
    return block;
  }
};

// Stating the problem alone files the given facts. Solving then finds that the goal is one of them
// and shows a one-row proof that cites it as given.
TEST_F(SolveRunTest, AnIsoscelesTriangleGivesItsBaseAnglesAtTheSweep) {
  ASSERT_TRUE(app::state_problem({{-18, U"ABC"}, {30, U"ABCACB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
  // Given, in order: the equal base angles, then the equal legs.
  ASSERT_EQ(figure::table_counts.angle_relations_count, 1);
  // Stating files these two given facts before any run; the comment above gives their order.
  ASSERT_EQ(figure::table_counts.equal_segments_count, 1);
  // Points 1, 2 and 3 are A, B and C in the order they were placed, so these are ∠ABC and ∠ACB.
  const int abc = angle(1, 2, 3), acb = angle(1, 3, 2);
  std::string value = "0";
  std::array<int, 3> records{};
  std::array<int, 8> positions{};
  // Only the first position slot is set; the other seven stay zero.
  positions[0] = facts::position_test_only;
  facts::angle_relation_layer_rec normal;
  facts::reason_rec unused;
  // The expected result is -1, with records[0] naming record 1, so the judgement rests on the one
  // relation filed from the statement.
  ASSERT_EQ(facts::judge_angle_relation(abc, acb, 0, "1", "-1", "0", value, value, records, positions, normal, unused,
                                        facts::source_plain),
            -1);
  EXPECT_EQ(records[0], 1);
  // A given fact of either kind has no premises, depth 1 and step number -1. The same depth 1
  // marks the four given collinearities in the line-of-four test.
  for (const int kind : {facts::kind_angle_relations, facts::kind_equal_segments}) {
    const facts::reason_rec given = reason_of(kind, 1);
    EXPECT_EQ(given.head.premise_count, 0) << kind;
    EXPECT_EQ(given.head.depth, 1) << kind;
    EXPECT_EQ(given.tail.step_number, -1) << kind;
  }
  // Before solving, the first condition is not yet counted as used.
  EXPECT_EQ(facts::state.used_conditions[1], 0);
  // The conclusion row registers exactly one goal.
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
  // After stating, both method items are enabled and the run key is visible.
  EXPECT_TRUE(platform::is_enabled("method"));
  EXPECT_TRUE(platform::is_enabled("method2"));
  EXPECT_TRUE(platform::is_visible("run"));

  const app::solve_outcome solved = app::solve_stated_problem();
  // Throughout these tests, result 2 goes together with solve_proof_shown and a status of 1 for
  // the first conclusion.
  EXPECT_EQ(solved.result, 2);
  // The goals were reached and the proof is on display.
  EXPECT_EQ(solved.solve_state, statement::solve_proof_shown);
  EXPECT_EQ(solved.conclusion_status[0], 1);
  // Two facts are reported for this run.
  EXPECT_EQ(solved.reported_facts_count, 2);
  // seeding_done is still 0 after this solve. In ThePupilsSolveRunsTheProver, where the goal stays
  // open, it is 1.
  EXPECT_EQ(facts::state.seeding_done, 0);
  ASSERT_FALSE(solved.proof_rows.empty());
  // The goal is a given fact: one row citing it, then the closing mark.
  ASSERT_EQ(solved.proof_rows.size(), 2u);
  // Row 0 is angle relation 1, the relation filed from the statement.
  EXPECT_EQ(solved.proof_rows[0].fact_kind, facts::kind_angle_relations);
  EXPECT_EQ(solved.proof_rows[0].fact_index, 1);
  EXPECT_EQ(solved.proof_rows[0].conclusion, 1);
  // The row names the angles as ∠ACB=∠CBA, an order that differs from the typed ∠ABC=∠ACB.
  EXPECT_EQ(solved.proof_rows[0].text.rfind("∠ACB=∠CBA", 0), 0u);
  EXPECT_NE(solved.proof_rows[0].text.find("（已知）"), std::string::npos);
  EXPECT_EQ(solved.proof_rows[1].text, "(证毕)");
}

// This is the same statement as the next test, but solved through the solve button with no
// theorems allowed.
TEST_F(SolveRunTest, ThePupilsSolveRunsTheProver) {
  ASSERT_TRUE(app::state_problem({{-1, U"ABAC"}, {30, U"ABCACB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
  // Before the run, the first goal has status 0.
  ASSERT_EQ(facts::goal_registry.conclusion_status[0][0], 0);
  // Without a theorem the base angles stay out of reach.
  const facts::testing::only_rules no_theorems({});
  // The only_rules object declared above keeps the theorem list empty for the rest of the test, so
  // it covers the click.
  app::solve_clicked();
  // The entry stays in solving mode because no proof was found.
  EXPECT_EQ(statement::entry.input_mode, statement::mode_solving);
  // The run took place and ran out of facts: the figure was seeded, the
  // last check found the goal open and the solve stays under way.
  EXPECT_EQ(facts::state.seeding_done, 1);
  EXPECT_EQ(facts::state.last_prove_result, 0);
  EXPECT_EQ(statement::solving.solve_state, statement::solve_solving);
  // The prover has stopped, yet the solve state stays solve_solving.
  EXPECT_FALSE(facts::prover_running());
  // No proof: the diagnosis ends the run and the status bar counts the facts.
  EXPECT_EQ(platform::status_text(1), "推理过程结束；共推出 1条信息.");
}

// The statement matches ThePupilsSolveRunsTheProver. Here the default theorems apply, and the
// base-angle theorem closes the goal in one step.
TEST_F(SolveRunTest, EqualLegsProveEqualBaseAnglesByTheBaseAngleTheorem) {
  ASSERT_TRUE(app::state_problem({{-1, U"ABAC"}, {30, U"ABCACB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(solved.solve_state, statement::solve_proof_shown);
  EXPECT_EQ(solved.conclusion_status[0], 1);
  // One step from the given legs (condition (1)) by the base-angle theorem,
  // then the closing mark; no empty relation is filed on the way.
  ASSERT_EQ(solved.proof_rows.size(), 2u);
  EXPECT_EQ(solved.proof_rows[0].fact_kind, facts::kind_angle_relations);
  EXPECT_EQ(solved.proof_rows[0].fact_index, 1);
  EXPECT_EQ(solved.proof_rows[0].rule, resources::rule_isosceles_base_angles);
  EXPECT_EQ(solved.proof_rows[0].conclusion, 1);
  // This proved row reads ∠CBA=∠ACB, unlike the given-fact test's ∠ACB=∠CBA.
  EXPECT_EQ(solved.proof_rows[0].text.rfind("∠CBA=∠ACB", 0), 0u);
  // "(1)" cites the first statement row, the equal legs.
  EXPECT_NE(solved.proof_rows[0].text.find("(1)"), std::string::npos);
  EXPECT_EQ(solved.proof_rows[1].text, "(证毕)");
  // The proved equality is the only angle relation stored, so no second relation appears on the
  // way.
  EXPECT_EQ(figure::table_counts.angle_relations_count, 1);
}

// The same given size answers both forms of the conclusion.
TEST_F(SolveRunTest, AnAngleAskedOrStatedIsAnsweredByItsKnownSize) {
  // The size asked for, and the size stated as the conclusion.
  for (const std::u32string& conclusion : {std::u32string(U"ABC"), std::u32string(U"ABC30\r")}) {
    // The three-letter conclusion is typed with row code 36, and the one carrying a value with
    // code 53.
    const int code = conclusion.size() == 3 ? 36 : 53;
    // ∠ABC is 30°.
    ASSERT_TRUE(app::state_problem({{-5, U"ABC30\r"}, {code, conclusion}},
                                   {{"A", 273, 200}, {"B", 100, 300}, {"C", 300, 300}}));
    // The given size is stored as one angle relation before the run.
    ASSERT_EQ(figure::table_counts.angle_relations_count, 1);
    const app::solve_outcome solved = app::solve_stated_problem();
    // This audit checks each stored fact against the figure after the run.
    EXPECT_TRUE(test_support::stored_facts_hold()) << code;
    EXPECT_EQ(solved.result, 2) << code;
    EXPECT_EQ(solved.solve_state, statement::solve_proof_shown) << code;
    EXPECT_EQ(solved.diagnosis, 0) << code;
    // The given size answers the goal.
    EXPECT_EQ(solved.conclusion_status[0], 1) << code;
    // Record 1 keeps the stated value "30" after solving.
    EXPECT_EQ(facts::angle_relation_at(1).value, "30") << code;
  }
}

// These rows and places are shared by the two tests that follow.
const std::vector<app::typed_row> two_points_on_a_line{{1, U"ABP"}, {1, U"ABQ"}, {-1, U"APBQ"}};
// All four points lie on y = 200. Their order along x is A 100, Q 200, B 300 and P 400.
const std::vector<app::point_place> line_places{
    {"A", 100, 200}, {"B", 300, 200}, {"P", 400, 200}, {"Q", 200, 200}};

TEST_F(SolveRunTest, ALineOfFourPointsIsSeededAndTheRunEndsWithNothingToProve) {
  ASSERT_TRUE(app::state_problem(two_points_on_a_line, line_places));
  // Stating creates exactly the four placed points.
  ASSERT_EQ(figure::table_counts.points_count, 4);
  // Each point keeps the exact coordinates it was placed at.
  for (const app::point_place& placed : line_places) {
    const auto& p = figure::point_at(figure::find_point_by_letter(placed.name));
    EXPECT_EQ(p.x, placed.x) << placed.name;
    EXPECT_EQ(p.y, placed.y) << placed.name;
  }
  // The run returns 0 here, the same value later stored in last_prove_result.
  EXPECT_EQ(prover::run_prover(0, 3, 0), 0);
  // Three of four points of one line, every way: four given facts.
  EXPECT_EQ(figure::table_counts.collinear_points_count, 4);
  // Each of the four triples is filed as a given fact at depth 1.
  for (int record = 1; record <= 4; ++record) EXPECT_EQ(reason_of(facts::kind_collinear_points, record).head.depth, 1);
  EXPECT_EQ(facts::state.last_prove_result, 0);
  // Both round cursors are back at 0 after the run.
  EXPECT_EQ(facts::state.round_kind_cursor, 0);
  EXPECT_EQ(facts::state.round_record_cursor, 0);
  EXPECT_EQ(facts::state.seeding_done, 1);
  // The first goal's status stays 0, since nothing was proved.
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], 0);
}

TEST_F(SolveRunTest, AStopDuringSeedingEndsTheRunAtTheFirstFact) {
  ASSERT_TRUE(app::state_problem(two_points_on_a_line, line_places));
  // No scripted events are queued beforehand, so the one scripted below is the only input the run
  // sees.
  ASSERT_EQ(platform::scripted_events_left(), 0);
  // No collinearity exists before the run; seeding is what files them.
  ASSERT_EQ(figure::table_counts.collinear_points_count, 0);
  // Any event delivered to MDIForm1 sets a stop request on the shared prover state.
  platform::set_input_receiver(
      "MDIForm1", [](const platform::input_event&) { facts::state.pause_request = facts::stop_requested; });
  // One empty event is scripted. The run reads it after seeding its first fact, so the run returns
  // 5 with one collinearity stored.
  platform::script_input("MDIForm1", {});
  EXPECT_EQ(prover::run_prover(0, 3, 0), 5);
  EXPECT_EQ(figure::table_counts.collinear_points_count, 1);
  EXPECT_EQ(facts::state.seeding_done, 0);
  // The stop request is cleared so it does not carry into later tests that use the same state.
  facts::state.pause_request = facts::pause_none;
}

// A length is asked while no length is given. Once the approximation question is declined, the run
// ends with the insufficient diagnosis and before any seeding.
TEST_F(SolveRunTest, ALengthAskedWithNoValueGivenEndsBeforeSeeding) {
  ASSERT_TRUE(app::state_problem({{-1, U"ABCD"}, {35, U"AB"}},
                                 {{"A", 100, 100}, {"B", 300, 100}, {"C", 100, 300}, {"D", 300, 300}}));
  // The goal the length question registers.
  figure::table_counts.conclusions_count = 1;
  // The goal is registered by hand as one segment-length goal.
  facts::goal_registry.conclusion_kinds[0] = facts::kind_segment_lengths;
  resources::rule(resources::rule_approximate_computation).selected = 1;
  platform::queue_reply(platform::box_reply::no);
  EXPECT_EQ(prover::run_prover(0, 3, 0), 2);
  EXPECT_EQ(facts::state.diagnosis, facts::diagnosis_insufficient);
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, "作近似计算?");
  EXPECT_EQ(resources::rule(resources::rule_approximate_computation).selected, 0);
  // Seeding never started, so no collinearity was filed.
  EXPECT_EQ(facts::state.seeding_done, 0);
  EXPECT_EQ(figure::table_counts.collinear_points_count, 0);
}

// The same problem is solved through the solve button. The diagnosis is then drawn in red on the
// problem picture, the menus come back and the run keys are hidden.
TEST_F(SolveRunTest, ALengthNothingGivesEndsWithTheDiagnosisUnderTheStatement) {
  platform::canvas& picture = statement::problem_picture();
  // A 500 by 300 picture contains the rows y 100 to 119 that red_in scans.
  platform::resize_canvas(picture, 500, 300);
  ASSERT_TRUE(app::state_problem({{-1, U"ABCD"}, {35, U"AB"}},
                                 {{"A", 100, 100}, {"B", 300, 100}, {"C", 100, 300}, {"D", 300, 300}}));
  for (const char* key : {"postpone", "stop", "run"}) platform::set_visible(key, true);
  app::solve_clicked();

  // "问题的条件不充分（即已有条件不能推出结论）" in red from (20, 100).
  const auto red_in = [&picture](int x0, int x1) {
    int n = 0;
    for (int y = 100; y < 120; ++y)
      for (int x = x0; x < x1; ++x) n += platform::pixel(picture, x, y) == platform::palette_colour(12);
    return n;
  };
  // Red appears from x = 20 onward and none to the left of it.
  EXPECT_GT(red_in(20, 400), 0);
  EXPECT_EQ(red_in(0, 20), 0);
  for (const char* menu : {"edit", "Draw", "examp", "mea_and_cal"}) EXPECT_TRUE(platform::is_enabled(menu)) << menu;
  for (const char* key : {"postpone", "stop", "run"}) EXPECT_FALSE(platform::is_visible(key)) << key;
  EXPECT_EQ(platform::status_text(1), "推理过程结束；共推出 1条信息.");
  EXPECT_EQ(facts::state.prover_phase, facts::phase_finished);
}

// A stored equation over segment terms changes how a length question ends. With the single term
// AB, the run goes on and seeds the figure. With the product AB·CD, it ends as insufficient
// without seeding.
TEST_F(SolveRunTest, ALengthAskedWithAnEquationOverSingleSegmentsRunsOn) {
  // The fields hold the term's operator character and the run's expected result, diagnosis and
  // seeding_done.
  struct equation_case {
    char operator_char;  // of the one term of the stored equation
    int result;
    int diagnosis;
    int seeding_done;
  };
  // The '~' case expects result 0, no diagnosis and seeding done. The '*' case expects result 2,
  // the insufficient diagnosis and no seeding.
  for (const equation_case c : {equation_case{'~', 0, 0, 1}, equation_case{'*', 2, facts::diagnosis_insufficient, 0}}) {
    ASSERT_TRUE(app::state_problem({{-1, U"ABCD"}, {35, U"AB"}},
                                   {{"A", 100, 100}, {"B", 300, 100}, {"C", 100, 300}, {"D", 300, 300}}));
    figure::table_counts.conclusions_count = 1;
    facts::goal_registry.conclusion_kinds[0] = facts::kind_segment_lengths;
    // Approximation is off, so no question interrupts the run.
    resources::rule(resources::rule_approximate_computation).selected = 0;
    // AB or AB·CD in an equation with a term of no quantity, which keeps
    // the equation stored.
    figure::table_counts.terms_count = 2;
    // Term records are indexed from 1, so a size of 3 holds terms 1 and 2, matching terms_count.
    // Term 2 keeps its default fields.
    facts::terms.resize(3);
    auto& term = facts::term_at(1);
    term.factor1 = {figure::find_point_by_letter("A"), figure::find_point_by_letter("B")};
    if (c.operator_char == '*')
      term.factor2 = {figure::find_point_by_letter("C"), figure::find_point_by_letter("D")};
    term.operator_char = c.operator_char;
    // The equation takes term indexes 1 and 2 with coefficient strings "1" and "1" and the
    // constant "10", under the store-only budget. A result of 1 means it was stored.
    ASSERT_EQ(facts::add_equation({{1, 2, 0, 0}, {"1", "1", "0", "0"}, "10"}, {}, facts::budget_store_only).result, 1)
        << c.operator_char;
    EXPECT_EQ(prover::run_prover(0, 1, 0), c.result) << c.operator_char;
    EXPECT_TRUE(test_support::stored_facts_hold()) << c.operator_char;
    EXPECT_EQ(facts::state.diagnosis, c.diagnosis) << c.operator_char;
    EXPECT_EQ(facts::state.seeding_done, c.seeding_done) << c.operator_char;
  }
}

// Three timers are set running with a 500 interval. A single run switches every one of them off
// and asks no question.
TEST_F(SolveRunTest, AFreshRunSwitchesTheTimersOff) {
  for (const char* timer : {"MDIForm1.Timer1", "MDIForm1.Timer2", "Draw_form.Timer1"}) {
    platform::set_timer_interval(timer, 500);
    platform::set_timer_enabled(timer, true);
  }
  // Only the side effects matter here, so the run's result is ignored.
  prover::run_prover(0, 1, 0);
  for (const char* timer : {"MDIForm1.Timer1", "MDIForm1.Timer2", "Draw_form.Timer1"})
    EXPECT_FALSE(platform::timer_enabled(timer)) << timer;
  EXPECT_TRUE(platform::questions_asked().empty());
}

}  // namespace

namespace {

// Without a fixture, this test does its own setup and resets the platform at the end.
TEST(SpecialQuadrilateralRun, AGivenRectanglesDiagonalsAreEqual) {
  platform::reset_platform();
  statement::load_sentence_templates();
  platform::resize_canvas(figure::board(), 500, 400);
  ASSERT_TRUE(app::state_problem({{-13, U"ABCD"}, {25, U"ACBD"}},
                                 {{"A", 100, 100}, {"B", 300, 100}, {"C", 300, 200}, {"D", 100, 200}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(solved.proof_rows[resources::rule_none].rule, resources::rule_none);
  EXPECT_EQ(solved.proof_rows[0].fact_kind, facts::kind_equal_segments);
  // Reads the reason of the equal-segments row that the proof starts with.
  const facts::reason_rec reason = [&] {
    facts::reason_rec block;
    facts::fact_reason(facts::kind_equal_segments, solved.proof_rows[0].fact_index, block, false,
                       facts::reason_access::read);
    return block;
  }();
  // The equal diagonals rest on one premise, the given rectangle.
  ASSERT_EQ(reason.head.premise_count, 1);
  EXPECT_EQ(reason.head.premises[0].kind, facts::kind_rectangles);
  platform::reset_platform();
}

}  // namespace

namespace {

// For each pair of condition and conclusion codes, the stated class alone closes the goal of that
// class. The platform is reset before every case, so the cases do not share a figure.
TEST(SpecialQuadrilateralRun, AGivenClassClosesAGoalOfThatClass) {
  struct case_rec {
    int condition, conclusion;
  };
  for (const case_rec c : {case_rec{-13, 43}, case_rec{-10, 46}}) {
    platform::reset_platform();
    statement::load_sentence_templates();
    platform::resize_canvas(figure::board(), 500, 400);
    ASSERT_TRUE(app::state_problem({{c.condition, U"ABCD"}, {c.conclusion, U"ABCD"}},
                                   {{"A", 100, 100}, {"B", 300, 100}, {"C", 300, 200}, {"D", 100, 200}}));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold()) << c.condition;
    EXPECT_EQ(solved.result, 2) << c.condition;
    EXPECT_EQ(solved.conclusion_status[0], 1) << c.condition;
  }
  platform::reset_platform();
}

}  // namespace
