/*
 * Checks the rule and textbook tables that build_theorem_tables fills, against fixed expected
 * values. Each rule record holds a name, a statement, a textbook section code, a selected flag and
 * a used counter. Names and statements come from the string table by number. The contents table
 * pairs each textbook heading with its section code.
 */
#include <gtest/gtest.h>

#include "app/theorems.h"
#include "resources/string_table.h"

using resources::rule;

namespace {

class TheoremTable : public ::testing::Test {
 protected:
  // The tables are rebuilt before each test, so flags changed elsewhere do not carry over.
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
  // An option has a name but an empty statement and section code 0.
  const resources::rule_rec& option = rule(resources::rule_approximate_computation);
  EXPECT_EQ(option.name, "作近似(浮点)计算");
  EXPECT_EQ(option.statement, "");
  EXPECT_EQ(option.section_code, 0);
}

TEST_F(TheoremTable, DefaultSelectionLeavesOutTheOptionAndTheSupplementaryFormulas) {
  for (int r = resources::first_rule; r <= resources::last_rule; ++r) {
    // Rules up to rule_tangent_chord_angle_converse, except rule_none, have names; higher rule
    // numbers have none. Approximate computation and the range from rule_sine_law to
    // rule_common_height start unselected.
    const bool filled = r != resources::rule_none && r <= resources::rule_tangent_chord_angle_converse;
    const bool unselected = r == resources::rule_approximate_computation ||
                            (r >= resources::rule_sine_law && r <= resources::rule_common_height);
    EXPECT_EQ(rule(r).selected, filled && !unselected ? 1 : 0) << "rule " << r;
    EXPECT_EQ(rule(r).name.empty(), !filled) << "rule " << r;
    // No rule starts with a use count.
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
  // Most rules take their name and statement from consecutive string numbers, such as 375 and 376.
  // The last two rules take both from one string, so their name and statement are the same text.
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
  // Neighbouring congruence rules differ: congruent sides is at 304, and congruent angles and
  // perimeter/area are at 303. Rules outside any section, and rules_count itself, read 0.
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
  // The entries checked start at index 1. Indent spaces and the leading '*' are part of the text.
  // The entry at index textbook_contents_count has empty text.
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

TEST_F(TheoremTable, EachRuleOfPerpendicularsStatesTheStepThatCitesIt) {
  // The rules whose statements were rewritten to say what the steps citing
  // their numbers do; stored choices keep these numbers.
  struct cited_rule {
    int rule;
    int number;
    const char* name;
    const char* statement;
  };
  const cited_rule cases[] = {
      {resources::rule_two_perpendiculars_parallel, 15, "垂线定理一", "在同一平面内,垂直于同一条直线的两条直线互相平行."},
      {resources::rule_perpendicular_to_parallels, 16, "垂线定理二",
       "一条直线垂直于两条平行线中的一条,那么它也垂直于另一条."},
      {resources::rule_perpendicular_sides_angles, 17, "垂线定理三(补充)",
       "如果一个角的两边分别垂直于另一个角的两边,那么这两个角相等或互补."},
      // Cited by the similarity of two triangles with a common angle whose
      // sides are cut in one ratio, and by the areas over one apex.
      {resources::rule_similar_by_sides_and_angle, 106, "三角形相似的判定定理二",
       "两边对应成比例且夹角相等的两个三角形相似."},
      {resources::rule_common_height, 158, "面积法的共高定理",
       "共高定理:若点M在直线AB上,则△PAM与△PAB的面积之比等于AM:AB.(参见面积法的有关书籍)"},
      {resources::rule_intersecting_circles, 148, "两圆相交定理", "相交两圆的连心线垂直平分两圆的公共弦."},
  };
  for (const cited_rule& c : cases) {
    // Each rule constant must equal its stored number, so choices saved under that number still
    // point to the same rule.
    EXPECT_EQ(c.rule, c.number);
    EXPECT_EQ(rule(c.rule).name, c.name) << "rule " << c.number;
    EXPECT_EQ(rule(c.rule).statement, c.statement) << "rule " << c.number;
  }
}

}  // namespace
