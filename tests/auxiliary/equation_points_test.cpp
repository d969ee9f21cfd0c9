// Points suggested by an equation of three terms: the cut-off point of
// plain segments and the point that makes two triangles of a product
// equation similar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auxiliary/equation_points.h"
#include "auxiliary/snapshot_stack.h"
#include "auxiliary/trial_log.h"
#include "auxiliary/bare_figure.h"
#include "auxiliary/trial_stop.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "support/fact_audit.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

class EquationPoints : public test_support::BareFigureTest {
 protected:
  static int term(int a, int b, int c = 0, int d = 0) {
    char op = c == 0 ? facts::term_single : facts::term_product;
    std::string factor;
    int t = 0;
    facts::add_equation_of_terms(a, b, c, d, op, {}, 0, 0, "1", "1", factor, t);
    return t;
  }
  // The equation as written, filed without its normal form so that its
  // slots stay in the order given.
  static int equation(const std::array<int, 4>& terms, const std::array<std::string, 4>& k) {
    const int q = ++figure::table_counts.equations_count;
    if (int(facts::equations.size()) <= q) facts::equations.resize(q + 1);
    auto& live = facts::equations_table::live(q);
    live = {};
    live.term_numbers = terms;
    live.coefficients = k;
    live.constant = "0";
    return q;
  }
  static int angle(int p, int v, int q) {
    std::string text;
    return std::abs(figure::angle_number(p, v, q, text, 0));
  }
  static const facts::auxiliary_element_text_rec& text_of(int element) {
    return facts::auxiliary_element_data.auxiliary_element_texts[element];
  }
};

TEST_F(EquationPoints, TheShorterSegmentIsCutOffTheLongerFromTheirCommonEnd) {
  for (const char* minus : {"-1", "@1"}) {
    SCOPED_TRACE(minus);
    SetUp();
    const int a = placed("A", 100, 300), b = placed("B", 400, 300), c = placed("C", 400, 180);
    const int d = placed("D", 508, 324);
    figure::line_through(a, b);
    const int q = equation({term(a, b), term(b, c), term(c, d), 0}, {"1", minus, minus, "0"});
    test_support::stop_at_report(1);
    ASSERT_EQ(auxiliary::aux_points_for_equation(q), 5);
    const int x = 5;
    EXPECT_EQ(figure::point_at(x).x, 280);
    EXPECT_EQ(figure::point_at(x).y, 300);
    EXPECT_EQ(text_of(1).text, "在直线BA上取一点E使得EB=BC");
    EXPECT_EQ(text_of(1).kind, facts::kind_equal_segments);
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

// AB − BC − CD = 0: after the cut-off point (built and taken back, or not
// built where a point stands), the triangle pairs on the shorter BC, the
// other part CD and the longer BA.
TEST_F(EquationPoints, AfterTheCutOffPointTheTrianglePairsOnTheThreeSegmentsAreTried) {
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "a point at the cut-off place" : "the cut-off place free");
    SetUp();
    const int a = placed("A", 100, 300), b = placed("B", 400, 300), c = placed("C", 400, 180);
    const int d = placed("D", 508, 324);
    if (taken) placed("E", 282, 302);
    figure::line_through(a, b);
    const int e = placed(taken ? "F" : "E", 150, 60);
    add_candidate_pair(rules::triangle_pair_records.candidate_list1,
                       figure::table_counts.candidate_list1_count, {c, d, e}, {c, b, e});
    const int q = equation({term(a, b), term(b, c), term(c, d), 0}, {"1", "-1", "-1", "0"});
    EXPECT_LT(auxiliary::aux_points_for_equation(q), 2);
    std::vector<std::vector<int>> tried;
    for (const auto& trial : auxiliary::trial_log)
      if (trial.routine != "aux_points_for_equation") tried.push_back(trial.arguments);
    // CD as its term keeps it.
    EXPECT_EQ(tried, (std::vector<std::vector<int>>{{c, d, c, b, b}, {b, c, d, c, b, a}}));
    EXPECT_EQ(auxiliary::trial_log.back().routine, "aux_points_for_equation");
    EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);
    EXPECT_EQ(facts::aid_state.aid_level, 0);
  }
}

TEST_F(EquationPoints, EqualAnglesBetweenTheFactorsOfTwoProductsGiveASimilarTrianglePoint) {
  // AB·CD − AE·CF − GH·GH = 0 with ∠BAE = ∠FCD.
  const int a = placed("A", 100, 100), b = placed("B", 300, 100), e = placed("E", 100, 250);
  const int c = placed("C", 250, 200), d = placed("D", 450, 200), f = placed("F", 250, 350);
  const int g = placed("G", 50, 380), h = placed("H", 182, 380);
  facts::reason_rec given;
  given.head.depth = 1;
  facts::add_angle_relation({{angle(b, a, e), angle(f, c, d), 0}, {"1", "-1", "0"}, "0"}, given,
                            facts::budget_store_only);
  const int q = equation({term(a, b, c, d), term(a, e, c, f), term(g, h, g, h), 0}, {"1", "-1", "-1", "0"});

  // One free level is not enough: the trial needs two.
  for (int level = 0; level < facts::max_aid_level - 1; ++level) auxiliary::push_aid_level();
  EXPECT_EQ(auxiliary::aux_points_for_equation(q), 0);
  EXPECT_EQ(figure::table_counts.points_count, 8);
  while (facts::aid_state.aid_level > 0) auxiliary::pop_aid_level();

  test_support::stop_at_report(1);
  ASSERT_EQ(auxiliary::aux_points_for_equation(q), 5);
  const int x = 9;
  // CX = AE · CF / AB = 150 · 150 / 200 on the ray from C through D.
  EXPECT_EQ(figure::point_at(x).x, 362);
  EXPECT_EQ(figure::point_at(x).y, 200);
  EXPECT_EQ(text_of(1).text, "在直线CD上取一点I使得IC:FC=EA:BA");
  EXPECT_EQ(text_of(1).kind, facts::kind_proportional_segments);
  EXPECT_GT(text_of(1).fact_number, 0);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
