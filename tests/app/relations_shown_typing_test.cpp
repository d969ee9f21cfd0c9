// Relations typed about points the board has drawn already: the problem
// window takes the sentence when the figure shows the relation, and draws
// what it states; it refuses it under the caret when the figure does not.
#include "problem_window_fixture.h"

#include <QLabel>

#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"

namespace app_test {
namespace {

using namespace statement;

constexpr const char* not_shown = "图形与条件不符，请重新输入。";

class RelationsShown : public ProblemWindowTest {
 protected:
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
  static int ink_near(figure::place p) {
    int count = 0;
    for (int y = p.y - 2; y <= p.y + 2; ++y)
      for (int x = p.x - 2; x <= p.x + 2; ++x) count += platform::pixel(figure::board(), x, y) != 0xFFFFFFu;
    return count;
  }
  static int line_of(const char* p, const char* q) {
    int pp = 0, pq = 0;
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
    EXPECT_EQ(figure::table_counts.applied_sentences_count, 1) << "the sentence waits for its last letter";
    EXPECT_EQ(figure::line_at(line_of("C", "A")).perpendiculars.count, 0);
  }
}

TEST_F(RelationsShown, TheBisectorThroughADrawnPointIsDrawnWhereItLiesOnTheBisector) {
  // A right angle at A: its bisector runs from (200, 300) towards (300, 200).
  any_triangle({200, 300}, {400, 300}, {200, 100});
  // D where the bisector meets BC, drawn before the bisector is stated.
  queue_keys("bacbcd");
  choose(-51);
  ASSERT_EQ(figure::place_of(figure::find_point_by_letter("D")), (figure::place{300, 200}));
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
  queue_board_click(330, 200);
  choose(0);
  ASSERT_NE(figure::find_point_by_letter("D"), 0);

  queue_keys("adbc");
  choose(-50);
  EXPECT_EQ(mode(), mode_clash_shown);
  EXPECT_EQ(window->Label1()->text().toStdString(), not_shown);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 2);
  EXPECT_EQ(line_of("A", "D"), 0);
  EXPECT_EQ(figure::place_of(figure::find_point_by_letter("D")), (figure::place{330, 200})) << "D stays put";
}

}  // namespace
}  // namespace app_test
