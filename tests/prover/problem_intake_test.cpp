// Sentences applied as given facts: the facts stored with their given
// reason, the figure's bookkeeping and descriptions, the conditions marked
// used, and the goals registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "app/theorems.h"
#include "construct/counts.h"
#include "construct/goal_registry.h"
#include "facts/tables1/segment_fact_tables.h"
#include "figure/figure.h"
#include "figure/lines.h"
#include "figure/table_counts.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "prover/fact_kinds.h"
#include "prover/problem_intake.h"
#include "prover/prover_state.h"
#include "prover/reasons.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace {

// Each test starts from a reset platform with the sentence templates loaded and a 500×400 board.
// The templates are loaded after the reset, and the board is sized before state_problem places any
// point.
class ProblemIntakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
    platform::resize_canvas(figure::board(), 500, 400);
  }
  void TearDown() override { platform::reset_platform(); }

  // Looks a point up by its letter name. The tests treat a result above 0 as found, as the
  // ASSERT_GT checks after each lookup show.
  static int point(const char* name) { return figure::find_point_by_letter(name); }
  // find_figure_line also reports two positions through its reference arguments. Only the line
  // number is wanted here, so those positions go into locals that are thrown away. The tests treat
  // a result above 0 as an existing line.
  static int line(int a, int b) {
    int pa = 0, pb = 0;
    return figure::find_figure_line(a, b, pa, pb);
  }
  // A row written with its slots as drawing leaves them.
  static int row_with_slots(int kind, std::initializer_list<int> slots) {
    auto& st = statement::statement_data;
    // Post-increment: the new row takes the current count as its index. With one row already
    // stated it becomes row 1 and the count becomes 2.
    const int row = st.problem_rows_count++;
    auto& sentence = st.sentences[row];
    // The record is cleared to a default sentence_rec, so nothing from an earlier use of this
    // index survives. Its letters stay empty.
    sentence = statement::sentence_rec{};
    sentence.kind = kind;
    int i = 0;
    // Slots fill from index 0 in the listed order. Slots past the list keep their cleared values.
    for (const int s : slots) sentence.slots[i++] = s;
    return row;
  }
};

TEST_F(ProblemIntakeTest, AMidpointIsGivenWithItsLineAndDescription) {
  // Only A and B are placed, yet M is found right after. Stating the kind 5 row ABM creates M.
  ASSERT_TRUE(app::state_problem({{5, U"ABM"}}, {{"A", 100, 200}, {"B", 300, 200}}));
  const int a = point("A"), b = point("B"), m = point("M");
  ASSERT_GT(m, 0);
  // Row 0 is applied twice. The counts below stay at one, so a repeated application stores nothing
  // new.
  for (int pass = 0; pass < 2; ++pass) prover::apply_problem_record(0, 0, -1);
  // The second application finds the fact it stored the first time.
  ASSERT_EQ(figure::table_counts.midpoints_count, 1);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 1);
  // Midpoint records are numbered from 1. Record 1 is the only one, and its ends[1] is M.
  const auto& fact = facts::midpoints_table::live(1);
  EXPECT_EQ(fact.ends[1], m);
  // A given fact's reason reads as no premises, depth 1 and step number -1.
  prover::reason_rec given;
  prover::fact_reason(prover::kind_midpoints, 1, given, false, prover::reason_access::read);
  EXPECT_EQ(given.head.premise_count, 0);
  EXPECT_EQ(given.head.depth, 1);
  EXPECT_EQ(given.tail.step_number, -1);
  // Intake also builds line AB, defined by A and B, and makes it M's first defining line.
  const int ab = line(a, b);
  ASSERT_GT(ab, 0);
  EXPECT_EQ(figure::line_at(ab).defining_points, (std::array<int, 2>{a, b}));
  EXPECT_EQ(figure::point_at(m).defining_lines[0], ab);
  EXPECT_EQ(figure::point_at(m).description, "直线AB的中点");
  // After two passes over the same row, one sentence counts as applied.
  EXPECT_EQ(construct::construct_data.applied_sentences_count, 1);
}

