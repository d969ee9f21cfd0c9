// Problems Solve finishes with a parallel: through the far end of a
// midpoint's segment, and through a point on one of two given parallels;
// and where a line meets one of two given parallels.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/headless.h"
#include "auxiliary/trial_log.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/line_judgements.h"
#include "figure/angles.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "resources/theorem_list.h"
#include "support/solve_run.h"
#include "support/theorem_choice.h"

namespace {

class ParallelsInSearchRun : public test_support::HeadlessRunTest {
 protected:
  static std::string statement_of(const app::proof_row& row) { return row.text.substr(0, row.text.find("!~")); }
  static std::string trials() {
    std::string all;
    for (const auto& t : auxiliary::trial_log) {
      all += t.routine;
      for (int a : t.arguments) all += " " + std::to_string(a);
      all += " -> " + std::to_string(t.result) + "\n";
    }
    return all;
  }
  // The parallel meets the log holds: point, line, line.
  static std::vector<std::array<int, 3>> parallel_meets() {
    std::vector<std::array<int, 3>> found;
    for (const auto& t : auxiliary::trial_log)
      if (t.routine == "aux_parallel_meet") found.push_back({t.arguments[0], t.arguments[1], t.arguments[2]});
    return found;
  }
  static int point(const char* name) { return figure::find_point_by_letter(name); }
  static int line(const char* p, const char* q) { return figure::line_through(point(p), point(q)); }
  static const facts::auxiliary_element_text_rec& text_of(int element) {
    return facts::auxiliary_element_data.auxiliary_element_texts[element];
  }
};

// D the midpoint of AB, the parallel to BC through D meets AC in E: is E the
// midpoint of AC? Without the proportion theorems.
const std::vector<app::typed_row> midline_rows{{-20, U"ABC"}, {5, U"ABD"}, {-22, U"DBCACE"}, {25, U"AEEC"}};
const std::vector<app::point_place> midline_places{{"A", 300, 80}, {"B", 150, 380}, {"C", 500, 380}};
const std::vector<int> proportion_rules{resources::rule_side_midpoint_parallel,
                                        resources::rule_parallel_cuts_sides_proportionally,
                                        resources::rule_proportional_cut_parallel,
                                        resources::rule_similar_definition,
                                        resources::rule_parallel_cut_triangle_proportional,
                                        resources::rule_similar_by_parallel,
                                        resources::rule_similar_by_angles,
                                        resources::rule_similar_by_sides_and_angle};

TEST_F(ParallelsInSearchRun, TheMidpointOfTheBaseProvesTheMidlineProblemBeforeAnyParallelIsTried) {
  ASSERT_TRUE(app::state_problem(midline_rows, midline_places));
  test_support::theorem_choice off{proportion_rules, false};
  const auto solved = app::solve_stated_problem();
  ASSERT_EQ(solved.result, 2) << trials();
  EXPECT_TRUE(parallel_meets().empty()) << trials();
  ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  EXPECT_EQ(text_of(1).text, "取线段BC的中点F");
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(statement_of(solved.proof_rows[0]), "取线段BC的中点F") << rows_of(solved);
}

TEST_F(ParallelsInSearchRun, WithoutTheMidlineTheParallelThroughAnEndOfTheMidpointsSegmentProvesIt) {
  ASSERT_TRUE(app::state_problem(midline_rows, midline_places));
  test_support::theorem_choice off{proportion_rules, false};
  // Also without the midline theorem, the parallelogram by its diagonals and
  // SAS, which prove it from the midpoint of BC or the doubled ED.
  test_support::theorem_choice also_off{{resources::rule_triangle_midline, false},
                                        {resources::rule_parallelogram_by_diagonals, false},
                                        {resources::rule_sas, false}};
  const auto solved = app::solve_stated_problem();
  ASSERT_EQ(solved.result, 2) << trials();
  // The midpoint runs B, D, A along AB: through A (the third point) the
  // parallel to a line through B, met with the join of its other point to
  // D, then the parallel to that join met with the line.
  const int a = point("A");
  const std::vector<std::array<int, 3>> expected{
      {a, line("B", "C"), line("C", "D")}, {a, line("C", "D"), line("B", "C")}, {a, line("B", "E"), line("D", "E")}};
  EXPECT_EQ(parallel_meets(), expected) << trials();
  ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  EXPECT_EQ(text_of(1).text, "过A平行BE的直线交DE于F");
  const int f = point("F");
  EXPECT_EQ(figure::point_at(f).x, 50);
  EXPECT_EQ(figure::point_at(f).y, 230);
  const auto parallel = facts::parallel_lines_table::live(text_of(1).fact_number);
  EXPECT_EQ(parallel.head.premise_count, 1);
  EXPECT_EQ(parallel.head.premises[0], (facts::premise_rec{facts::kind_auxiliary_element_texts, 1}));
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(statement_of(solved.proof_rows[0]), "过A平行BE的直线交DE于F") << rows_of(solved);
}

// A corner E between AB ∥ CD, asked as a size from the two given angles or
// as the sum of them. Through A the parallel to CD is AB itself, so the
// first trial with a known parallel meets AB with ED at F, before the
// parallel through B to ED is tried. The alternate angles that F makes
// with the given parallels, stored long before F existed, follow from F
// now and finish the proof.
struct corner_case {
  const char* name;
  std::vector<app::typed_row> rows;
  std::vector<const char*> proof;  // the statements after the construction
};

const std::vector<corner_case> corner_cases{
    {"size from the given angles",
     {{2, U"BADC"}, {0, U"E"}, {-5, U"ABE40\r"}, {-5, U"CDE30\r"}, {36, U"BED"}},
     {"∠DFB=30°", "∠DEB=70°", "(证毕)"}},
    {"sum of the given angles", {{2, U"ABCD"}, {0, U"E"}, {51, U"BEDABECDE"}}, {"∠DEB=∠FBE+∠FDC", "(证毕)"}},
};

TEST_F(ParallelsInSearchRun, TheCornerBetweenTwoParallelsIsProvedWhereTheLineOfOneArmMeetsAParallel) {
  const std::vector<app::point_place> places{
      {"A", 90, 170}, {"B", 560, 130}, {"C", 110, 510}, {"D", 580, 470}, {"E", 334, 355}};
  for (const corner_case& c : corner_cases) {
    SCOPED_TRACE(c.name);
    reset();
    ASSERT_TRUE(app::state_problem(c.rows, places));
    const auto solved = app::solve_stated_problem();
    ASSERT_EQ(solved.result, 2) << trials();
    ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
    EXPECT_EQ(text_of(1).text, "设直线AB与直线ED交于F");
    std::vector<std::string> statements;
    for (const auto& row : solved.proof_rows) statements.push_back(statement_of(row));
    std::vector<std::string> expected{"设直线AB与直线ED交于F."};
    expected.insert(expected.end(), c.proof.begin(), c.proof.end());
    EXPECT_EQ(statements, expected) << rows_of(solved);

    // ∠BFD = ∠FDC: alternate angles of AB ∥ CD on the transversal FD,
    // drawn from the given parallel.
    std::string text;
    const int bfd = std::abs(figure::angle_number(point("B"), point("F"), point("D"), text, 0));
    const int fdc = std::abs(figure::angle_number(point("F"), point("D"), point("C"), text, 0));
    int record = 0, second = 0;
    ASSERT_NE(facts::judge_equal_angles(bfd, fdc, record, second), 0);
    ASSERT_GT(record, 0);
    const auto reason = reason_of(facts::kind_angle_relations, record);
    EXPECT_EQ(reason.rule, resources::rule_alternate_angles);
    int parallel = 0;
    ASSERT_NE(facts::lines_known_parallel(line("A", "B"), line("C", "D"), parallel), 0);
    bool cites_parallel = false;
    for (int i = 0; i < reason.premise_count; ++i)
      cites_parallel |= reason.premises[i] == facts::premise_rec{facts::kind_parallel_lines, parallel};
    EXPECT_TRUE(cites_parallel);
  }
}

}  // namespace
