// Letters typed into sentences that name circles and angles: which names
// the problem window refuses under the caret and which it draws, and the
// hidden line a point must be clicked on, shown while the board waits.
#include "problem_window_fixture.h"

#include <QLabel>
#include <cmath>

#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "support/placed_points.h"

namespace app_test {
namespace {

using namespace statement;

class SentenceNames : public ProblemWindowTest {
 protected:
  void SetUp() override {
    ProblemWindowTest::SetUp();
    platform::resize_canvas(figure::board(), 640, 480);
    platform::clear_canvas(figure::board());
  }
  static int add_point(const char* name, int x, int y) {
    const int p = test_support::placed(name, x, y);
    figure::point_at(p).drawn = 1;
    return p;
  }
  static double distance(int p, int q) {
    const figure::place a = figure::place_of(p), b = figure::place_of(q);
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
  }
  static int board_ink_near(int x, int y, int reach = 2) {
    const platform::canvas& board = figure::board();
    int count = 0;
    for (int v = y - reach; v <= y + reach; ++v)
      for (int u = x - reach; u <= x + reach; ++u) count += platform::pixel(board, u, v) != 0xFFFFFFu;
    return count;
  }
};

TEST_F(SentenceNames, EachCircleThroughTheOthersCentreMeetsItAtAPointOfBoth) {
  // "C是⊙B(A)和⊙A(B)的一个交点": the two circles of an equilateral triangle.
  const int a = add_point("A", 200, 300);
  const int b = add_point("B", 400, 300);
  queue_keys("cbaab");
  queue_board_click(300, 127);
  choose(13);
  EXPECT_FALSE(platform::is_visible(clash_label_name)) << platform::caption_of(clash_label_name);
  EXPECT_NE(mode(), mode_clash_shown);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
  const int c = figure::find_point_by_letter("C");
  ASSERT_NE(c, 0);
  EXPECT_NEAR(distance(c, a), 200, 2);
  EXPECT_NEAR(distance(c, b), 200, 2);
}

TEST_F(SentenceNames, ACircleWhosePointIsItsCentreIsRefused) {
  // The first circle ⊙B(B), the second ⊙A(A).
  for (const char* keys : {"cbb", "cbaaa"}) {
    SCOPED_TRACE(keys);
    TearDown();
    SetUp();
    add_point("A", 200, 300);
    add_point("B", 400, 300);
    queue_keys(keys);
    choose(13);
    EXPECT_EQ(mode(), mode_clash_shown);
    EXPECT_EQ(platform::caption_of(clash_label_name), "圆的半径为零！");
    EXPECT_TRUE(window->Label1()->isVisible());
    EXPECT_EQ(figure::table_counts.applied_sentences_count, 0);
  }
}

TEST_F(SentenceNames, TheVertexOfABisectedAngleIsTypedOnceAndItsBisectorShownForD) {
  // "AD是∠BAC的平分线" typed with the vertex a second time: the fourth
  // letter names the angle's second side and may not be the vertex.
  queue_keys("adba");
  choose(-50);
  EXPECT_EQ(mode(), mode_clash_shown);
  EXPECT_EQ(platform::caption_of(clash_label_name), "线段两端同名！");
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 0);

  // C instead: A, B and C are clicked, then D on the bisector of ∠BAC,
  // which the board shows dotted through A while it waits.
  queue_board_click(200, 300);
  queue_board_click(400, 300);
  queue_board_click(200, 100);
  int guide_ink = -1;
  queue_look([&] {
    EXPECT_EQ(platform::status_text(1), "请在作图板上点出点D");
    guide_ink = board_ink_near(120, 380) + board_ink_near(450, 50);
  });
  queue_board_click(300, 200);
  type("c");
  EXPECT_EQ(text(), "AD是∠BAC的平分线");
  EXPECT_GT(guide_ink, 0) << "the bisector is shown beyond A and beyond D";
  EXPECT_EQ(board_ink_near(120, 380) + board_ink_near(450, 50), 0) << "and taken off once D is placed";
  const int d = figure::find_point_by_letter("D");
  ASSERT_NE(d, 0);
  EXPECT_EQ(figure::place_of(d), (figure::place{300, 200}));
  int pa = 0, pd = 0;
  EXPECT_NE(figure::find_figure_line(figure::find_point_by_letter("A"), d, pa, pd), 0) << "AD is drawn";
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
}

TEST_F(SentenceNames, TheNewEndOfAParallelIsClickedOnTheParallelShownThroughItsPartner) {
  // "AC∥FG" with A and C drawn: F is clicked anywhere, then G on the
  // parallel to AC through F, which the board shows dotted while it waits.
  add_point("A", 200, 300);
  add_point("C", 400, 300);
  queue_keys("acf");
  choose(2);
  queue_board_click(300, 150);
  int guide_ink = -1;
  std::string prompt;
  queue_look([&] {
    prompt = platform::status_text(1);
    guide_ink = board_ink_near(80, 150) + board_ink_near(600, 150);
  });
  queue_board_click(350, 250);  // off the parallel: no point
  queue_board_click(460, 150);
  type("g");
  EXPECT_EQ(text(), "AC∥FG.");
  EXPECT_EQ(prompt, "请在作图板上点出点G");
  EXPECT_GT(guide_ink, 0) << "the parallel is shown on both sides of F";
  EXPECT_EQ(board_ink_near(80, 150) + board_ink_near(600, 150), 0) << "and taken off once G is placed";
  EXPECT_EQ(platform::status_text(1), "");
  const int f = figure::find_point_by_letter("F"), g = figure::find_point_by_letter("G");
  ASSERT_NE(g, 0);
  EXPECT_EQ(figure::place_of(f), (figure::place{300, 150}));
  EXPECT_EQ(figure::place_of(g), (figure::place{460, 150}));
  EXPECT_EQ(figure::table_counts.points_count, 4) << "the click off the parallel made nothing";
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
}

}  // namespace
}  // namespace app_test
