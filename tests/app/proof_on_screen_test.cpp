// The proof under the statement: traced from the goal's proving fact
// through the stored reasons, written one row per fact with the rows it
// rests on, shown whole or one row per Enter, and the screens that end a
// run.
#include "problem_window_fixture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>

#include "app/filed_facts.h"
#include "app/prover_run_ui.h"
#include "app/solve_driver.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/collinear_points.h"
#include "figure/angles.h"
#include "figure/lines.h"
#include "prover/fact_text.h"
#include "prover/proof_trace.h"
#include "resources/theorem_selection.h"

namespace app_test {
namespace {

using namespace statement;
using app::testing::reason;
// Two kinds that no store fills and no sentence words stand for the facts
// of these proofs.
constexpr int given = facts::kind_kind47_facts;
constexpr int derived = facts::kind_kind86_facts;
using given_kind = app::testing::filed_kind<given>;
using derived_kind = app::testing::filed_kind<derived>;

class ProofOnScreenTest : public ProblemWindowTest {
 protected:
  // The base fixture is set up first.
  void SetUp() override {
    ProblemWindowTest::SetUp();
    // proof_steps is cleared here because tests check its size after a trace.
    prover::proof_steps.clear();
  }
  // A fact of the problem in row `row`.
  static int given_fact(int row) {
    // A given fact has no premises. Its step number −(row + 1) marks it as statement row `row`;
    // for example, row 1 becomes −2 and is cited as 2.
    const int r = given_kind::file(reason({}, resources::rule_none));
    given_kind::records[r].tail.step_number = -(row + 1);
    return r;
  }
  // The default rule gives every derived row a theorem, even in tests that never name one.
  static int derived_fact(std::vector<facts::premise_rec> premises, int depth,
                          int rule = resources::rule_circle_circumference) {
    const int r = derived_kind::file(reason(std::move(premises), rule));
    // The depth is set on the head reason after filing.
    derived_kind::records[r].head.depth = depth;
    return r;
  }
  // The statement is `rows` given rows; the proof follows them.
  static void statement_of(int rows) {
    // Both counts are set to `rows`, so the proof rows start at index `rows`.
    for (int row = 0; row < rows; ++row) {
      display_row(row).text = "AB∥CD.";
      display_row(row).row_kind = row_condition;
    }
    figure::table_counts.problem_rows_count = rows;
    figure::table_counts.statement_rows_count = rows;
  }
  static void prove(int kind, int fact) {
    // `conclusion` is passed to the trace as a variable starting at 1.
    int conclusion = 1;
    prover::trace_proof_steps(kind, fact, conclusion);
    prover::order_proof_steps();
    // -1 is the return the tests expect when a proof is shown.
    ASSERT_EQ(prover::show_proof(true, false, prover::show_now), -1);
  }
  static std::vector<display_row_rec> proof_rows() {
    std::vector<display_row_rec> rows;
    // Rows from the statement count up to the problem count are the proof rows.
    for (int row = figure::table_counts.statement_rows_count; row < figure::table_counts.problem_rows_count; ++row)
      rows.push_back(display_row(row));
    return rows;
  }
  static int row_of(int kind, int fact) {
    for (int row = figure::table_counts.statement_rows_count; row < figure::table_counts.problem_rows_count; ++row)
      if (display_row(row).fact_kind == kind && display_row(row).fact_index == fact) return row;
    // -1 means no row was written for the fact.
    return -1;
  }
  static std::string citation(int row) {
    // A proof row ends its sentence with '{' and then its citation, so the citation is whatever
    // follows the first brace. A row with no brace has an empty citation.
    const std::string& t = display_row(row).text;
    const auto brace = t.find('{');
    return brace == std::string::npos ? std::string() : t.substr(brace + 1);
  }
  // Every number a proof row cites is a row above it (a statement row or an
  // earlier proof row): the proof is written in an order a reader can follow.
  static void expect_dag() {
    for (int row = figure::table_counts.statement_rows_count; row < figure::table_counts.problem_rows_count; ++row) {
      const std::string cited = citation(row);
      // Digit runs are read one at a time: "(2 、1)" gives 2 and then 1.
      for (std::size_t i = 0; i < cited.size();) {
        if (!std::isdigit(static_cast<unsigned char>(cited[i]))) {
          ++i;
          continue;
        }
        std::size_t end = i;
        while (end < cited.size() && std::isdigit(static_cast<unsigned char>(cited[end]))) ++end;
        // Cited numbers count from 1 while `row` counts from 0, so a cited n ≤ row means index n −
        // 1 is above the row that cites it.
        EXPECT_LE(std::stoi(cited.substr(i, end - i)), row) << "row " << row << " cites " << cited;
        i = end;
      }
    }
  }
  static int count_colour(int x0, int y0, int x1, int y1, int colour_number) {
    // Counts pixels of one palette colour in the half-open rectangle x0..x1 by y0..y1.
    const platform::canvas& c = problem_picture();
    const platform::colour wanted = platform::palette_colour(colour_number);
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (platform::pixel(c, x, y) == wanted) ++n;
    return n;
  }

