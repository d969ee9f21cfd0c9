// Problems that ask for an area or a perimeter, or compare two areas,
// stated as a pupil types them: each conclusion files its goal on the
// triangle or quadrilateral it names, is reached at once by an area already
// given, and is solved where the given facts show the quantity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/area_tables.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "platform/platform.h"
#include "resources/theorem_selection.h"
#include "statement/templates.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"
#include "support/loaded_rows.h"

namespace {

using facts::goal_normal_layer;
using facts::goal_registry;

class AreaGoalsRun : public test_support::HeadlessRunTest {
 protected:
  // The statement starts from the default choice, which leaves the area
  // rules out; the problem selects them.
  static bool selected(int r) { return resources::rule_selected(r); }
};

// A convex quadrilateral ABCD.
const std::vector<app::point_place> places{{"A", 100, 100}, {"B", 300, 100}, {"C", 350, 300}, {"D", 80, 280}};

// The figure drawn before the conclusion: triangles ABC and ABD, and the
// quadrilateral ABCD.
const app::typed_row triangle_abc{-20, U"ABC"};
const app::typed_row triangle_abd{-20, U"ABD"};
const app::typed_row quadrilateral_abcd{-19, U"ABCD"};

std::vector<app::typed_row> with_figure(std::vector<app::typed_row> rows) {
  rows.insert(rows.begin(), {triangle_abc, triangle_abd, quadrilateral_abcd});
  return rows;
}

// The triangle whose vertices are the points numbered a < b < c.
int triangle_of(int a, int b, int c) {
  for (int t = 1; t <= figure::table_counts.triangles_count; ++t)
    if (facts::triangles_table::live(t).vertices == std::array<int, 3>{a, b, c}) return t;
  return 0;
}

TEST_F(AreaGoalsRun, AnAreaGoalNamesItsFigureAndTheTypedValue) {
  struct case_rec {
    app::typed_row conclusion;
    int component_kind;
    const char* value;
    bool areas_in_problem;
  };
  const std::vector<case_rec> cases{
      {{56, U"ABC"}, facts::kind_triangle, "", true},
      {{57, U"ABCD"}, facts::kind_quadrilateral, "", false},
      {{63, U"ABC6\r"}, facts::kind_triangle, "6", true},
      // Digits and value signs are kept as typed; a letter goes behind the
      // number, whichever was typed first.
      {{63, U"ABC2'3\r"}, facts::kind_triangle, "2'3", true},
      {{63, U"ABC3a\r"}, facts::kind_triangle, "3*a", true},
      {{63, U"ABCa3\r"}, facts::kind_triangle, "3*a", true},
      {{65, U"ABCD12\r"}, facts::kind_quadrilateral, "12", true},
  };
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(app::state_problem(with_figure({c.conclusion}), places));
    ASSERT_EQ(figure::table_counts.conclusions_count, 1) << c.value;
    EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_areas);
    EXPECT_EQ(goal_registry.conclusion_status[0][0], 0);
    const auto& entry = goal_registry.conclusion_areas[0][goal_normal_layer];
    EXPECT_EQ(entry.component_kind, c.component_kind) << c.value;
    const int figure =
        c.component_kind == facts::kind_triangle ? triangle_of(1, 2, 3) : facts::find_or_add_quadrilateral(1, 2, 3, 4);
    EXPECT_GT(figure, 0) << c.value;
    EXPECT_EQ(entry.component, figure) << c.value;
    EXPECT_EQ(entry.value, c.value) << c.conclusion.code;
    EXPECT_EQ(facts::state.areas_in_problem == 1, c.areas_in_problem) << c.value;
    EXPECT_TRUE(platform::is_checked("method"));
    EXPECT_TRUE(platform::is_visible("run"));
    // Stating a quadrilateral's area leaves the choice of the area
    // theorems as it was.
    EXPECT_EQ(selected(resources::rule_area_by_sine) && selected(resources::rule_heron), c.conclusion.code != 65)
        << c.value;
  }
}

