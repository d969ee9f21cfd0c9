// Points taken on a line at a length from another point, and the meeting of
// a parallel or perpendicular through a point with a line.
#include <gtest/gtest.h>

#include "construct/draw_sentence.h"
#include "construct_fixture.h"
#include "statement/compose.h"
#include "statement/problem_rows.h"

namespace construct::testing {
namespace {

// Each test in this file starts from a 400 by 320 board cleared after the base setup, so places
// such as (300, 200) and (200, 120) fall inside it.
class LengthPointTest : public ConstructTest {
 protected:
  void SetUp() override {
    ConstructTest::SetUp();
    platform::resize_canvas(*picture, 400, 320);
    platform::clear_canvas(*picture);
  }
};

// Circle about D(200, 120) with radius |EF| = 100 meets the line y = 200 where (x − 200)² + 80² =
// 100², so at x = 140 and x = 260. The click at (261, 202) picks 260. Swapping A and B reverses
// the direction along the line, which turns the stored selector from 1 to 2.
TEST_F(LengthPointTest, PointOnALineAtTheLengthOfASegmentTellsWhichMeetingItIs) {
  struct {
    figure::place a, b;
    int selector;
  } const cases[] = {{{100, 200}, {300, 200}, 1}, {{300, 200}, {100, 200}, 2}};
  for (const auto& c : cases) {
    // Figure and statement are cleared per case, so A..F get indices 1..5 again and the new C is
    // always index 6.
    figure::reset_for_new_problem();
    statement::statement_data = {};
    point("A", c.a.x, c.a.y);
    point("B", c.b.x, c.b.y);
    const int d = point("D", 200, 120);
    point("E", 20, 20);
    point("F", 120, 20);
    const int row = sentence(-31, U"ABCDEF");
    press(200, 203);  // on AB, near neither meeting: its point goes again
    press(261, 202);

    draw_condition_step(row, 0);

    const int pc = slot(row, 2);
    ASSERT_EQ(pc, 6);
    EXPECT_EQ(figure::point_at(pc).name, "C");
    EXPECT_EQ(place_of(pc), (figure::place{260, 200}));
    // Slot 13 holds the circle that was drawn about D with the length of EF as radius; slot 8
    // stays 0 here.
    const int circle = slot(row, 13);
    ASSERT_TRUE(figure::valid_circle(circle));
    EXPECT_EQ(figure::circle_at(circle).centre, d);
    EXPECT_EQ(figure::circle_at(circle).radius, 100);
    EXPECT_EQ(slot(row, 8), 0);
    EXPECT_EQ(slot(row, 10), c.selector);
  }
}

// A(140, 200) lies on that circle, since 60² + 80² = 100². The other meeting, (260, 200), is taken
// without a press on the board, and selector 3 marks this case.
TEST_F(LengthPointTest, PointOnALineFromAPointOfTheCircleIsTheOtherMeeting) {
  point("A", 140, 200);  // 100 from D
  point("B", 300, 200);
  point("D", 200, 120);
  point("E", 20, 20);
  point("F", 120, 20);
  const int row = sentence(-31, U"ABCDEF");
  press(261, 202);

  draw_condition_step(row, 0);

  EXPECT_EQ(place_of(slot(row, 2)), (figure::place{260, 200}));
  EXPECT_EQ(slot(row, 10), 3);
}

// The typed value 3 is a length, not a segment, so slot 11 stays 0 while slot 8 carries the line
// AB through A. The press at (180, 203) lands on AB at (180, 200), and the composed text keeps the
// value between its markers.
TEST_F(LengthPointTest, PointOnALineAtAGivenLengthKeepsTheLineOutOfTheLengthSlot) {
  point("A", 100, 200);
  point("B", 300, 200);
  point("D", 200, 120);
  const int row = sentence(-43, U"ABGD3\r");
  press(180, 203);

  draw_condition_step(row, 0);

  const int g = slot(row, 2);
  ASSERT_TRUE(figure::valid_point(g));
  EXPECT_EQ(figure::point_at(g).name, "G");
  EXPECT_EQ(place_of(g), (figure::place{180, 200}));
  ASSERT_TRUE(figure::valid_line(slot(row, 8)));
  EXPECT_TRUE(figure::line_at(slot(row, 8)).points_on.contains(slot(row, 0)));
  EXPECT_EQ(slot(row, 11), 0);
  statement::compose_sentence_text(row, statement::compose_stored);
  EXPECT_EQ(statement::display_row(row).text, "在AB上任取一点G使得GD=!3~.");
}

// G already exists and no press is made: the row reuses it and no fifth point is added.
TEST_F(LengthPointTest, GivenPointOfAGivenLengthIsNotMadeAgain) {
  point("A", 100, 200);
  point("B", 300, 200);
  point("D", 200, 120);
  const int g = point("G", 150, 200);
  const int row = sentence(-43, U"ABGD3\r");

  draw_condition_step(row, 0);

  EXPECT_EQ(points_count(), 4);
  EXPECT_EQ(slot(row, 2), g);
}

// The perpendicular through P(150, 50) to BC, which lies on y = 100, is x = 150. It meets DE (y =
// 200) at (150, 200), which becomes the new point F.
TEST_F(LengthPointTest, PerpendicularThroughAPointMeetsALine) {
  point("P", 150, 50);
  point("B", 100, 100);
  point("C", 300, 100);
  point("D", 100, 200);
  point("E", 300, 200);
  const int row = sentence(-23, U"PBCDEF");

  draw_condition_step(row, 0);

  const int f = slot(row, 5);
  ASSERT_TRUE(figure::valid_point(f));
  EXPECT_EQ(figure::point_at(f).name, "F");
  EXPECT_EQ(place_of(f), (figure::place{150, 200}));
}

}  // namespace
}  // namespace construct::testing