TEST_F(ProblemIntakeTest, AnIntersectionIsDescribedAndItsConditionUsed) {
  ASSERT_TRUE(app::state_problem({{9, U"ABCDP"}},
                                 {{"A", 100, 100}, {"B", 300, 300}, {"C", 100, 300}, {"D", 300, 100}}));
  const int p = point("P");
  ASSERT_GT(p, 0);
  prover::apply_problem_record(0, 0, -1);
  EXPECT_EQ(figure::point_at(p).description, "直线AB和直线CD的交点");
  // The condition marks are indexed from 1: row 0's mark sits at used_conditions[1]. The later
  // tests check used_conditions[row + 1] for the same reason.
  EXPECT_EQ(prover::state.used_conditions[1], 1);
  EXPECT_EQ(figure::point_at(p).defining_lines[0], line(point("A"), point("B")));
  EXPECT_EQ(figure::point_at(p).defining_lines[1], line(point("C"), point("D")));
}

TEST_F(ProblemIntakeTest, ConstructedPointsAreDescribed) {
  struct description_case {
    app::typed_row row;
    const char* point;
    const char* description;
    int used;
  };
  const std::vector<app::point_place> places{{"A", 100, 300}, {"B", 300, 300}, {"P", 200, 300}, {"Q", 180, 100}};
  // The two rows differ in their mark: the first case marks its condition used and the second
  // leaves it unmarked.
  const std::vector<description_case> cases{
      {{1, U"ABP"}, "P", "直线AB上的任意点", 1},
      {{14, U"QABF"}, "F", "点Q到直线AB的垂足", 0},
  };
  // Each pass states a fresh one-row problem from the same places. The tested row is therefore
  // always row 0, and its mark is at used_conditions[1].
  for (const description_case& c : cases) {
    ASSERT_TRUE(app::state_problem({c.row}, places));
    const int p = point(c.point);
    ASSERT_GT(p, 0) << c.point;
    prover::apply_problem_record(0, 0, -1);
    EXPECT_EQ(figure::point_at(p).description, c.description);
    EXPECT_EQ(prover::state.used_conditions[1], c.used) << c.description;
  }
}

TEST_F(ProblemIntakeTest, AnyQuadrilateralIsNotMarkedUsedAnyTriangleIs) {
  struct used_case {
    int kind;
    int used;
  };
  // Kinds -19 and -20 are applied the same way. Only -20 sets its mark.
  for (const used_case c : {used_case{-19, 0}, used_case{-20, 1}}) {
    figure::reset_for_new_problem();
    // A slotless kind -5 row goes in first, so the tested row is not at index 0.
    row_with_slots(-5, {});
    const int row = row_with_slots(c.kind, {});
    prover::apply_problem_record(row, 0, -1);
    EXPECT_EQ(prover::state.used_conditions[row + 1], c.used) << c.kind;
    // The applied count ends at row + 1 even though this test applies only the tested row itself.
    EXPECT_EQ(construct::construct_data.applied_sentences_count, row + 1) << c.kind;
  }
}

// Adds a point directly to the figure, without state_problem, with the given name and place and
// freedom_free. It returns the point's number. Names may be empty, as with the filler points.
int placed(const char* name, int x, int y) {
  const int p = figure::append_point();
  auto& point = figure::point_at(p);
  point.name = name;
  point.x = x;
  point.y = y;
  point.freedom = figure::freedom_free;
  return p;
}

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
    const std::array<int, 9> p{placed("A", 0, 0),     placed("B", 200, 10),  placed("C", 60, 150),
                               placed("D", 300, 200), placed("E", 120, 320), placed("F", 400, 60),
                               placed("G", 350, 330), placed("H", 20, 260),  placed("I", 400, 20)};
    auto& st = statement::statement_data;
    const int row = st.problem_rows_count++;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = c.kind;
    // The case gives indices 0..8, and they are mapped through p to the point numbers of A..I.
    for (size_t i = 0; i < c.slots.size(); ++i) sentence.slots[i] = p[c.slots[i]];
    for (size_t i = 0; i < c.letters.size(); ++i) sentence.letters[i] = c.letters[i];
    prover::apply_problem_record(row, 0, -1);
    const auto& n = figure::table_counts;
    EXPECT_EQ(n.angle_relations_count, c.angle_relations) << c.kind;
    EXPECT_EQ(n.equal_segments_count, c.equal_segments) << c.kind;
    // The three tables are summed, so a case need not fix which of them the code stores into.
    EXPECT_EQ(n.segment_ratios_count + n.segment_lengths_count + n.proportional_segments_count, c.other) << c.kind;
    // The reported count equals the sum of the stored facts, so every stored fact is reported and
    // no fact outside these tables is.
    EXPECT_EQ(n.reported_facts_count, c.angle_relations + c.equal_segments + c.other) << c.kind;
    EXPECT_EQ(construct::construct_data.applied_sentences_count, row + 1) << c.kind;
  }
}

