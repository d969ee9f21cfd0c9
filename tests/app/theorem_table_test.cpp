#include <gtest/gtest.h>

#include "app/theorems.h"
#include "resources/string_table.h"

using resources::rule;

namespace {

class TheoremTable : public ::testing::Test {
 protected:
  void SetUp() override { app::build_theorem_tables(); }
};

TEST_F(TheoremTable, IsoscelesTheoremIsNamedStatedAndSelected) {
  const resources::rule_rec& isosceles = rule(resources::rule_isosceles_base_angles);
  EXPECT_EQ(isosceles.name, "等腰三角形性质定理");
  EXPECT_EQ(isosceles.statement, "等腰三角形的两个底角相等.");
  EXPECT_EQ(isosceles.section_code, 312);
  EXPECT_EQ(isosceles.selected, 1);
}

TEST_F(TheoremTable, ApproximateComputationIsAnOptionWithoutStatement) {
  const resources::rule_rec& option = rule(resources::rule_approximate_computation);
  EXPECT_EQ(option.name, "作近似(浮点)计算");
  EXPECT_EQ(option.statement, "");
  EXPECT_EQ(option.section_code, 0);
}

TEST_F(TheoremTable, DefaultSelectionLeavesOutTheOptionAndTheSupplementaryFormulas) {
  for (int r = resources::first_rule; r <= resources::last_rule; ++r) {
    const bool filled = r != resources::rule_none && r <= resources::rule_tangent_chord_angle_converse;
    const bool unselected = r == resources::rule_approximate_computation ||
                            (r >= resources::rule_sine_law && r <= resources::rule_common_height);
    EXPECT_EQ(rule(r).selected, filled && !unselected ? 1 : 0) << "rule " << r;
    EXPECT_EQ(rule(r).name.empty(), !filled) << "rule " << r;
    EXPECT_EQ(rule(r).used, 0) << "rule " << r;
  }
  EXPECT_EQ(resources::theorems.progress_section_code, 1000);
}

TEST_F(TheoremTable, NamesAndStatementsComeInPairsFromTheStringTable) {
  struct pair_case {
    int rule;
    int name_string;
    int statement_string;
  };
  const pair_case cases[] = {{resources::rule_menelaus, 375, 376},
                             {resources::rule_quadratic_formula, 381, 382},
                             {resources::rule_substitution, 383, 384},
                             {resources::rule_angle_sum, 421, 422},
                             {resources::rule_incentre, 705, 706},
                             {resources::rule_bisector_theorem_corollary, 707, 707},
                             {resources::rule_tangent_chord_angle_converse, 708, 708}};
  for (const pair_case& c : cases) {
    EXPECT_EQ(rule(c.rule).name, resources::string_text(c.name_string)) << "rule " << c.rule;
    EXPECT_EQ(rule(c.rule).statement, resources::string_text(c.statement_string))
        << "rule " << c.rule;
  }
  EXPECT_EQ(rule(resources::rule_angle_sum).statement, "三角形三个内角的和等于180°.");
}

TEST_F(TheoremTable, SectionCodesFollowTheTextbook) {
  struct section_case {
    int rule;
    int section_code;
  };
  const section_case cases[] = {{resources::rule_circle_circumference, 0},
                                {resources::rule_vertical_angles, 201},
                                {resources::rule_congruent_sides, 304},
                                {resources::rule_congruent_angles, 303},
                                {resources::rule_congruent_perimeter_area, 303},
                                {resources::rule_sas, 304},
                                {resources::rule_right_triangle_trig, 600},
                                {resources::rule_tangent_lengths, 710},
                                {resources::rule_regular_polygon_angles, 714},
                                {resources::rule_sine_law, 800},
                                {resources::rule_tangent_chord_angle_converse, 800},
                                {resources::rules_count, 0}};
  for (const section_case& c : cases)
    EXPECT_EQ(rule(c.rule).section_code, c.section_code) << "rule " << c.rule;
}

TEST_F(TheoremTable, TextbookContentsKeepTheirIndentsAndSections) {
  const auto& contents = resources::theorems.textbook_contents;
  EXPECT_EQ(contents[1].text, "第一章 基本概念");
  EXPECT_EQ(contents[1].section_code, 200);
  EXPECT_EQ(contents[91].text, "   *7.10  切线长定理");
  EXPECT_EQ(contents[91].section_code, 710);
  EXPECT_EQ(contents[104].text, "    7.21  圆柱和圆锥的侧面展开面");
  EXPECT_EQ(contents[105].text, "补充定理");
  EXPECT_EQ(contents[105].section_code, 900);
  EXPECT_EQ(contents[resources::textbook_contents_count].text, "");
}

}  // namespace