TEST_F(AreaGoalsRun, APerimeterGoalNamesItsTriangle) {
  ASSERT_TRUE(app::state_problem(with_figure({{60, U"CAB"}}), places));
  ASSERT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_triangle_perimeters);
  EXPECT_GT(triangle_of(1, 2, 3), 0);
  EXPECT_EQ(goal_registry.conclusion_triangle_perimeters[0][goal_normal_layer].triangle, triangle_of(1, 2, 3));
  EXPECT_EQ(goal_registry.conclusion_status[0][0], 0);
}

TEST_F(AreaGoalsRun, TwoTrianglesComparedByAreaAreFiledInOrderWithTheirSidesDrawn) {
  struct case_rec {
    app::typed_row conclusion;
    const char* value;  // equal areas state "1"; a ratio asked states none
  };
  const std::vector<case_rec> cases{
      {{68, U"ABDABC"}, "1"},
      {{69, U"ABDABC"}, ""},
  };
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(app::state_problem({triangle_abc, triangle_abd, c.conclusion}, places));
    ASSERT_EQ(figure::table_counts.conclusions_count, 1);
    EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_area_relations);
    const auto& entry = goal_registry.conclusion_area_relations[0][goal_normal_layer];
    // The triangle of the smaller number comes first.
    const int abc = triangle_of(1, 2, 3), abd = triangle_of(1, 2, 4);
    ASSERT_GT(abc, 0);
    ASSERT_GT(abd, 0);
    EXPECT_EQ(entry.components[0], (facts::area_component_rec{facts::kind_triangle, std::min(abc, abd)}));
    EXPECT_EQ(entry.components[1], (facts::area_component_rec{facts::kind_triangle, std::max(abc, abd)}));
    EXPECT_EQ(entry.value, c.value);
    // Six sides drawn: the five segments of the two triangles.
    EXPECT_EQ(figure::table_counts.relation_lines_count, 5);
    // Only the triangle with a point beyond the first three is one more
    // figure whose area the rules look at.
    ASSERT_EQ(facts::area_components.size(), 1u);
    EXPECT_EQ(facts::area_components[0], (facts::area_component_rec{facts::kind_triangle, abd}));
    EXPECT_TRUE(selected(resources::rule_common_side) && selected(resources::rule_common_height));
  }
}

TEST_F(AreaGoalsRun, AnAreaGivenBeforeItIsAskedReachesTheGoalAtOnceUnlessItsValueDiffers) {
  struct case_rec {
    std::vector<app::typed_row> rows;
    int status;  // at filing
    int diagnosis;
  };
  const std::vector<case_rec> cases{
      {{triangle_abc, {-47, U"ABC6\r"}, {56, U"ABC"}}, 1, 0},
      {{triangle_abc, {-47, U"ABC6\r"}, {63, U"BCA6\r"}}, 1, 0},
      {{{-45, U"ABCD20\r"}, {57, U"ABCD"}}, 1, 0},
      {{{-45, U"ABCD20\r"}, {65, U"ABCD20\r"}}, 1, 0},
      // A stated area the given one contradicts is not its own proof.
      {{triangle_abc, {-47, U"ABC6\r"}, {63, U"ABC7\r"}}, 0, facts::diagnosis_wrong_conclusion},
      {{{-45, U"ABCD20\r"}, {65, U"ABCD21\r"}}, 0, facts::diagnosis_wrong_conclusion},
  };
  for (const auto& c : cases) {
    reset();
    const int code = c.rows.back().code;
    ASSERT_TRUE(app::state_problem(c.rows, places));
    ASSERT_EQ(figure::table_counts.areas_count, 1) << code;
    EXPECT_EQ(goal_registry.conclusion_status[0][0], c.status) << code;
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold()) << code;
    EXPECT_EQ(solved.diagnosis, c.diagnosis) << code;
    EXPECT_EQ(solved.conclusion_status[0], c.status) << code;
    if (c.status != 0) {
      EXPECT_EQ(solved.result, 2) << code;
    } else {
      // The finding is shown in place of a proof.
      EXPECT_TRUE(solved.proof_rows.empty()) << code;
    }
  }
}

