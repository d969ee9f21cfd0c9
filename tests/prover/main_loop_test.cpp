// The passes of the main loop: a resumed run continues at the record where
// it stopped, a continued run after a shown proof ends by what it found.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/equation_store.h"
#include "facts/stores/perpendicular_bisectors.h"
#include "facts/terms/terms.h"
#include "figure/circles.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "prover/main_loop.h"
#include "resources/theorem_list.h"
#include "statement/sentences.h"
#include "statement/solving.h"
#include "support/placed_points.h"
#include "support/theorem_choice.h"

namespace {

using test_support::placed;

// Each test starts from a freshly reset platform and resets it again on leaving, so figure points,
// stored facts and cursors set by one test do not reach the next.
class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset_platform(); }
  void TearDown() override { platform::reset_platform(); }

  // Takes the line through each pair from line_of_two_points, which also receives the position
  // slots for the pair's two points. It stores AB = CD with an empty reason under
  // budget_store_only and returns the record number the store gives it.
  static int equal(int a, int b, int c, int d) {
    std::array<int, 4> positions{};
    std::array<int, 2> lines{};
    lines[0] = figure::line_of_two_points(a, b, positions[0], positions[1]);
    lines[1] = figure::line_of_two_points(c, d, positions[2], positions[3]);
    return facts::add_equal_segments({a, b, c, d, positions, lines}, {}, facts::budget_store_only).record;
  }
  // Tests compare this against status_new to tell whether a pass has expanded the record.
  static int status(int record) { return facts::equal_segments_traits::records()[record].tail.status; }
};

// Two unrelated equalities are stored and a run is resumed at the second one. Only the record at
// the cursor should be expanded again.
TEST_F(MainLoopTest, AResumedRunExpandsTheRecordAtTheCursorAgain) {
  const int a = placed("A", 0, 0), b = placed("B", 100, 0), c = placed("C", 0, 90), d = placed("D", 100, 90);
  const int e = placed("E", 0, 200), f = placed("F", 60, 230), g = placed("G", 300, 0), h = placed("H", 330, 60);
  const int first = equal(a, b, c, d), second = equal(e, f, g, h);
  // Records count from 1, so the first equality is record 1 and the second is record 2.
  ASSERT_EQ(second, 2);
  // The interrupted pass covered both records and stopped at the second.
  figure::round_start_counts = figure::table_counts;
  figure::previous_round_counts = figure::table_counts_rec{};
  // Together, these two cursors name the kind and the record where the resumed pass picks up.
  facts::state.round_kind_cursor = facts::kind_equal_segments;
  facts::state.round_record_cursor = second;

  // A return of 0 goes with a run that ends with nothing left to do; the three arguments are
  // passed as they stand.
  EXPECT_EQ(prover::run_prover(1, 1, 1), 0);
  EXPECT_EQ(status(first), facts::status_new) << "records before the cursor stay as they were";
  EXPECT_NE(status(second), facts::status_new);
  // Once the pass has finished, both cursors go back to 0, so a later run starts from the first
  // kind and record.
  EXPECT_EQ(facts::state.round_kind_cursor, 0);
  EXPECT_EQ(facts::state.round_record_cursor, 0);
}

// Four points lie on one circle about O. The stated circle always gives one concyclic fact. With
// the centre drawn, it also gives an equality for every pair of the four radii OA, OB, OC and OD:
// 4·3/2 = 6. Without the drawn centre it gives none.
TEST_F(MainLoopTest, ACircleSeedsEqualRadiiAboutADrawnCentreAndConcyclicPoints) {
  struct circle_case {
    bool drawn_centre;
    int equal_radii;
  };
  for (const circle_case c : {circle_case{true, 6}, circle_case{false, 0}}) {
    // The fixture resets only once per test, so each case clears the figure itself.
    figure::reset_for_new_problem();
    const int o = placed("O", 200, 200);
    const int p1 = placed("A", 300, 200), p2 = placed("B", 200, 300), p3 = placed("C", 100, 200),
              p4 = placed("D", 200, 100);
    // The circle about O passes through A at radius 100; a positive number means it was made or
    // found.
    const int circle = figure::find_or_add_circle_by_centre(o, p1, 100);
    ASSERT_GT(circle, 0);
    for (const int p : {p2, p3, p4}) ASSERT_TRUE(figure::add_point_to_circle(p, circle));
    // Each case differs only in this flag.
    figure::circle_at(circle).drawn = c.drawn_centre ? 1 : 0;
    // The circle is stated through its centre and three of its points.
    figure::table_counts.problem_rows_count = 1;
    statement::statement_data.sentences[0] = statement::sentence_rec{};
    statement::statement_data.sentences[0].kind = 8;
    statement::statement_data.sentences[0].slots = {p1, p2, p3, o};
    for (int k = 0; k < 4; ++k) statement::statement_data.sentences[0].letters[k] = U"ABCO"[k];
    EXPECT_EQ(prover::run_prover(0, 0, 0), 0);
    EXPECT_EQ(figure::table_counts.concyclic_points_count, 1) << c.drawn_centre;
    EXPECT_EQ(figure::table_counts.equal_segments_count, c.equal_radii) << c.drawn_centre;
  }
}

// The run is continued after a proof has been shown, and there is nothing stored to expand.
// run_prover returns 2 and leaves the resumed-nothing state.
TEST_F(MainLoopTest, AContinuedRunThatFindsNothingEndsWithSolveStateSix) {
  statement::solving.solve_state = statement::solve_proof_shown;
  EXPECT_EQ(prover::run_prover(1, 1, 1), 2);
  EXPECT_EQ(statement::solving.solve_state, statement::solve_resumed_nothing);
}

}  // namespace

