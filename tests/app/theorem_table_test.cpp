#include <gtest/gtest.h>

#include "app/theorems.h"
#include "resources/string_table.h"

using app::rule;

namespace {

class TheoremTable : public ::testing::Test {
 protected:
  void SetUp() override { app::build_theorem_tables(); }
};

TEST_F(TheoremTable, IsoscelesTheoremIsNamedStatedAndSelected) {
  EXPECT_EQ(rule(36).name, "等腰三角形性质定理");
  EXPECT_EQ(rule(36).statement, "等腰三角形的两个底角相等.");
  EXPECT_EQ(rule(36).section_code, 312);
  EXPECT_EQ(rule(36).selected, 1);
}

TEST_F(TheoremTable, ApproximateComputationIsAnOptionWithoutStatement) {
  EXPECT_EQ(rule(-5).name, "作近似(浮点)计算");
  EXPECT_EQ(rule(-5).statement, "");
  EXPECT_EQ(rule(-5).section_code, 0);
}

TEST_F(TheoremTable, DefaultSelectionLeavesOutTheOptionAndTheSupplementaryFormulas) {
  for (int r = app::first_rule; r <= app::last_rule; ++r) {
    const bool filled = (r >= -5 && r <= -1) || (r >= 1 && r <= 164);
    const bool unselected = r == -5 || (r >= 153 && r <= 158);
    EXPECT_EQ(rule(r).selected, filled && !unselected ? 1 : 0) << "rule " << r;
    EXPECT_EQ(rule(r).name.empty(), !filled) << "rule " << r;
    EXPECT_EQ(rule(r).used, 0) << "rule " << r;
  }
  EXPECT_EQ(app::theorems.progress_section_code, 1000);
}

TEST_F(TheoremTable, NamesAndStatementsComeInPairsFromTheStringTable) {
  struct pair_case {
    int rule;
    int name_string;
    int statement_string;
  };
  const pair_case cases[] = {{-4, 375, 376}, {-1, 381, 382}, {1, 383, 384},
                             {20, 421, 422}, {162, 705, 706}, {163, 707, 707}, {164, 708, 708}};
  for (const pair_case& c : cases) {
    EXPECT_EQ(rule(c.rule).name, resources::string_text(c.name_string)) << "rule " << c.rule;
    EXPECT_EQ(rule(c.rule).statement, resources::string_text(c.statement_string))
        << "rule " << c.rule;
  }
  EXPECT_EQ(rule(20).statement, "三角形三个内角的和等于180°.");
}

TEST_F(TheoremTable, SectionCodesFollowTheTextbook) {
  struct section_case {
    int rule;
    int section_code;
  };
  const section_case cases[] = {{5, 0},     {6, 201},   {24, 304},  {25, 303}, {27, 303},
                                {28, 304},  {118, 600}, {140, 710}, {152, 714}, {153, 800},
                                {164, 800}, {165, 0}};
  for (const section_case& c : cases)
    EXPECT_EQ(rule(c.rule).section_code, c.section_code) << "rule " << c.rule;
}

TEST_F(TheoremTable, TextbookContentsKeepTheirIndentsAndSections) {
  const auto& contents = app::theorems.textbook_contents;
  EXPECT_EQ(contents[1].text, "第一章 基本概念");
  EXPECT_EQ(contents[1].section_code, 200);
  EXPECT_EQ(contents[91].text, "   *7.10  切线长定理");
  EXPECT_EQ(contents[91].section_code, 710);
  EXPECT_EQ(contents[104].text, "    7.21  圆柱和圆锥的侧面展开面");
  EXPECT_EQ(contents[105].text, "补充定理");
  EXPECT_EQ(contents[105].section_code, 900);
  EXPECT_EQ(contents[app::textbook_contents_count].text, "");
}

}  // namespace