TEST_F(AreaGoalsRun, APerimeterAskedIsSolvedFromTheThreeSides) {
  // Sides 3, 4 and 5 at 50 pixels each.
  ASSERT_TRUE(app::state_problem({triangle_abc, {-6, U"AB3\r"}, {-6, U"BC4\r"}, {-6, U"CA5\r"}, {60, U"ABC"}},
                                 {{"A", 100, 100}, {"B", 250, 100}, {"C", 250, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(solved.diagnosis, 0);
  ASSERT_EQ(figure::table_counts.triangle_perimeters_count, 1);
  EXPECT_EQ(facts::area_data.triangle_perimeters[1].layers[figure::live_layer].value, "12");
  EXPECT_NE(solved.conclusion_status[0], 0);
  const app::proof_row* row = goal_row(solved);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->fact_kind, facts::kind_triangle_perimeters);
  // The value is marked as a formula in a written row.
  EXPECT_EQ(row->text.rfind("△ABC的周长=!12~", 0), 0u) << row->text;
}

TEST_F(AreaGoalsRun, TwoGivenAreasAnswerTheComparisonOfTheirTriangles) {
  struct case_rec {
    app::typed_row conclusion;
    bool reached;
    int diagnosis;
  };
  const std::vector<case_rec> cases{
      {{69, U"ABCABD"}, true, 0},
      // Areas 6 and 3 are not equal: the conclusion is found wrong.
      {{68, U"ABCABD"}, false, facts::diagnosis_wrong_conclusion},
  };
  // ABD half as large as ABC.
  const std::vector<app::point_place> half{{"A", 100, 100}, {"B", 300, 100}, {"C", 350, 300}, {"D", 80, 200}};
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(
        app::state_problem({triangle_abc, triangle_abd, {-47, U"ABC6\r"}, {-47, U"ABD3\r"}, c.conclusion}, half));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold()) << c.conclusion.code;
    EXPECT_EQ(solved.diagnosis, c.diagnosis) << c.conclusion.code;
    EXPECT_EQ(solved.conclusion_status[0] != 0, c.reached) << c.conclusion.code;
    if (!c.reached) continue;
    EXPECT_EQ(solved.result, 2);
    const app::proof_row* row = goal_row(solved);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->fact_kind, facts::kind_area_relations);
    EXPECT_EQ(row->text.rfind("△ABC/△ABD=2", 0), 0u) << row->text;
  }
}

TEST_F(AreaGoalsRun, AnAreaAskedFollowsFromTheEqualAreasACentroidGivesAndAnAreaGiven) {
  // Equal areas carry a known area over by substitution.
  ASSERT_TRUE(app::state_problem({triangle_abc, {18, U"GABC"}, {-47, U"GAB4\r"}, {56, U"GBC"}}, places));
  EXPECT_EQ(goal_registry.conclusion_status[0][0], 0);
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(solved.diagnosis, 0);
  const app::proof_row* row = goal_row(solved);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->fact_kind, facts::kind_areas);
  EXPECT_EQ(row->text.rfind("△BCG的面积=!4~", 0), 0u) << row->text;
}

