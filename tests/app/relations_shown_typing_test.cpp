// Relations typed about points the board has drawn already: the problem
// window takes the sentence when the figure shows the relation, and draws
// what it states; it refuses it under the caret when the figure does not.
#include "problem_window_fixture.h"

#include <QLabel>

#include "app/main_timer.h"

#include <cmath>
#include <numbers>

#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/timers.h"
#include "support/fact_audit.h"
#include "support/ink.h"

namespace app_test {
namespace {

using namespace statement;

// The refusal text that the clash label shows; every refused case compares Label1 with it.
constexpr const char* not_shown = "图形与条件不符，请重新输入。";

class RelationsShown : public ProblemWindowTest {
 protected:
  // Each case calls TearDown and SetUp again. The board is resized to 640×480 and cleared, so
  // pixel reads see only what the case draws.
  void SetUp() override {
    ProblemWindowTest::SetUp();
    platform::resize_canvas(figure::board(), 640, 480);
    platform::clear_canvas(figure::board());
  }
  // "任意△ABC", its vertices clicked on the board.
  void any_triangle(figure::place a, figure::place b, figure::place c) {
    queue_keys("abc");
    for (const figure::place p : {a, b, c}) queue_board_click(p.x, p.y);
    choose(-20);
    ASSERT_EQ(figure::table_counts.applied_sentences_count, 1);
  }
  // Either 任意△ABC with A at `a`, 取线段BC的中点D and "AD是∠BAC的平分线"
  // (AD bisects the angle at A only where AB = AC), or 任意△ABC with C at
  // `a` and "CA⊥CB".
  void type_relation(bool bisector, figure::place a) {
    // B and C are fixed at (200, 300) and (400, 300), so their midpoint D is (300, 300), and AB =
    // AC only when A lies on x = 300.
    if (bisector) {
      any_triangle(a, {200, 300}, {400, 300});
      queue_keys("bcd");
      choose(5);
      ASSERT_EQ(figure::table_counts.applied_sentences_count, 2);
      queue_keys("adbc");
      choose(-50);
    } else {
      // A and B are at (200, 300) and (400, 300), so the angle at C is right only on the circle
      // with centre (300, 300) and radius 100. C at (300, 200) is right; at (300, 218) the angle
      // is about 101°.
      any_triangle({200, 300}, {400, 300}, a);
      queue_keys("cacb");
      choose(3);
    }
  }
  // Counts the non-white pixels in the 5×5 square around p, from 0 to 25.
  static int ink_near(figure::place p) {
    int count = 0;
    for (int y = p.y - 2; y <= p.y + 2; ++y)
      for (int x = p.x - 2; x <= p.x + 2; ++x) count += platform::pixel(figure::board(), x, y) != 0xFFFFFFu;
    return count;
  }
  static figure::exact_place at(const char* name) {
    return figure::exact_place_of(figure::find_point_by_letter(name));
  }
  // The angle PVQ in degrees, from the points' exact places.
  static double degrees(const char* p, const char* v, const char* q) {
    const figure::exact_place a = at(p), o = at(v), b = at(q);
    const double ux = a.x - o.x, uy = a.y - o.y, wx = b.x - o.x, wy = b.y - o.y;
    // atan2 of |cross| and dot gives the unsigned angle from 0 to 180. For A(200, 300), C(300,
    // 200), B(400, 300): u = (-100, 100), w = (100, 100), cross = -20000, dot = 0, which gives
    // 90°.
    return std::atan2(std::fabs(ux * wy - uy * wx), ux * wx + uy * wy) * 180 / std::numbers::pi;
  }
  static int line_of(const char* p, const char* q) {
    int pp = 0, pq = 0;
    // The two found-point outputs are discarded. The checks below read a result of 0 as no line
    // through the two points.
    return figure::find_figure_line(figure::find_point_by_letter(p), figure::find_point_by_letter(q), pp, pq);
  }
};

TEST_F(RelationsShown, APerpendicularOfDrawnPointsStandsOnlyWhereTheFigureShowsIt) {
  struct {
    const char* name;
    figure::place c;
    int code;
    const char* keys;
    bool taken;
  } const cases[] = {
      {"the angle at C is no right angle", {260, 180}, 3, "cacb", false},
      {"the angle at C is right", {300, 200}, 3, "cacb", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    any_triangle({200, 300}, {400, 300}, c.c);
    queue_keys(c.keys);
    choose(c.code);
    if (c.taken) {
      EXPECT_FALSE(platform::is_visible(clash_label_name)) << platform::caption_of(clash_label_name);
      EXPECT_EQ(text(1), "CA⊥CB.");
      EXPECT_EQ(figure::table_counts.applied_sentences_count, 2);
      EXPECT_TRUE(figure::line_at(line_of("C", "A")).perpendiculars.contains(line_of("C", "B")));
      continue;
    }
    EXPECT_EQ(mode(), mode_clash_shown);
    EXPECT_TRUE(window->Label1()->isVisible());
    EXPECT_EQ(window->Label1()->text().toStdString(), not_shown);
    // The refused sentence is not applied, so only the triangle's sentence counts.
    EXPECT_EQ(figure::table_counts.applied_sentences_count, 1) << "the sentence waits for its last letter";
    EXPECT_EQ(figure::line_at(line_of("C", "A")).perpendiculars.count, 0);
  }
}

TEST_F(RelationsShown, ARefusedRelationShowsItsLastLetterInRedAndBlinkingAnAcceptedOneNone) {
  struct {
    const char* name;
    bool bisector;
    figure::place a;  // A for the bisector, C for the right angle
    bool taken;
  } const cases[] = {
      {"a right angle drawn at about 101°", false, {300, 218}, false},
      {"AD 10° off the bisector", true, {340, 200}, false},
      {"a right angle drawn right", false, {300, 200}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The caret's timer as the main window runs it.
    platform::set_timer_handler(caret_timer_name, app::main_timer_tick);
    platform::set_timer_interval(caret_timer_name, 500);
    type_relation(c.bisector, c.a);
    // The triangle is row 0 and the midpoint sentence is row 1, so the relation is row 2 for the
    // bisector and row 1 for the right angle.
    const int row = c.bisector ? 2 : 1;
    // The row's band starts 20 pixels down the picture; palette colour 12 is the red counted
    // within it.
    const int top = row * row_height + 20;
    const auto red = [top] {
      return test_support::colour_count(problem_picture(), platform::palette_colour(12), top, top + row_height);
    };
    if (c.taken) {
      EXPECT_EQ(red(), 0);
      // With no refused letter, firing the timer reports nothing to blink.
      EXPECT_FALSE(platform::fire_timer(caret_timer_name)) << "nothing blinks";
      EXPECT_EQ(red(), 0);
      continue;
    }
    ASSERT_EQ(mode(), mode_clash_shown);
    EXPECT_EQ(text(row), c.bisector ? "AD是∠BAC的平分线" : "CA⊥CB.");
    EXPECT_GT(red(), 0) << "the refused letter is red at once";
    ASSERT_TRUE(platform::fire_timer(caret_timer_name)) << "and blinks";
    EXPECT_EQ(red(), 0);
    // The second tick shows the red letter again, so the red comes and goes with each tick.
    ASSERT_TRUE(platform::fire_timer(caret_timer_name));
    EXPECT_GT(red(), 0);
  }
}

TEST_F(RelationsShown, ARelationClickedByEyeIsTakenAndTheFigureShowsItBeyondAFewDegreesItIsRefused) {
  struct {
    const char* name;
    bool bisector;
    figure::place a;  // A for the bisector, C for the right angle
    bool taken;
  } const cases[] = {
      {"a right angle clicked at 92°", false, {300, 203}, true},
      {"a right angle clicked at 93°", false, {300, 205}, true},
      {"a right angle clicked at 87°", false, {300, 195}, true},
      {"a right angle clicked at 94.8°", false, {300, 208}, true},
      {"a right angle clicked at 85.1°", false, {300, 191}, true},
      {"an angle of 100°", false, {300, 216}, false},
      {"an angle of 80°", false, {300, 181}, false},
      {"AD 3° off the bisector", true, {311, 200}, true},
      {"AD 3° off the other way", true, {289, 200}, true},
      {"AD 10° off the bisector", true, {340, 200}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    type_relation(c.bisector, c.a);
    // The number of sentences applied once the relation is taken: the triangle, the midpoint and
    // the bisector, or the triangle and the right angle.
    const int rows = c.bisector ? 3 : 2;
    if (!c.taken) {
      EXPECT_EQ(mode(), mode_clash_shown);
      EXPECT_EQ(window->Label1()->text().toStdString(), not_shown);
      EXPECT_EQ(figure::table_counts.applied_sentences_count, rows - 1);
      EXPECT_EQ(figure::place_of(figure::find_point_by_letter(c.bisector ? "A" : "C")), c.a) << "nothing moved";
      continue;
    }
    EXPECT_FALSE(platform::is_visible(clash_label_name)) << platform::caption_of(clash_label_name);
    EXPECT_EQ(figure::table_counts.applied_sentences_count, rows);
    if (c.bisector) {
      EXPECT_EQ(text(2), "AD是∠BAC的平分线");
      // Once the bisector is taken, the angles on either side of AD agree to 0.5°. D remains the
      // exact midpoint of BC, and A stays where it was clicked.
      EXPECT_NEAR(degrees("B", "A", "D"), degrees("D", "A", "C"), 0.5) << "the figure shows what is given";
      EXPECT_NEAR(at("D").x, (at("B").x + at("C").x) / 2, 1e-9) << "the midpoint follows";
      EXPECT_NEAR(at("D").y, (at("B").y + at("C").y) / 2, 1e-9);
      EXPECT_EQ(figure::place_of(figure::find_point_by_letter("A")), c.a) << "the vertex clicked stays";
    } else {
      EXPECT_EQ(text(1), "CA⊥CB.");
      EXPECT_NEAR(degrees("A", "C", "B"), 90, 0.5) << "the figure shows what is given";
      EXPECT_EQ(figure::place_of(figure::find_point_by_letter("C")), c.a) << "the vertex clicked stays";
    }
  }
}

TEST_F(RelationsShown, ABisectorWithinAFewDegreesThatOnlyAFarMoveWouldMendIsRefused) {
  // 任意△ABC, 取线段BC的中点D, AD是∠BAC的平分线: the median lies a few
  // degrees off the bisector, but AB and AC differ by a third, and C would
  // have to move some hundred pixels to make them equal.
  struct {
    const char* name;
    figure::place a, b, c;
  } const cases[] = {
      {"an angle of 37° at A, the median 3.6° off", {150, 100}, {500, 200}, {300, 300}},
      {"an angle of 16° at A, the median 1.3° off", {100, 240}, {550, 200}, {420, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    any_triangle(c.a, c.b, c.c);
    queue_keys("bcd");
    choose(5);
    ASSERT_EQ(figure::table_counts.applied_sentences_count, 2);
    // AD sits half the difference of the two angles at A away from the bisector, so this asserts
    // that the median is within 5° of it.
    ASSERT_LT(std::fabs(degrees("B", "A", "D") - degrees("D", "A", "C")) / 2, 5) << "within 5° of the bisector";
    queue_keys("adbc");
    choose(-50);
    EXPECT_EQ(mode(), mode_clash_shown);
    EXPECT_EQ(window->Label1()->text().toStdString(), not_shown);
    EXPECT_EQ(figure::table_counts.applied_sentences_count, 2);
    EXPECT_EQ(figure::place_of(figure::find_point_by_letter("A")), c.a) << "nothing moved";
    EXPECT_EQ(figure::place_of(figure::find_point_by_letter("B")), c.b);
    EXPECT_EQ(figure::place_of(figure::find_point_by_letter("C")), c.c);
  }
}

TEST_F(RelationsShown, TheBisectorThroughADrawnPointIsDrawnWhereItLiesOnTheBisector) {
  // A right angle at A: its bisector runs from (200, 300) towards (300, 200).
  any_triangle({200, 300}, {400, 300}, {200, 100});
  // D where the bisector meets BC, drawn before the bisector is stated.
  queue_keys("bacbcd");
  choose(-51);
  ASSERT_EQ(figure::place_of(figure::find_point_by_letter("D")), (figure::place{300, 200}));
  // (250, 250) lies halfway along AD, on the bisector line x + y = 500 from A. No ink there means
  // the meeting with BC did not draw AD.
  ASSERT_EQ(ink_near({250, 250}), 0) << "the bisector itself is not drawn by its meeting with BC";

  queue_keys("adbc");
  choose(-50);
  EXPECT_FALSE(platform::is_visible(clash_label_name)) << platform::caption_of(clash_label_name);
  EXPECT_EQ(text(2), "AD是∠BAC的平分线");
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 3);
  EXPECT_NE(line_of("A", "D"), 0);
  EXPECT_GT(ink_near({250, 250}), 0) << "AD is drawn";
}

TEST_F(RelationsShown, ABisectorThroughADrawnPointOffItIsRefused) {
  any_triangle({200, 300}, {400, 300}, {200, 100});
  queue_keys("1d");
  // D at (330, 200) gives 330 + 200 = 530, off the bisector line x + y = 500, so the bisector
  // through it must be refused.
  queue_board_click(330, 200);
  choose(0);
  ASSERT_NE(figure::find_point_by_letter("D"), 0);

  queue_keys("adbc");
  choose(-50);
  EXPECT_EQ(mode(), mode_clash_shown);
  EXPECT_EQ(window->Label1()->text().toStdString(), not_shown);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 2);
  EXPECT_EQ(line_of("A", "D"), 0);
  // Refusal moves nothing and draws no line AD.
  EXPECT_EQ(figure::place_of(figure::find_point_by_letter("D")), (figure::place{330, 200})) << "D stays put";
}

}  // namespace
}  // namespace app_test
