// Points the user puts on a line or circle, and the ratio tool's point.
#include <gtest/gtest.h>

#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "figure/line_order.h"
#include "figure/lines.h"

#include "construct/draw_sentence.h"
#include "construct/free_points.h"
#include "construct_fixture.h"
#include "figure/circles.h"
#include "statement/characters.h"

namespace construct::testing {
namespace {

using FreePointTest = ConstructTest;

TEST_F(FreePointTest, PointOnLineWaitsForAClickOnTheLine) {
  point("A", 100, 100);
  point("B", 300, 100);
  const int row = sentence(1, U"ABC");  // 直线AB上任取一点C
  type_key('x');
  press(200, 300);  // a free place: taken away again
  press(200, 102);

  draw_condition_step(row, 0);

  ASSERT_EQ(points_count(), 3);
  EXPECT_EQ(figure::point_at(3).name, "C");
  EXPECT_EQ(place_of(3), (figure::place{200, 100}));
  EXPECT_EQ(figure::point_at(3).freedom, figure::freedom_on_curve);
  EXPECT_EQ(slot(row, 2), 3);
  EXPECT_EQ(slot(row, 3), 500);
  EXPECT_EQ(slot(row, 4), 1);
  EXPECT_EQ(figure::line_at(1).points_on.count, 3);
}

// With A(100, 100) and B(103, 300) the segment runs mostly along y, so the press at y = 150 is
// measured in y: (150 − 100) / (300 − 100) = 0.25, stored as 250.
TEST_F(FreePointTest, PointOnLineOfANearlyVerticalSegmentIsMeasuredAlongY) {
  point("A", 100, 100);
  point("B", 103, 300);
  const int row = sentence(1, U"ABC");
  press(101, 150);

  draw_condition_step(row, 0);

  EXPECT_EQ(slot(row, 3), 250);
}

// The radius OP is 80, and the press at (100, 161) lands on the circle at (100, 160), straight
// below O. The row's letter 7 becomes 'c' and slot 7 holds 1. Slots 8 and 9 keep the place
// relative to O in thousandths of the radius: (100 − 100) / 80 = 0 and (160 − 80) / 80 = 1, giving
// 0 and 1000.
TEST_F(FreePointTest, PointOnCircleKeepsItsPlaceInThousandthsOfTheRadius) {
  point("O", 100, 80);
  point("P", 180, 80);
  const int row = sentence(7, U"OPX");  // ⊙O(P)上任取一点X
  press(100, 161);

  draw_condition_step(row, 0);

  EXPECT_EQ(row_of(row).letters[7], U'c');
  EXPECT_EQ(slot(row, 7), 1);
  EXPECT_EQ(figure::point_at(slot(row, 2)).name, "X");
  EXPECT_EQ(place_of(slot(row, 2)), (figure::place{100, 160}));
  EXPECT_EQ(slot(row, 8), 0);
  EXPECT_EQ(slot(row, 9), 1000);
}

// Both outputs start at 7, so the zeros show the call writes u and v even when the circle's radius
// is 0.
TEST_F(FreePointTest, PositionOnACircleWithoutRadiusIsZero) {
  const int p = point("P", 40, 40);
  const int c = add_circle(10, 10, 0);
  int u = 7, v = 7;
  point_position_on_circle(p, c, u, v);
  EXPECT_EQ(u, 0);
  EXPECT_EQ(v, 0);
}

// Each case gives AC : CB with A at x = 100 and B at x = 200. 4 : 6 reduces to 2 : 3, written as
// "2/3" and placing C at 100 + 100 · 2/5 = 140. 5 : 1 is written as "5" alone, and C lands at 100
// + 100 · 5/6 ≈ 183. In both cases the call returns -1, slots 0 to 2 become C, A and B, and the
// line output is filled in.
TEST_F(FreePointTest, RatioToolWritesTheReducedRatioAndPlacesThePoint) {
  struct ratio_case {
    int numerator, denominator;
    int slot3, slot4;
    std::u32string text;  // letter fields from 3 on
    figure::place at;
  };
  const ratio_case cases[] = {
      {4, 6, 2, 3, U"2/3\r", {140, 100}},
      {5, 1, 5, 1, U"5\r", {183, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numerator);
    // The cases share one test, so SetUp here and TearDown at the loop's end give each case an
    // empty figure and put the first new point at number 3.
    SetUp();
    int a = point("A", 100, 100);
    int b = point("B", 200, 100);
    const int row = sentence(6, U"");
    int line = 0, numerator = c.numerator, denominator = c.denominator;

    EXPECT_EQ(add_point_with_ratio_text(row, a, b, line, numerator, denominator), -1);

    EXPECT_EQ(slot(row, 3), c.slot3);
    EXPECT_EQ(slot(row, 4), c.slot4);
    for (std::size_t i = 0; i < c.text.size(); ++i) EXPECT_EQ(row_of(row).letters[3 + i], c.text[i]);
    ASSERT_EQ(points_count(), 3);
    EXPECT_EQ(place_of(3), c.at);
    EXPECT_EQ(figure::point_at(3).name, "C");
    EXPECT_EQ(slot(row, 0), 3);
    EXPECT_EQ(slot(row, 1), a);
    EXPECT_EQ(slot(row, 2), b);
    EXPECT_NE(line, 0);
    TearDown();
  }
}

// M is already stored as the midpoint of AB, so a 2 : 2 ratio asks for a point that is already
// known. The call returns 0, adds no point and leaves slot 0 at 0.
TEST_F(FreePointTest, RatioToolMakesNothingForAPointAlreadyKnownToDivideTheSegment) {
  const int a = point("A", 100, 100);
  const int b = point("B", 200, 100);
  const int m = point("M", 150, 100);
  int pos_a = 0, pos_b = 0, pos_m = 0;
  const int line = figure::search_line_with_two_points(a, b, pos_a, pos_b, 0);
  ASSERT_TRUE(figure::insert_point_on_line(m, line, pos_m, 0));
  ASSERT_EQ(facts::add_midpoint({a, m, b}, {}, facts::budget_store_only).result, 1);
  const int row = sentence(6, U"");
  int ends_a = a, ends_b = b, on = 0, numerator = 2, denominator = 2;

  EXPECT_EQ(add_point_with_ratio_text(row, ends_a, ends_b, on, numerator, denominator), 0);
  EXPECT_EQ(points_count(), 3);
  EXPECT_EQ(slot(row, 0), 0);
}

// Slots 3 and 4 give the ratio 1 : 2, so X lands at 100 + 90 · 1/3 = 130 on AB and is marked as
// constructed rather than free.
TEST_F(FreePointTest, RatioRowDividesTheSegment) {
  point("A", 100, 100);
  point("B", 190, 100);
  const int row = sentence(6, U"XAB");
  row_of(row).slots[3] = 1;
  row_of(row).slots[4] = 2;

  draw_condition_step(row, 0);

  ASSERT_EQ(points_count(), 3);
  EXPECT_EQ(figure::point_at(3).name, "X");
  EXPECT_EQ(place_of(3), (figure::place{130, 100}));
  EXPECT_EQ(figure::point_at(3).freedom, figure::freedom_constructed);
}

// Typed from the sentence, the ratio stands as text after the points.
TEST_F(FreePointTest, TypedRatioRowDividesTheSegmentByItsValue) {
  struct typed_case {
    const char32_t* letters;
    figure::place at;
  };
  // "1/2" and "1:2" both read as the ratio 1 : 2 and give 130, the same place as the slot-driven
  // row. A bare "2" reads as 2 : 1: 100 + 90 · 2/3 = 160. The form with the leading mark gives
  // 153.
  for (const typed_case& c : {typed_case{U"XAB1/2\r", {130, 100}}, typed_case{U"XAB1:2\r", {130, 100}},
                              typed_case{U"XAB2\r", {160, 100}}, typed_case{U"XAB'2\r", {153, 100}}}) {
    SCOPED_TRACE(statement::character_text(c.letters[3]));
    // This resets the figure only, not the fixture, so the points again start at 1 and X becomes
    // point 3 in every case.
    figure::reset_for_new_problem();
    point("A", 100, 100);
    point("B", 190, 100);
    const int row = sentence(6, c.letters);

    draw_condition_step(row, 0);

    ASSERT_EQ(points_count(), 3);
    EXPECT_EQ(figure::point_at(3).name, "X");
    EXPECT_EQ(place_of(3), c.at);
  }
}

}  // namespace
}  // namespace construct::testing