  app::testing::kind_declared<given> givens;
  app::testing::kind_declared<derived> deriveds;
};

TEST_F(ProofOnScreenTest, AFactUsedTwiceIsWrittenOnceAboveBoth) {
  statement_of(1);
  const int x = given_fact(0);
  // f rests on statement row 0, so its row cites "(1)".
  const int f = derived_fact({{given, x}}, 2);
  const int p = derived_fact({{derived, f}}, 3);
  // Derived unlike p, so that neither row refers to the other.
  const int q = derived_fact({{derived, f}, {given, x}}, 3);
  // g rests on p and q, which both rest on f.
  const int g = derived_fact({{derived, p}, {derived, q}}, 4, resources::rule_isosceles_base_angles);
  prove(derived, g);

  const auto rows = proof_rows();
  // f, p, q and g each get one row, even though f is reached twice.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(row_of(derived, f), 1);
  EXPECT_EQ(citation(1), "(1)");
  // p cites f's row, index 1, shown as 2.
  EXPECT_EQ(citation(row_of(derived, p)), "(2)");
  // q cites f's row and the given row 0, shown as "2 、1".
  EXPECT_EQ(citation(row_of(derived, q)), "(2 、1)");
  EXPECT_EQ(row_of(derived, g), 4);
  EXPECT_EQ(rows.back().conclusion, 1);
  EXPECT_EQ(rows.back().rule, resources::rule_isosceles_base_angles);
  EXPECT_EQ(rows.back().row_kind, row_other);
  EXPECT_EQ(resources::rule(resources::rule_isosceles_base_angles).used, 1);
  // circle_circumference backs three rows here and is still marked 1.
  EXPECT_EQ(resources::rule(resources::rule_circle_circumference).used, 1);
  expect_dag();
}

TEST_F(ProofOnScreenTest, AGivenGoalIsItsOwnRowAndGivenPremisesHaveNone) {
  statement_of(2);
  // The goal is itself the given fact of row 1 (step −2).
  const int x = given_fact(1);
  prove(given, x);
  ASSERT_EQ(proof_rows().size(), 1u);
  // The only row is at index 2, just below the two statement rows.
  EXPECT_EQ(citation(2), "（已知）");
  EXPECT_EQ(proof_rows()[0].conclusion, 1);
}

TEST_F(ProofOnScreenTest, ARepeatedDeepDerivationCitesTheEarlierRow) {
  statement_of(2);
  // a1 and a2 stand on separate chains, b1 and b2.
  const int x1 = given_fact(0), x2 = given_fact(1);
  const int b1 = derived_fact({{given, x1}}, 2);
  const int b2 = derived_fact({{given, x2}}, 2);
  const int a1 = derived_fact({{derived, b1}}, 3);
  const int a2 = derived_fact({{derived, b2}}, 3);
  const int g = derived_fact({{derived, a1}, {derived, a2}}, 4);
  prove(derived, g);

  // One of a1 and a2 is written only as a repeat, and b2 below it gets no row. That leaves b1, the
  // two a's and g as the four rows.
  EXPECT_EQ(row_of(derived, b2), -1) << "only the repeat used it";
  ASSERT_EQ(proof_rows().size(), 4u);
  const int first = std::min(row_of(derived, a1), row_of(derived, a2));
  const int later = std::max(row_of(derived, a1), row_of(derived, a2));
  // The repeat names the other's index plus one.
  EXPECT_EQ(citation(later), "（同" + std::to_string(first + 1) + ")");
  expect_dag();
}

TEST_F(ProofOnScreenTest, ATraceThroughACycleEnds) {
  statement_of(1);
  const int f = derived_fact({}, 2);
  const int g = derived_fact({{derived, f}}, 3);
  // f's head is rewritten to cite g, so f and g now rest on each other.
  derived_kind::records[f].head = reason({{derived, g}}, resources::rule_circle_circumference);
  prove(derived, g);
  // Each fact is written once, and the trace stops instead of circling.
  EXPECT_EQ(proof_rows().size(), 2u);
  EXPECT_EQ(prover::proof_steps.size(), 2u);
}

TEST_F(ProofOnScreenTest, AuxiliaryConstructionsAreWrittenFirst) {
  app::testing::kind_declared<facts::kind_auxiliary_elements> auxiliaries;
  using auxiliary_kind = app::testing::filed_kind<facts::kind_auxiliary_elements>;
  statement_of(1);
  // An auxiliary record with no premises.
  const int point = auxiliary_kind::file(reason({}, resources::rule_none));
  const int f = derived_fact({{facts::kind_auxiliary_elements, point}}, 2);
  const int g = derived_fact({{derived, f}, {given, given_fact(0)}}, 3);
  prove(derived, g);
  ASSERT_EQ(proof_rows().size(), 3u);
  // The auxiliary row comes first, at index 1, before the derived facts.
  EXPECT_EQ(display_row(1).fact_kind, facts::kind_auxiliary_elements);
  // f cites the auxiliary row: index 1, shown as 2.
  EXPECT_EQ(citation(row_of(derived, f)), "(2)");
  expect_dag();
}

TEST_F(ProofOnScreenTest, AMultipleChoiceProofNumbersItsRowsAfterTheChoices) {
  statement_of(5);
  solving.choice_problem = 1;
  figure::table_counts.conclusions_count = 3;
  const int f = derived_fact({{given, given_fact(0)}}, 2);
  prove(derived, f);
  // f is the only proof row, and its step number comes out as 5 − 3 + 2 = 4.
  EXPECT_EQ(derived_kind::records[f].tail.step_number, 5 - 3 + 2);
}

TEST_F(ProofOnScreenTest, Citations) {
  statement_of(2);
  // Files a given fact with any step number and returns it as a premise of the given kind.
  const auto fact_at = [](int step) {
    const int r = given_kind::file(reason({}, resources::rule_none));
    given_kind::records[r].tail.step_number = step;
    return facts::premise_rec{given, r};
  };
  struct citation_case {
    std::vector<int> steps;
    int input_mode;
    std::string text;
  };
  // The cases check that a repeated step (5, 5) is cited once, that no premises give the
  // given-fact text, and that a zero step gives the auxiliary text. A negative step −n is cited as
  // n; in information-base mode with other steps alongside, the text gains a prefix before n.
  const citation_case cases[] = {
      {{3, 5, 5}, mode_solving, "(3 、5 )"},
      {{3, 5, 7}, mode_solving, "(3 、5 、7)"},
      {{}, mode_solving, "（已知）"},
      {{3, 0}, mode_solving, "（辅助量、点、线）"},
      {{-2, 5}, mode_information_base, "(已知条件2 、5)"},
      {{-2, 5}, mode_solving, "(2 、5)"},
      {{-2}, mode_information_base, "(2)"},
  };
  for (const auto& t : cases) {
    std::vector<facts::premise_rec> premises;
    for (int s : t.steps) premises.push_back(fact_at(s));
    entry.input_mode = t.input_mode;
    // Every case uses rule_substitution, so only the premises and the input mode differ.
    EXPECT_EQ(prover::citation_text(reason(premises, resources::rule_substitution)), t.text) << t.text;
  }

  // A repeat names the row of the step it repeats.
  const int repeated = derived_fact({}, 3);
  // The fact being repeated is given step 7.
  derived_kind::records[repeated].tail.step_number = 7;
  prover::proof_step_rec step;
  step.kind = derived;
  step.fact_number = repeated;
  prover::proof_steps.push_back(step);
  prover::fact_text_target target;
  target.write_row = true;
  target.plain = false;
  // repeat_of 1 refers to the single step pushed above, so the written text cites that step's
  // number (7) instead of the new fact's own premises.
  target.repeat_of = 1;
  prover::fact_text(derived, derived_fact({fact_at(3)}, 3), 0, target);
  // The text goes to index 2, the next row after the two statement rows.
  EXPECT_EQ(display_row(2).text, "{（同7)");
}

TEST_F(ProofOnScreenTest, ARowEndsItsSentenceWithABraceUnlessPlain) {
  statement_of(3);
  const int a = figure::append_point(), b = figure::append_point(), c = figure::append_point();
  figure::point_at(a).name = "A";
  figure::point_at(b).name = "B";
  figure::point_at(c).name = "C";
  facts::reason_rec cited;
  cited.head = reason({{given, given_fact(resources::rule_none)}}, resources::rule_none);
  // Stored with a premise so that it cites; its premise is shown at row 4.
  const int at_four = given_kind::file(reason({}, 0));
  given_kind::records[at_four].tail.step_number = 4;
  cited.head = reason({{given, at_four}}, resources::rule_none);
  cited.head.depth = 2;
  // The collinear record is filed with `cited` as its reason, and a positive record means it was
  // stored.
  const int record = facts::add_collinear_points({a, b, c, 1}, cited, facts::budget_store_only).record;
  ASSERT_GT(record, 0);
  for (bool plain : {false, true}) {
    prover::fact_text_target target;
    target.write_row = true;
    target.plain = plain;
    // The row count is reset on each pass, so both versions are written to row 3.
    figure::table_counts.problem_rows_count = 3;
    prover::fact_text(facts::kind_collinear_points, record, 0, target);
    // Only the brace before the citation tells plain from non-plain text.
    EXPECT_EQ(display_row(3).text, plain ? "A、B、C三点共线.(4)" : "A、B、C三点共线.{(4)");
  }
}

TEST_F(ProofOnScreenTest, StepDisplayWaitsForAnEnterTypedAfterItsPrompt) {
  display_row(0).text = "△ABC是等腰三角形";
  display_row(0).row_kind = row_condition;
  display_row(1).text = "∠ABC=∠ACB";
  display_row(1).row_kind = row_to_prove;
  display_row(2).text = "∠ABC=∠ACB{(1)";
  display_row(2).row_kind = row_other;
  display_row(2).rule = resources::rule_isosceles_base_angles;
  figure::table_counts.statement_rows_count = 2;
  figure::table_counts.problem_rows_count = 3;
  // Step-by-step display, with the row at index 2 as the one proof row.
  solving.step_by_step_display = 1;
  facts::state.prover_phase = 11;

  for (int enter_typed : {0, 1}) {
    entry.proof_rows_shown_count = 0;
    figure::table_counts.problem_rows_count = 3;
    platform::clear_canvas(problem_picture());
    const int beeps = platform::beeps_count();
    // Code 13 is already the last key here, yet the test with no queued key expects no row. A
    // stale Enter therefore does not end the wait; only one typed after the prompt does.
    app::problem_window.last_key_code = 13;  // left over from before
    if (enter_typed) {
      queue_look([this, beeps] {
        // The prompt is drawn in colour 12 in the band from 100 to 120, row 2's band, before any
        // row is drawn.
        EXPECT_GT(count_colour(50, 100, 300, 120, 12), 0) << "the prompt in light red";
        EXPECT_EQ(platform::beeps_count(), 0 + beeps) << "no row before Enter";
      });
      queue(key_down(13));
    }
    app::display_proof_result();
    if (!enter_typed) {
      EXPECT_GT(count_colour(50, 100, 300, 120, 12), 0);
      EXPECT_EQ(platform::beeps_count(), beeps);
      EXPECT_EQ(figure::table_counts.problem_rows_count, 3) << "no row and no end after the wait ended";
    } else {
      // Enter brings one beep, removes the prompt, draws the row in the same band and writes
      // "(证毕)" as a fourth row.
      EXPECT_EQ(platform::beeps_count(), beeps + 1);
      EXPECT_EQ(count_colour(50, 100, 300, 120, 12), 0) << "the prompt taken off";
      EXPECT_TRUE(band_has_ink(100, 120)) << "the row drawn";
      EXPECT_EQ(display_row(3).text, "(证毕)");
      EXPECT_EQ(figure::table_counts.problem_rows_count, 4);
    }
  }

  // A quit during the wait ends the display.
  entry.proof_rows_shown_count = 0;
  figure::table_counts.problem_rows_count = 3;
  platform::clear_canvas(problem_picture());
  // A quit requested before the display leaves the row count at 3, and row 3's band (120 to 140)
  // stays blank.
  platform::request_quit();
  app::display_proof_result();
  EXPECT_EQ(figure::table_counts.problem_rows_count, 3);
  EXPECT_FALSE(band_has_ink(120, 140));
}

TEST_F(ProofOnScreenTest, AConditionNotNeededIsNotedUnderTheProof) {
  statement_of(2);
  display_row(2).text = "AB∥EF{(1)";
  display_row(2).row_kind = row_other;
  figure::table_counts.problem_rows_count = 3;
  facts::state.diagnosis = facts::diagnosis_redundant_condition;
  // Condition number −2 refers to the second condition.
  facts::state.redundant_condition_number = -2;
  app::display_proof_result();
  EXPECT_EQ(display_row(3).text, "(证毕)");
  // The note sits one row below "(证毕)": 3 * 20 + 80 = 140.
  const int y = 3 * 20 + 80;
  EXPECT_GT(count_colour(20, y, 400, y + 20, 12), 0);
  // The note starts at x 20, so the first 20 pixels carry no red.
  EXPECT_EQ(count_colour(0, y, 20, y + 20, 12), 0);
}

TEST_F(ProofOnScreenTest, AConditionTheProofDidNotUseIsFound) {
  statement_of(3);
  statement_data.first_conclusion_row = 2;
  figure::table_counts.conclusions_count = 1;
  const int used = given_fact(0);
  // The second given, statement row 1, is filed but cited by nothing.
  given_fact(1);
  const int f = derived_fact({{given, used}}, 2);
  const int g = derived_fact({{derived, f}}, 3);
  facts::goal_registry.conclusion_kinds[0] = derived;
  facts::goal_registry.conclusion_status[0][0] = g;
  solving.solve_state = 2;
  // Showing the proof also compares the conditions cited against those given. It finds that
  // condition 2 (row 1) was not used.
  app::show_solved_proof();
  EXPECT_EQ(facts::state.diagnosis, facts::diagnosis_redundant_condition);
  EXPECT_EQ(facts::state.redundant_condition_number, 2);
  // f, g and "(证毕)" take rows 3 to 5, and the note comes one row lower: (3 + 2) * 20 + 80 = 180.
  const int y = (3 + 2) * 20 + 80;
  EXPECT_GT(count_colour(20, y, 400, y + 20, 12), 0) << "问题的条件不是必要的(条件2多余)!";
}

TEST_F(ProofOnScreenTest, AResumedRunShowsItsShorterProofOnce) {
  statement_of(1);
  figure::table_counts.conclusions_count = 1;
  statement_data.first_conclusion_row = 0;
  const int x = given_fact(0);
  const int q = derived_fact({{given, x}}, 2);
  const int p = derived_fact({{derived, q}}, 3);
  const int long_goal = derived_fact({{derived, p}}, 4);
  facts::goal_registry.conclusion_kinds[0] = derived;
  facts::goal_registry.conclusion_status[0][0] = long_goal;
  solving.solve_state = 2;
  app::show_solved_proof();
  // One statement row, then the three facts q, p and long_goal, then "(证毕)".
  ASSERT_EQ(figure::table_counts.problem_rows_count, 1 + 3 + 1);
  EXPECT_EQ(solving.solve_state, solve_proof_shown);

  // The resumed run found the goal from q directly.
  const int short_goal = derived_fact({{derived, q}}, 3);
  facts::goal_registry.conclusion_status[0][0] = short_goal;
  solving.solve_state = solve_resumed_found;
  // -1 here means the new trace is shorter and gets shown.
  EXPECT_EQ(app::trace_and_show_proof(), -1);
  app::show_solved_proof();
  const auto rows = proof_rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].fact_index, q);
  EXPECT_EQ(rows[1].fact_index, short_goal);
  EXPECT_EQ(rows[2].text, "(证毕)");
  // The longer proof's rows are gone: only q, short_goal and "(证毕)" follow the statement.
  EXPECT_EQ(figure::table_counts.problem_rows_count, figure::table_counts.statement_rows_count + 3);
  expect_dag();

