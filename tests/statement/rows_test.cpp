// Row kinds, completeness of a shown text, and the start-up template table.
#include "figure/data/registry.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

TEST_F(StatementTest, RowKindFollowsTheCode) {
  // On the listed codes, -54 to 22 give kind 0, 23 to 34 and 38 to 69 give kind 2, and 35 to 37
  // give kind 3.
  const std::pair<int, int> cases[] = {{-54, 0}, {0, 0}, {22, 0}, {23, 2}, {34, 2},
                                       {35, 3},  {36, 3}, {37, 3}, {38, 2}, {56, 2}, {69, 2}};
  for (const auto& [code, kind] : cases) EXPECT_EQ(statement::row_kind_of_code(code), kind) << code;
}

TEST_F(StatementTest, TextIsCompleteOnlyWithoutPlaceholders) {
  // A text counts as incomplete while it still shows a "□" or "_" placeholder. "!3/4~." with no
  // "_" is complete, and the same text with "_" is not.
  const std::pair<const char*, bool> cases[] = {
      {"∠□□□=_", false}, {"∠ABC＝_", false}, {"∠ABC=!3/4_~.", false},
      {"∠ABC=!3/4~.", true}, {"AB∥CD.", true}, {"⊙O(_)", false},
  };
  for (const auto& [shown, complete] : cases) {
    statement::display_row(0).text = shown;
    EXPECT_EQ(statement::display_text_complete(0), complete) << shown;
  }
  // Row 7 was never given text, so it is incomplete.
  EXPECT_FALSE(statement::display_text_complete(7));
}

TEST_F(StatementTest, FreePointsPatternCountsTheLeadingNamedSlots) {
  // The pattern states the number of leading typed letters and repeats "□" that many times, joined
  // by "、". It is checked up to six letters.
  const std::pair<const char*, const char*> cases[] = {
      {"A", "在平面上任取一个点□"},
      {"AB", "在平面上任取两个点□、□"},
      {"ABCDE", "在平面上任取五个点□、□、□、□、□"},
      {"ABCDEF", "在平面上任取六个点□、□、□、□、□、□"},
  };
  for (const auto& [typed, pattern] : cases) {
    statement::statement_data.free_points_text.clear();
    type_sentence(0, 0, typed);
    statement::free_points_sentence_text(0);
    EXPECT_EQ(statement::statement_data.free_points_text, pattern) << typed;
  }
  // An empty code-0 row and a code-5 row both leave free_points_text as it was.
  statement::statement_data.free_points_text = "kept";
  type_sentence(0, 0, "");
  statement::free_points_sentence_text(0);
  EXPECT_EQ(statement::statement_data.free_points_text, "kept");
  type_sentence(0, 5, "AB");
  statement::free_points_sentence_text(0);
  EXPECT_EQ(statement::statement_data.free_points_text, "kept");
}

TEST_F(StatementTest, TemplatesAreLoadedForEveryCode) {
  EXPECT_EQ(statement::sentence_template(-54), "□□的垂直平分线交□□于□");
  EXPECT_EQ(statement::sentence_template(16), "过□点垂直□□的直线交⊙□_于□");
  EXPECT_EQ(statement::sentence_template(69), "∠□□□/∠□□□=_");
  // Code -49 is a bare value slot. Code -44 and code 500, which is outside the table, both give an
  // empty template.
  EXPECT_EQ(statement::sentence_template(-49), "_");
  EXPECT_EQ(statement::sentence_template(-44), "");
  EXPECT_EQ(statement::sentence_template(500), "");
  // A reset for a new problem keeps them.
    figure::reset_for_new_problem();
  EXPECT_EQ(statement::sentence_template(5), "取线段□□的中点□");
}

}  // namespace
}  // namespace statement_test