TEST_F(ProblemIntakeTest, TangentCirclesGetTheirCommonTangentOnce) {
  struct room_case {
    int filler_points;
    int new_points;
  };
  // Room for one more point only: the tangent is left out whole.
  for (const room_case c : {room_case{0, 2}, room_case{figure::max_points - 4, 0}}) {
    figure::reset_for_new_problem();
    const int o1 = placed("O", 100, 200), t = placed("T", 200, 200), o2 = placed("Q", 300, 200);
    for (int i = 0; i < c.filler_points; ++i) placed("", 10, 10);
    const int before = figure::table_counts.points_count;
    const int row = row_with_slots(12, {o1, t, o2, t, t});
    // Two passes over the same row: the common tangent is built only on the first.
    for (int pass = 0; pass < 2; ++pass) prover::apply_problem_record(row, 0, -1);
    EXPECT_EQ(figure::table_counts.points_count, before + c.new_points) << c.filler_points;
    EXPECT_EQ(prover::state.used_conditions[row + 1], 1);
    const auto& slots = statement::statement_data.sentences[row].slots;
    if (c.new_points == 0) {
      // Slot 10 holds the tangent line. It stays 0 when the tangent is not built.
      EXPECT_EQ(slots[10], 0);
      continue;
    }
    const int first = before + 1, second = before + 2;
    // The centres O and Q and the touching point T all lie on y = 200, so the tangent at T is the
    // vertical line x = 200. Its first new point A sits at (200, 0).
    EXPECT_EQ(figure::point_at(first).name, "A");
    EXPECT_EQ(figure::point_at(second).name, "B");
    EXPECT_EQ(figure::point_at(first).x, 200);
    EXPECT_EQ(figure::point_at(first).y, 0);
    // position_of returns above 0 when T is among the points on the tangent line.
    EXPECT_GT(figure::line_at(slots[10]).points_on.position_of(t), 0);
    // Slots 12 and 13 hold the two circles, and they become T's defining circles.
    EXPECT_EQ(figure::point_at(t).defining_circles, (std::array<int, 2>{slots[12], slots[13]}));
  }
}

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
    // The rule is cleared before each kind, so a 1 afterwards comes from that kind alone.
    app::rule(app::approximate_computation_rule).selected = 0;
    prover::apply_problem_record(row_with_slots(c.kind, {}), 0, -1);
    EXPECT_EQ(app::rule(app::approximate_computation_rule).selected, c.selected) << c.kind;
  }
  // The rule is left cleared so the setting does not carry into later tests.
  app::rule(app::approximate_computation_rule).selected = 0;
}

TEST_F(ProblemIntakeTest, AFifthEqualAnglesGoalIsRefused) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}}, {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
  const int a = point("A"), b = point("B"), c = point("C");
  // Row 0 is the triangle, so the five identical goals take rows 1..5.
  for (int goal = 0; goal < 5; ++goal) prover::apply_problem_record(row_with_slots(30, {a, b, c, a, c, b}), 0, -1);
  // Identical goals are not merged: four are registered, and the fifth is refused.
  EXPECT_EQ(construct::construct_data.conclusions_count, 4);
  for (int goal = 0; goal < 4; ++goal)
    EXPECT_EQ(construct::goal_registry.conclusion_kinds[goal], prover::kind_angle_relations) << goal;
  // The fourth goal's row marks four goals; the refused fifth writes no mark.
  const auto& marks = statement::statement_data.undo_marks;
  // Undo marks use the same +1 indexing as the condition marks. The fourth goal, at row 4, writes
  // marks[5]. The fifth, at row 5, would write marks[6].
  EXPECT_EQ(marks[5].conclusions_count, 4);
  EXPECT_EQ(marks[6].conclusions_count, 0);
  // The user is told once, for the fifth.
  const auto& asked = platform::questions_asked();
  // Exactly one question is recorded for the whole run.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "最多只能输入四个结论，此结论未被接受。");
}

}  // namespace