  // A proof as long as the one shown is not written.
  EXPECT_EQ(app::trace_and_show_proof(), 0);
}

TEST_F(ProofOnScreenTest, ASolvedProblemShowsItsProof) {
  // A (200,100), B (100,300), C (300,300); "AB＝AC" given, "∠ABC=∠ACB" to prove.
  const int a = figure::append_point(), b = figure::append_point(), c = figure::append_point();
  const std::pair<int, int> places[] = {{200, 100}, {100, 300}, {300, 300}};
  const char* names[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    auto& pt = figure::point_at(a + i);
    pt.name = names[i];
    pt.x = places[i].first;
    pt.y = places[i].second;
  }
  // Each line is linked both ways: the line lists its points, and each point lists the line. Its
  // ends are its first and last points.
  const auto line = [](std::initializer_list<int> points) {
    const int l = figure::append_line_record();
    auto& rec = figure::line_at(l);
    for (int p : points) {
      rec.points_on.append(p);
      figure::point_at(p).lines_through.append(l);
    }
    rec.end1 = rec.points_on.first();
    rec.end2 = rec.points_on.last();
    rec.line_kind = figure::line_kind_on;
    rec.own_index = l;
  };
  line({b, a});
  line({c, a});
  line({b, c});
  const auto angle = [](int p, int q, int s) {
    std::string ignored;
    // The absolute value of angle_number is the angle the relation stores.
    return std::abs(figure::angle_number(p, q, s, ignored, 0));
  };
  statement_of(2);
  display_row(1).row_kind = row_to_prove;
  statement_data.first_conclusion_row = 1;
  figure::table_counts.conclusions_count = 1;
  // The three facts reported give the count in the final status text.
  figure::table_counts.reported_facts_count = 3;

  const int sides = given_fact(0);
  auto& relations = facts::angle_relations_traits::records();
  // The relation goes in record 1, which is the record conclusion_status names below.
  relations.resize(2);
  figure::table_counts.angle_relations_count = 1;
  auto& r = relations[1].layers[0];
  r.angle1 = angle(a, b, c);
  r.angle2 = angle(a, c, b);
  r.coefficients = {"1", "-1", "0"};
  r.value = "0";
  r.head = reason({{given, sides}}, resources::rule_isosceles_base_angles);
  r.head.depth = 2;
  facts::goal_registry.conclusion_angle_relations[0][0] = r;
  facts::goal_registry.conclusion_kinds[0] = facts::kind_angle_relations;
  facts::goal_registry.conclusion_status[0][0] = 1;
  solving.solve_state = 2;
  // The run is set in phase 9, and after showing the proof it ends in phase_finished.
  facts::state.prover_phase = 9;

  // The run's interface is started, the solution header printed and the proof shown, in that
  // order.
  app::prover_start_ui();
  app::print_solution_header();
  app::show_solved_proof();

  const auto rows = proof_rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].fact_kind, facts::kind_angle_relations);
  EXPECT_EQ(rows[0].rule, resources::rule_isosceles_base_angles);
  EXPECT_EQ(rows[0].conclusion, 1);
  // The row painter rewrites the markup between sentence and citation.
  EXPECT_TRUE(rows[0].text.starts_with("∠CBA=∠ACB")) << rows[0].text;
  EXPECT_TRUE(rows[0].text.ends_with("(1)")) << rows[0].text;
  EXPECT_EQ(rows[1].text, "(证毕)");
  expect_dag();
  // Black ink in the band from 80 to 100 near the left edge is the header.
  EXPECT_GT(count_colour(0, 80, 60, 100, 0), 0) << "证明: in black";
  EXPECT_EQ(resources::rule(resources::rule_isosceles_base_angles).used, 1);
  EXPECT_NE(facts::state.diagnosis, facts::diagnosis_redundant_condition) << "the one condition was used";
  EXPECT_EQ(platform::status_text(1), "推理完成，共推出3条信息。");
  EXPECT_EQ(solving.solve_state, solve_proof_shown);
  EXPECT_EQ(statement_data.proof_display_mode, 5);
  EXPECT_EQ(entry.input_mode, mode_information_base);
  EXPECT_EQ(facts::state.prover_phase, facts::phase_finished);
  EXPECT_FALSE(platform::is_visible("postpone"));
  EXPECT_FALSE(platform::is_visible("stop"));
  EXPECT_TRUE(platform::is_enabled("examp"));
  // After a solved run only "examp" is re-enabled; the other three menus stay off.
  for (const char* menu : {"edit", "Draw", "mea_and_cal"}) EXPECT_FALSE(platform::is_enabled(menu)) << menu;

  // The row's "(1)" box names its theorem.
  ASSERT_FALSE(entry.proof_rule_marks.empty());
  // The last box recorded belongs to the proof row.
  const rule_mark_rec box = entry.proof_rule_marks.back();
  EXPECT_EQ(box.rule, resources::rule_isosceles_base_angles);
  send(click(1, box.left + 1, (box.top + box.bottom) / 2));
  EXPECT_EQ(platform::status_text(1), resources::rule(resources::rule_isosceles_base_angles).statement);
}