namespace {

// Tests without the fixture reset the platform themselves at the start and at the end.
TEST(MainLoopKinds, APassExpandsParallelsWithTheirTheorems) {
  platform::reset_platform();
  const test_support::theorem_choice transitivity{{resources::rule_transitive_parallels, true}};
  int lines[3] = {};
  // Three horizontal lines at y = 0, 100 and 200, each through two new points at x = 0 and x =
  // 200, are parallel in the drawing.
  for (int i = 0; i < 3; ++i) {
    int pa = 0, pb = 0;
    const int a = figure::append_point(), b = figure::append_point();
    figure::point_at(a).x = 0;
    figure::point_at(a).y = 100 * i;
    figure::point_at(b).x = 200;
    figure::point_at(b).y = 100 * i;
    lines[i] = figure::line_of_two_points(a, b, pa, pb);
  }
  // Only l0∥l1 and l1∥l2 are stored, so l0∥l2 can only come from the pass by transitivity.
  for (auto [x, y] : {std::pair{lines[0], lines[1]}, std::pair{lines[1], lines[2]}}) {
    ASSERT_EQ(facts::add_parallel_lines({x, y}, {}, facts::budget_store_only).result, 1);
  }
  prover::run_prover(0, 1, 1);
  int record = 0, position = facts::position_test_only, position1 = 0, l1 = 0, l2 = 0;
  // A result of -1 with a positive record means the parallel is already stored; that record's
  // reason then names the rule.
  ASSERT_EQ(facts::judge_parallel(lines[0], lines[2], record, position, position1, l1, l2), -1);
  ASSERT_GT(record, 0);
  EXPECT_EQ(facts::parallel_lines_table::kind.head(record).rule, resources::rule_transitive_parallels);
  platform::reset_platform();
}

TEST(MainLoopKinds, APassExpandsANewEquationOnce) {
  platform::reset_platform();
  const int a = figure::append_point(), b = figure::append_point();
  figure::point_at(b).x = 100;
  // AB with a term of no quantity: an equation no shape turns into facts.
  figure::table_counts.terms_count = 2;
  facts::terms.resize(3);
  facts::term_at(1).factor1 = {a, b};
  facts::term_at(1).operator_char = '~';
  // The equation puts term 1 plus term 2 equal to 5, with coefficients 1 and 1.
  ASSERT_EQ(facts::add_equation({{1, 2, 0, 0}, {"1", "1", "0", "0"}, "5"}, {}, facts::budget_store_only).result, 1);
  const auto status = [] { return facts::equations_table::kind.tail(1).status; };
  ASSERT_EQ(status(), facts::status_new);
  EXPECT_EQ(prover::run_prover(0, 1, 1), 0);
  // After the pass, the record carries status_rules_applied, and there is still one equation:
  // expanding it stored no new equation.
  EXPECT_NE(status() & facts::status_rules_applied, 0);
  EXPECT_EQ(figure::table_counts.equations_count, 1);
  EXPECT_EQ(facts::state.round_kind_cursor, 0);
  platform::reset_platform();
}

TEST(MainLoopKinds, AGivenPerpendicularBisectorGivesEqualDistancesInTheFirstPass) {
  platform::reset_platform();
  const test_support::theorem_choice bisector_points{{resources::rule_perpendicular_bisector_points, true}};
  const auto placed = [](const char* name, int x, int y) {
    const int p = figure::append_point();
    figure::point_at(p).name = name;
    figure::point_at(p).x = x;
    figure::point_at(p).y = y;
    return p;
  };
  // M(100,0) is the midpoint of AB and P(100,100) lies on its perpendicular, so PA = PB = √20000
  // in the drawing.
  const int a = placed("A", 0, 0), b = placed("B", 200, 0), m = placed("M", 100, 0), p = placed("P", 100, 100);
  int pa = 0, pb = 0;
  // M halves AB: it stands between A and B on their line.
  figure::line_at(figure::line_of_two_points(a, b, pa, pb)).points_on.insert_at(2, m);
  const int bisector = figure::line_of_two_points(m, p, pa, pb);
  facts::reason_rec given;
  ASSERT_EQ(facts::add_point_on_perpendicular_bisector({a, m, b, bisector}, given, facts::budget_store_only).record, 1);
  // The first pass turns the given bisector into one perpendicular, MP ⊥ AB, and one midpoint, M
  // of AB.
  EXPECT_EQ(prover::run_prover(0, 1, 1), 0);
  EXPECT_EQ(figure::table_counts.perpendicular_lines_count, 1);
  EXPECT_EQ(figure::table_counts.midpoints_count, 1);
  // PA = PB by the bisector's theorem.
  std::array<int, 3> positions{};
  int equal = 0, length1 = 0, length2 = 0, kind = 0, asked = facts::position_test_only;
  facts::equal_segments_layer_rec key;
  facts::reason_head_rec reason;
  // A result of -1 means PA = PB is already stored. kind names its table and equal its record.
  ASSERT_EQ(facts::judge_equal_segments(p, a, p, b, 0, 0, 0, 0, 0, 0, equal, asked, positions, key, length1, length2,
                                        kind, reason),
            -1);
  EXPECT_EQ(kind, facts::kind_equal_segments);
  ASSERT_GT(equal, 0);
  EXPECT_EQ(facts::equal_segments_table::kind.head(equal).rule, resources::rule_perpendicular_bisector_points);
  platform::reset_platform();
}

}  // namespace
