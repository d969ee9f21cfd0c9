// The walks that choose which lines to meet: the joins of the points of two
// lines for a conclusion that they are parallel, and the line of the two
// older points of an open collinear-points conclusion, whose meeting point
// is kept with the ratio it cuts tied to the conclusion.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/headless.h"
#include "auxiliary/collinear_conclusion_ratio.h"
#include "auxiliary/intersections.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/terms.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "bare_figure.h"
#include "support/fact_audit.h"
#include "support/placed_points.h"
#include "support/solve_run.h"

namespace {

using test_support::placed;

std::vector<std::vector<int>> trials_of(const std::string& routine) {
  std::vector<std::vector<int>> found;
  for (const auto& row : auxiliary::trial_log)
    if (row.routine == routine) found.push_back(row.arguments);
  return found;
}

class IntersectionWalks : public test_support::BareFigureTest {
 protected:
  // The status texts announced while `run` runs.
  template <typename Run>
  static std::vector<std::string> announced_while(Run run) {
    std::vector<std::string> texts;
    platform::bind_status([&texts](int panel, const std::string& text) {
      if (panel == 1 && text.find("交于") != std::string::npos) texts.push_back(text);
    });
    run();
    platform::bind_status(nullptr);
    return texts;
  }
};

TEST_F(IntersectionWalks, TheJoinsOfTwoLinesAreMetWithTheThirdInLineOrderButNotTheThirdItself) {
  const int a = placed("A", 100, 100), b = placed("B", 300, 100);
  const int c = placed("C", 100, 300), d = placed("D", 300, 300);
  const int ab = figure::line_through(a, b), cd = figure::line_through(c, d);
  const int ac = figure::line_through(a, c);
  EXPECT_LT(auxiliary::aux_meet_line_with_joins(ab, cd, ac), 2);
  const int ad = figure::line_through(a, d), bc = figure::line_through(b, c), bd = figure::line_through(b, d);
  const std::vector<std::vector<int>> expected{{ac, ad, 0}, {ac, bc, 0}, {ac, bd, 0}};
  EXPECT_EQ(trials_of("aux_intersect_two_lines"), expected);
  // Each join shares a point with AC or runs beside it: nothing is built.
  EXPECT_EQ(figure::table_counts.points_count, 4);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

TEST_F(IntersectionWalks, ForTwoParallelLinesEachJoinTakesItsTurnWithTheJoinsOfTheOtherTwo) {
  const int a = placed("A", 100, 100), b = placed("B", 300, 100);
  const int c = placed("C", 100, 300), d = placed("D", 300, 300);
  const int ab = figure::line_through(a, b), cd = figure::line_through(c, d);
  const auto texts = announced_while([&] { EXPECT_LT(auxiliary::aux_meet_joins_of_two_lines(ab, cd), 2); });
  const int ac = figure::line_through(a, c), ad = figure::line_through(a, d);
  const int bc = figure::line_through(b, c), bd = figure::line_through(b, d);
  std::vector<std::vector<int>> expected;
  for (const int join : {ac, ad, bc, bd})
    for (const auto& order : {std::vector<int>{ab, cd, join}, {cd, join, ab}, {join, ab, cd}}) expected.push_back(order);
  EXPECT_EQ(trials_of("aux_meet_line_with_joins"), expected);
  EXPECT_EQ(trials_of("aux_meet_joins_of_two_lines"), (std::vector<std::vector<int>>{{ab, cd}}));
  // Only the diagonals cross where no point stands: once, in the square's
  // centre, tried and taken back.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("交于E"), std::string::npos) << texts[0];
  EXPECT_EQ(figure::table_counts.points_count, 4);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
}

class CollinearConclusionRatio : public test_support::BareFigureTest {
 protected:
  // A, B and M said to lie on one line, M the newest point.
  static void conclude_collinear(int a, int b, int m) {
    auto& goals = facts::goal_registry;
    figure::table_counts.conclusions_count = 1;
    goals.conclusion_kinds[0] = facts::kind_collinear_points;
    goals.conclusion_collinear_points[0][facts::goal_normal_layer].fact_points = {a, b, m};
    goals.conclusion_status[0][0] = 0;
  }
  // Puts the points into the line in their order along it.
  static void put_on(int line, std::initializer_list<int> points) {
    for (const int p : points) {
      int position = 0;
      figure::insert_point_on_line(p, line, position, 0);
      if (figure::point_at(p).lines_through.position_of(line) == 0) figure::point_at(p).lines_through.append(line);
    }
    figure::register_point_pairs_of_line(line);
  }
  static int tied_expression() {
    for (int r = 1; r <= figure::table_counts.equations_count; ++r)
      if (facts::equations_table::kind.tail(r).conclusion_number == 1) return r;
    return 0;
  }
};

TEST_F(CollinearConclusionRatio, TheMeetingPointOnTheLineOfOlderPointsIsKeptAndItsRatioTiedToTheConclusion) {
  // M lies between P and Q on a line whose drawn ends R and S are newer
  // than both; AB meets that line at (350, 300), away from M.
  const int p = placed("P", 150, 300), q = placed("Q", 300, 300);
  const int a = placed("A", 150, 100), b = placed("B", 250, 200);
  const int r = placed("R", 60, 300), s = placed("S", 450, 300);
  const int m = placed("M", 200, 300);
  const int line = figure::line_through(r, s);
  put_on(line, {p, m, q});
  // Lines through M that do not qualify: two points only, and three whose
  // other points are newer than the conclusion's.
  const int t = placed("T", 200, 50);
  figure::line_through(m, t);
  const int u = placed("U", 400, 380), v = placed("V", 120, 240);
  put_on(figure::line_through(u, v), {m});
  conclude_collinear(a, b, m);

  facts::reason_head_rec premises;
  premises.premise_count = 2;
  EXPECT_LT(auxiliary::aux_collinear_conclusion_ratio(premises), 2);
  EXPECT_EQ(premises.premise_count, 0);
  const int ab = figure::line_through(a, b);
  EXPECT_EQ(trials_of("aux_intersect_two_lines"), (std::vector<std::vector<int>>{{ab, line, 1}}));
  // Kept, not reached: the level stays with the point and its sentence.
  EXPECT_EQ(facts::aid_state.aid_level, 1);
  const int x = figure::table_counts.points_count;
  ASSERT_EQ(x, 11);
  EXPECT_EQ(figure::point_at(x).name, "C");
  EXPECT_EQ(figure::place_of(x), (figure::place{350, 300}));
  const int n = figure::table_counts.auxiliary_elements_count;
  ASSERT_EQ(n, 1);
  EXPECT_EQ(facts::auxiliary_element_data.auxiliary_element_texts[n].text, "设直线AB与直线RS交于C");

  // PM/MQ − PC/CQ is the expression the conclusion is led towards.
  const int e = tied_expression();
  ASSERT_GT(e, 0);
  const auto expression = facts::equations_table::live(e);
  EXPECT_TRUE(expression.constant.empty());
  std::vector<std::array<std::array<int, 2>, 2>> ratios;
  for (int i = 0; i < 4; ++i) {
    const int term = expression.term_numbers[i];
    if (term == 0) continue;
    EXPECT_EQ(facts::term_at(term).operator_char, facts::term_quotient);
    // Each segment by its ends in order of number.
    auto f1 = facts::term_at(term).factor1, f2 = facts::term_at(term).factor2;
    std::sort(f1.begin(), f1.end());
    std::sort(f2.begin(), f2.end());
    ratios.push_back({f1, f2});
  }
  const std::array<std::array<int, 2>, 2> pm_mq{{{p, m}, {q, m}}}, px_xq{{{p, x}, {q, x}}};
  EXPECT_EQ(ratios.size(), 2u);
  EXPECT_NE(std::find(ratios.begin(), ratios.end(), pm_mq), ratios.end());
  EXPECT_NE(std::find(ratios.begin(), ratios.end(), px_xq), ratios.end());

  // A value found for the expression does not make the three points
  // collinear: the conclusion stays open.
  facts::reason_rec from_expression;
  facts::add_premise(facts::kind_equations, e, 0, 0, from_expression.head);
  facts::add_equation({{0, 0, 0, 0}, {"1/2", "0", "0", "0"}, ""}, from_expression, facts::budget_store_only);
  EXPECT_EQ(facts::equations_table::live(e).constant, "1/2");
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], 0);
}