TEST_F(ProofOnScreenTest, ARunWithoutAProofShowsTheDiagnosis) {
  statement_of(2);
  figure::table_counts.reported_facts_count = 1;
  // Diagnosis 3 with no proof traced.
  facts::state.diagnosis = 3;
  facts::state.prover_phase = 9;
  app::prover_start_ui();
  for (const char* key : {"postpone", "stop", "run"}) platform::set_visible(key, true);
  // After a diagnosis all four menus return and all three run buttons are hidden, unlike a solved
  // run.
  app::show_diagnosis();
  // The diagnosis is red text in row 1's band (100 to 120) that begins at x 20.
  EXPECT_GT(count_colour(20, 100, 400, 120, 12), 0);
  EXPECT_EQ(count_colour(0, 100, 20, 120, 12), 0);
  for (const char* menu : {"edit", "Draw", "examp", "mea_and_cal"}) EXPECT_TRUE(platform::is_enabled(menu)) << menu;
  for (const char* key : {"postpone", "stop", "run"}) EXPECT_FALSE(platform::is_visible(key)) << key;
  EXPECT_EQ(platform::status_text(1), "推理过程结束；共推出 1条信息.");
  EXPECT_EQ(facts::state.prover_phase, facts::phase_finished);
}

TEST_F(ProofOnScreenTest, TheEndOfARunSwitchesTheWindow) {
  for (const char* key : {"postpone", "stop", "run"}) platform::set_visible(key, true);
  app::prover_start_ui();
  // Starting a run disables all four menus.
  for (const char* menu : {"edit", "Draw", "examp", "mea_and_cal"}) EXPECT_FALSE(platform::is_enabled(menu)) << menu;
  // Ending the run's interface enables only "examp", hides "postpone" and "stop", and leaves "run"
  // shown.
  app::prover_end_ui();
  EXPECT_TRUE(platform::is_enabled("examp"));
  for (const char* menu : {"edit", "Draw", "mea_and_cal"}) EXPECT_FALSE(platform::is_enabled(menu)) << menu;
  EXPECT_FALSE(platform::is_visible("postpone"));
  EXPECT_FALSE(platform::is_visible("stop"));
  EXPECT_TRUE(platform::is_visible("run"));
  platform::set_status(1, "before");
  statement::stored_settings.guardian_password_on = 1;
  app::store_guardian_password("abcde");
  app::guardian_lock.guardian_password = statement::guardian_password_in_force;
  // The report hides "run". With the lock set it leaves the status text as it was.
  app::prover_end_report();
  EXPECT_FALSE(platform::is_visible("run"));
  EXPECT_EQ(platform::status_text(1), "before") << "the lock keeps the count hidden";
}

