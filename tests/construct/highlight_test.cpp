// The elements of a fact drawn in colour over the figure.
#include <gtest/gtest.h>

#include "construct/highlight.h"
#include "construct_fixture.h"
#include "figure/arcs.h"
#include "figure/circles.h"
#include "figure/data/tool_state.h"
#include "figure/paint.h"

namespace construct::testing {
namespace {

using HighlightTest = ConstructTest;

platform::colour colour_number(int n) { return figure::palette(n); }

TEST_F(HighlightTest, ParallelSegmentsAreBothInTheFirstColour) {
  point("A", 20, 20);
  point("B", 120, 20);
  point("C", 20, 60);
  point("D", 120, 60);

  highlight_fact_on_board('A', 0, "AB∥CD.");

  EXPECT_EQ(at(70, 20), colour_number(13));
  EXPECT_EQ(at(70, 60), colour_number(13));
  EXPECT_EQ(platform::current_draw_mode(*picture), platform::draw_mode::not_xor_pen);
  EXPECT_EQ(platform::current_fill_style(*picture), platform::fill_style::transparent);
  EXPECT_TRUE(figure::tool_state.transform_preview_shown);
}

TEST_F(HighlightTest, TwoAnglesAreMarkedInTurnWithTheirOwnHatches) {
  point("A", 100, 20);
  point("B", 20, 20);
  point("C", 20, 100);
  point("D", 200, 20);
  point("E", 120, 20);
  point("F", 120, 100);

  highlight_fact_on_board('A', 0, "∠ABC=∠DEF");

  // Inside the first mark an upward hatch (x + y on the grid) in colour 13,
  // inside the second a downward one (x - y on the grid) in colour 10.
  EXPECT_EQ(at(25, 23), colour_number(13));
  EXPECT_EQ(at(26, 26), white);
  EXPECT_EQ(at(126, 22), colour_number(10));
  EXPECT_EQ(at(125, 27), white);
  EXPECT_EQ(at(60, 20), colour_number(13));
  EXPECT_EQ(at(160, 20), colour_number(10));
}

TEST_F(HighlightTest, FactsThatNameNoDrawableElementLeaveTheBoardAsItWas) {
  const int a = point("A", 100, 20);
  const int b = point("B", 20, 20);
  point("C", 20, 100);
  shown_line({a, b});
  const auto before = snapshot();
  for (const char* text : {"∠ABB", "∠ABZ", "△ABZ", "xy+1"}) {
    SCOPED_TRACE(text);
    highlight_fact_on_board('A', 0, text);
    EXPECT_EQ(snapshot(), before);
  }
  highlight_fact_on_board(fact_kind_equal_arcs, 0, "AB=BC");
  EXPECT_EQ(snapshot(), before);
}

TEST_F(HighlightTest, TriangleIsFilledInTheColourOfItsTurn) {
  point("A", 20, 20);
  point("B", 100, 20);
  point("C", 20, 100);
  point("D", 120, 20);
  point("E", 200, 20);
  point("F", 120, 100);

  highlight_fact_on_board('A', 0, "△ABC≌△DEF");

  EXPECT_EQ(at(40, 40), colour_number(13));  // x + y on the grid
  EXPECT_EQ(at(144, 40), colour_number(10)); // x - y on the grid
}

}  // namespace
TEST_F(HighlightTest, TheValueOfAnArcShowsItsCircleInBlack) {
  const int o = point("O", 100, 100);
  const int a = point("A", 150, 100);
  const int b = point("B", 100, 50);
  const int circle = figure::append_circle_record();
  auto& layer = figure::circle_at(circle);
  layer.cx = 100;
  layer.cy = 100;
  layer.radius = 50;
  layer.centre = o;
  ASSERT_EQ(figure::arc_number(a, circle, b), 1);
  const auto before = snapshot();

  highlight_fact_on_board(fact_kind_arc_value, 0, "BA=90");
  EXPECT_EQ(at(100, 150), colour_number(0));
  EXPECT_EQ(at(50, 100), colour_number(0));

  // No arc has these ends: the earlier highlight goes, nothing comes.
  highlight_fact_on_board(fact_kind_arc_value, 0, "AO=90");
  EXPECT_EQ(snapshot(), before);
}

}  // namespace construct::testing