class IntersectionWalksSolved : public test_support::HeadlessRunTest {
 protected:
  void TearDown() override {
    facts::state.pause_request = facts::pause_none;
    HeadlessRunTest::TearDown();
  }
};

TEST_F(IntersectionWalksSolved, AParallelConclusionLeftOpenHasTheJoinsOfItsLinesMet) {
  // M and N the midpoints of AB and AC; MN ∥ BC asked without the midline
  // theorem.
  ASSERT_TRUE(app::state_problem({{5, U"ABM"}, {5, U"ACN"}, {27, U"MNBC"}},
                                 {{"A", 200, 80}, {"B", 100, 300}, {"C", 360, 320}}));
  resources::rule(resources::rule_triangle_midline).selected = 0;
  app::solve_stated_problem();
  const int m = point_named("M"), n = point_named("N"), b = point_named("B"), c = point_named("C");
  const int mn = figure::line_through(m, n), bc = figure::line_through(b, c);
  const auto lines = facts::goal_registry.conclusion_parallel_lines[0][facts::goal_normal_layer].lines;
  EXPECT_EQ(trials_of("aux_meet_joins_of_two_lines"), (std::vector<std::vector<int>>{{lines[0], lines[1]}}));
  EXPECT_EQ((std::array{std::min(mn, bc), std::max(mn, bc)}), lines);
  // The first join, MB, is the line AB; the meetings start with it.
  const auto walks = trials_of("aux_meet_line_with_joins");
  ASSERT_GE(walks.size(), 3u);
  const int mb = figure::line_through(m, b);
  EXPECT_EQ(walks[0], (std::vector<int>{lines[0], lines[1], mb}));
  EXPECT_EQ(walks[1], (std::vector<int>{lines[1], mb, lines[0]}));
  EXPECT_EQ(walks[2], (std::vector<int>{mb, lines[0], lines[1]}));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// P, Q, A, B free, M on the line PQ; A, B and M said to be collinear.
const std::vector<app::typed_row> collinear_rows{{0, U"PQAB"}, {1, U"PQM"}, {24, U"ABM"}};

TEST_F(IntersectionWalksSolved, WhereTheNewestPointIsOffTheLineTheMeetingPointIsBuiltAndKept) {
  ASSERT_TRUE(app::state_problem(collinear_rows, {{"P", 100, 300}, {"Q", 400, 300}, {"A", 150, 100},
                                                  {"B", 250, 200}, {"M", 300, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_LT(solved.result, 2);
  EXPECT_EQ(solved.conclusion_status[0], 0);
  const int ab = figure::line_through(point_named("A"), point_named("B"));
  const int pq = figure::line_through(point_named("P"), point_named("Q"));
  const auto tried = trials_of("aux_intersect_two_lines");
  ASSERT_FALSE(tried.empty());
  EXPECT_EQ(tried[0], (std::vector<int>{ab, pq, 1}));
  EXPECT_EQ(trials_of("aux_collinear_conclusion_ratio").size(), 1u);
  const int x = point_named("C");
  ASSERT_GT(x, 0);
  EXPECT_EQ(figure::place_of(x), (figure::place{350, 300}));
  EXPECT_EQ(facts::auxiliary_element_data.auxiliary_element_texts[1].text, "设直线AB与直线PQ交于C");
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(IntersectionWalksSolved, WhereTheNewestPointIsOnTheLineTheMeetingPointWouldStandOnItAndIsNotBuilt) {
  ASSERT_TRUE(app::state_problem(collinear_rows, {{"P", 100, 300}, {"Q", 400, 300}, {"A", 150, 100},
                                                  {"B", 250, 200}, {"M", 350, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_LT(solved.result, 2);
  const int ab = figure::line_through(point_named("A"), point_named("B"));
  const int pq = figure::line_through(point_named("P"), point_named("Q"));
  EXPECT_EQ(trials_of("aux_intersect_two_lines"), (std::vector<std::vector<int>>{{ab, pq, 1}}));
  EXPECT_EQ(trials_of("aux_collinear_conclusion_ratio").size(), 1u);
  EXPECT_EQ(figure::table_counts.points_count, 5);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
