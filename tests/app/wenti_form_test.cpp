// The problem window's widget: its caption and tabs, its picture showing
// the rows as drawn, and real key and mouse events reaching the handlers.
#include "problem_window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

namespace app_test {
namespace {

using namespace statement;

// At start the window shows its caption and three tabs, with Label1 and Picture4 hidden.
TEST_F(ProblemWindowTest, WindowHasItsCaptionAndThreeTabs) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("问　　题"));
  ASSERT_EQ(window->SSTab1()->count(), 3);
  EXPECT_EQ(window->SSTab1()->tabText(0), QStringLiteral("传统证明"));
  EXPECT_EQ(window->SSTab1()->tabText(1), QStringLiteral("逆向推理"));
  EXPECT_EQ(window->SSTab1()->tabText(2), QStringLiteral("测量记录"));
  EXPECT_FALSE(window->Label1()->isVisible());
  EXPECT_FALSE(window->Picture4()->isVisible());
}

TEST_F(ProblemWindowTest, PictureShowsTheRowsAsDrawn) {
  choose(2);
  // The queued events are processed so the widget repaints before it is grabbed.
  QApplication::processEvents();
  const QImage shown = window->Picture1()->grab().toImage();
  const platform::canvas& drawn = problem_picture();
  int inked = 0;
  // Only the top-left area up to 200 by 60 is compared, less if the grabbed image is smaller.
  for (int y = 0; y < std::min(shown.height(), 60); ++y)
    for (int x = 0; x < std::min(shown.width(), 200); ++x) {
      const platform::colour c = platform::pixel(drawn, x, y);
      // QImage::pixel includes alpha, so the mask keeps only the RGB part for the comparison with
      // the canvas colour.
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, c) << x << "," << y;
      inked += c != 0xFFFFFF;
    }
  // At least one non-white pixel, so two blank pictures cannot pass the comparison.
  EXPECT_GT(inked, 0);
}

TEST_F(ProblemWindowTest, KeysAndClicksOfTheWidgetReachTheSentence) {
  queue_keys("aa");
  choose(-1);  // waits no more once the clash shows
  // A key sent straight to the picture widget fills the next slot, giving "AB＝□□".
  QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  QApplication::sendEvent(window->Picture1(), &press);
  EXPECT_EQ(text(), "AB＝□□");

  const QPointF at(10, 25);
  // A right press at (10, 25), with its global position mapped from the widget, offers that row
  // for deletion; "y" then confirms it, leaving no rows.
  QMouseEvent right(QEvent::MouseButtonPress, at, window->Picture1()->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(window->Picture1(), &right);
  EXPECT_EQ(mode(), mode_offered_for_deletion);
  QKeyEvent yes(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
  QApplication::sendEvent(window->Picture1(), &yes);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
}

TEST_F(ProblemWindowTest, ClickedSlotIsFilledByTheNextKey) {
  queue_keys("abcd");
  choose(2);
  // Zeroed so the check at the end counts only the hand-on caused by the typed key.
  figure::table_counts.applied_sentences_count = 0;
  // The first x, going right, whose piece is slot 1.
  int b_x = 0;
  // Each step resets the mode and the clicked slot before drawing with x passed in, so a hit at an
  // earlier x cannot carry over; the scan stops at the first x that hits slot 1.
  for (int x = 1; x < 200 && b_x == 0; ++x) {
    entry.input_mode = mode_typing;
    entry.clicked_slot = -1;
    draw_sentences(problem_picture(), draw_normal, 0, x, 0, 0);
    if (mode() == mode_slot_clicked && entry.clicked_slot == 1) b_x = x;
  }
  ASSERT_GT(b_x, 0);
  EXPECT_FALSE(platform::timer_enabled(caret_timer_name)) << "the caret rests on the chosen piece";
  // The typed key replaces the piece in slot 1, giving "AX∥CD.".
  type("x");
  EXPECT_EQ(text(), "AX∥CD.");
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1) << "the changed sentence is handed on again";
}

TEST_F(ProblemWindowTest, ClickingTheChosenSlotAgainTakesTheChoiceBack) {
  queue_keys("ab");
  choose(2);
  int x = 1;
  for (; x < 200; ++x) {
    entry.input_mode = mode_typing;
    entry.clicked_slot = -1;
    draw_sentences(problem_picture(), draw_normal, 0, x, 0, 0);
    if (entry.clicked_slot == 0) break;
  }
  ASSERT_EQ(entry.clicked_slot, 0);
  // The second draw at the same x, with no reset in between, hits the chosen slot again and takes
  // the choice back.
  draw_sentences(problem_picture(), draw_normal, 0, x, 0, 0);
  EXPECT_EQ(entry.clicked_slot, -1);
  EXPECT_EQ(mode(), mode_typing);
}

}  // namespace
}  // namespace app_test
