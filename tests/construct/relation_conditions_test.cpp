// Relation conditions only need their points, and angle and length
// sentences the lines they speak of.
#include <gtest/gtest.h>

#include "construct/draw_sentence.h"
#include "construct_fixture.h"
#include "figure/lines.h"
#include "statement/entry_state.h"

namespace construct::testing {
namespace {

using RelationConditionTest = ConstructTest;

// Six points with freedom 5 are made in letter order, so 'A' is point 1 and so on; one condition
// step must lower the named points to freedom 2, except in the ∠ABC=_ case, and leave exactly the
// listed lines, each shown.
TEST_F(RelationConditionTest, ExistingPointsAreLoweredAndTheNamedLinesDrawn) {
  struct relation_case {
    const char* what;
    int kind;
    std::u32string letters;
    bool lowered;
    std::vector<std::pair<char, char>> lines;  // the shown lines afterwards
  };
  const relation_case cases[] = {
      {"∠ABC=∠DEF", -4, U"ABCDEF", true, {{'A', 'B'}, {'C', 'B'}, {'D', 'E'}, {'F', 'E'}}},
      {"∠ABC=_", -5, U"ABC", false, {{'A', 'B'}, {'C', 'B'}}},
      {"AB=_", -6, U"AB", true, {{'A', 'B'}}},
      {"AB＝CD", -1, U"ABCD", true, {}},
      {"△ABC≌△DEF", -37, U"ABCDEF", true, {}},
      {"∠ABC:∠DEF=_", -41, U"ABCDEF", true, {{'A', 'B'}, {'B', 'C'}, {'D', 'E'}, {'E', 'F'}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The loop runs inside one test, so SetUp and TearDown are called by hand to give each case a
    // fresh figure.
    SetUp();
    const figure::place places[] = {{20, 20}, {60, 100}, {100, 30}, {140, 20}, {180, 100}, {210, 30}};
    for (int i = 0; i < 6; ++i) {
      const int p = point(std::string(1, char('A' + i)), places[i].x, places[i].y);
      figure::point_at(p).freedom = 5;  // kept out of the facts until a sentence names it
    }
    const int row = sentence(c.kind, c.letters);

    draw_condition_step(row, 0);

    for (std::size_t i = 0; i < c.letters.size(); ++i)
      EXPECT_EQ(figure::point_at(int(i) + 1).freedom, c.lowered ? 2 : 5);
    // The line count must equal the list, so equal segments and congruent triangles draw no line
    // at all.
    EXPECT_EQ(figure::table_counts.lines_count, int(c.lines.size()));
    for (const auto& [from, to] : c.lines) {
      int pa = 0, pb = 0;
      const int line = figure::search_line_with_two_points(from - 'A' + 1, to - 'A' + 1, pa, pb, 0);
      ASSERT_NE(line, 0);
      EXPECT_EQ(figure::line_at(line).line_kind, figure::line_kind_on);
    }
    EXPECT_EQ(points_count(), 6);
    // After the step entry is back to idle.
    EXPECT_EQ(statement::entry.input_mode, mode_idle);
    TearDown();
  }
}

}  // namespace
}  // namespace construct::testing