TEST_F(ProofOnScreenTest, TheVerdictOnATypedStepIsPrintedUnderItsRow) {
  platform::canvas& picture = problem_picture();
  // Row 3's band starts at 3 * 20 + 80 = 140.
  const int row = 3, y = row * 20 + 80;
  // The red pixels of the band the verdict takes.
  const auto red_band = [&picture, y] {
    std::vector<bool> red;
    for (int py = y; py < y + 20; ++py)
      for (int px = 0; px < 400; ++px) red.push_back(platform::pixel(picture, px, py) == platform::palette_colour(12));
    return red;
  };
  const struct {
    int verdict;
    std::string text;
  } verdicts[] = {
      {0, "不能推出此结论！"}, {1, "已知条件,请继续！"}, {2, "结论正确,请继续！"}, {3, "推论重复！"}, {4, "证毕"},
  };
  // For each verdict, the expected red pixels come from printing its text directly at x 40 in
  // colour 12 and the row font size. The painter must then match them pixel for pixel.
  for (const auto& v : verdicts) {
    platform::clear_canvas(picture);
    platform::set_fore_colour(picture, platform::palette_colour(12));
    platform::set_font_size(picture, row_font_size);
    platform::set_position(picture, 40, y);
    platform::print_text(picture, v.text);
    const std::vector<bool> expected = red_band();
    ASSERT_GT(std::count(expected.begin(), expected.end(), true), 0);

    platform::clear_canvas(picture);
    solving.step_verdict = v.verdict;
    app::show_step_verdict(row, app::verdict_shown);
    EXPECT_EQ(red_band(), expected) << v.text;
    // Showing a verdict puts the pen back to black.
    EXPECT_EQ(platform::fore_colour(picture), platform::palette_colour(0)) << "black afterwards";
    app::show_step_verdict(row, app::verdict_erased);
    // Erasing the verdict repaints it in white, so no red is left.
    EXPECT_EQ(count_colour(0, y, 400, y + 20, 12), 0) << "erased in white";
  }

  platform::clear_canvas(picture);
  // Verdict 5 draws nothing in the band.
  solving.step_verdict = 5;
  app::show_step_verdict(row, app::verdict_shown);
  EXPECT_FALSE(band_has_ink(y, y + 20)) << "no verdict 5";
}

}  // namespace
}  // namespace app_test