TEST_F(AreaGoalsRun, AQuadrilateralsPerimeterIsFiledAsTheEquationOfItsFourSidesTiedToTheGoal) {
  std::vector<facts::equation_layer_rec> filed;
  for (const app::typed_row& conclusion : {app::typed_row{64, U"ABCD18\r"}, app::typed_row{66, U"ABCD"}}) {
    reset();
    ASSERT_TRUE(app::state_problem(with_figure({conclusion}), places));
    ASSERT_EQ(figure::table_counts.conclusions_count, 1);
    EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_equations);
    EXPECT_EQ(goal_registry.conclusion_status[0][0], 0);
    EXPECT_EQ(facts::state.equation_add_option, 3);
    // One equation, shown nowhere until it answers the goal.
    ASSERT_EQ(figure::table_counts.equations_count, 1) << conclusion.code;
    EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
    EXPECT_EQ(facts::equations_table::kind.tail(1).conclusion_number, 1);
    const auto& equation = facts::equations_table::live(1);
    EXPECT_EQ(equation.coefficients, (std::array<std::string, 4>{"1", "1", "1", "1"}));
    EXPECT_EQ(equation.constant, "");
    const auto& t = equation.term_numbers;
    EXPECT_TRUE(t[0] > 0 && t[0] < t[1] && t[1] < t[2] && t[2] < t[3]) << t[0] << t[1] << t[2] << t[3];
    filed.push_back(equation);
  }
  // Stated or asked, the perimeter is the same equation.
  EXPECT_EQ(filed[0], filed[1]);
}

TEST_F(AreaGoalsRun, PointsThatMakeNoTriangleFileTriangleZeroAndTheGoalStaysOpen) {
  // No point drawn: typing refuses such a conclusion, a document brings it
  // as it was saved.
  for (const app::typed_row& conclusion :
       {app::typed_row{56, U"ABC"}, app::typed_row{60, U"ABC"}, app::typed_row{68, U"ABCABD"}}) {
    reset();
    EXPECT_FALSE(app::state_problem({conclusion}, places));
    test_support::apply_rows_as_loaded({conclusion});
    ASSERT_EQ(figure::table_counts.conclusions_count, 1) << conclusion.code;
    EXPECT_EQ(goal_registry.conclusion_areas[0][goal_normal_layer].component, 0);
    EXPECT_EQ(goal_registry.conclusion_triangle_perimeters[0][goal_normal_layer].triangle, 0);
    EXPECT_EQ(goal_registry.conclusion_area_relations[0][goal_normal_layer].components[0].number, 0);
    EXPECT_TRUE(facts::area_components.empty());
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold()) << conclusion.code;
    EXPECT_EQ(solved.conclusion_status[0], 0) << conclusion.code;
  }
}

}  // namespace

namespace {

class AskedAreaUnknown : public test_support::HeadlessRunTest {};

TEST_F(AskedAreaUnknown, ARightTrianglesAreaAskedIsSolvedForTheUnknownItIsSetTo) {
  // Right angle at C, legs AC = 6 and BC = 8: no area formula reaches the
  // triangle, but its area set to x gives AC · BC = 2x through the height.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-5, U"ACB90\r"}, {-6, U"AC6\r"}, {-6, U"BC8\r"}, {56, U"ABC"}},
                                 {{"A", 50, 302}, {"B", 750, 546}, {"C", 419, 54}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(solved.diagnosis, 0);
  // The unknown's row, the equation solved for it, and the area it gives.
  ASSERT_GE(solved.proof_rows.size(), 3u);
  EXPECT_EQ(solved.proof_rows[0].text.rfind("设直线△ABC= x", 0), 0u) << solved.proof_rows[0].text;
  const auto solved_for_x = std::find_if(solved.proof_rows.begin(), solved.proof_rows.end(),
                                         [](const auto& r) { return r.fact_kind == facts::kind_quadratic_equations; });
  ASSERT_NE(solved_for_x, solved.proof_rows.end());
  EXPECT_NE(solved_for_x->text.find("x = !24~"), std::string::npos) << solved_for_x->text;
  const app::proof_row* row = goal_row(solved);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->fact_kind, facts::kind_areas);
  EXPECT_LT(row->fact_index, 0);
  EXPECT_EQ(row->text.rfind("△ABC的面积=!24~", 0), 0u) << row->text;
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
