// The control window: its place, its modes and the texts written with it.
#include <QFontMetrics>
#include <QTimer>
#include <QWindow>

#include "markpen/markpen_fixture.h"

namespace {

// The box around the layer's non-white pixels; empty when all are white.
QRect marked_area(const QImage& layer) {
  QRect area;
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      if ((layer.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

TEST_F(MarkerPen, ControlWindowStaysOnTopAtItsPlace) {
  EXPECT_EQ(control().windowTitle(), QStringLiteral("标示笔"));
  EXPECT_TRUE(control().isVisible());
  EXPECT_TRUE(control().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(control().windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(control().pos(), QPoint(100, 100));
  EXPECT_EQ(control().size(), QSize(190, 40));
  EXPECT_FALSE(overlay().isVisible());
  EXPECT_EQ(markpen::marker_colour, qRgb(0, 255, 0));
  EXPECT_EQ(markpen::marker_width, 2);
}

// While the overlay shows, the control window belongs to it, so that a
// window manager keeps it above the full-screen overlay; paused, it stands
// on its own again. Start, clear and pause each keep it so.
TEST_F(MarkerPen, TheControlWindowBelongsToTheShownOverlay) {
  const auto owner = [this] { return control().windowHandle() ? control().windowHandle()->transientParent() : nullptr; };
  // Only tool windows tell the window manager whom they belong to.
  EXPECT_EQ(control().windowType(), Qt::Tool);
  EXPECT_TRUE(overlay().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(owner(), nullptr);
  control().Command1.click();
  ASSERT_TRUE(overlay().isVisible());
  ASSERT_NE(overlay().windowHandle(), nullptr);
  EXPECT_EQ(owner(), overlay().windowHandle());
  EXPECT_TRUE(control().isVisible());
  EXPECT_TRUE(control().windowFlags() & Qt::WindowStaysOnTopHint);
  control().Command3.click();
  EXPECT_EQ(owner(), overlay().windowHandle());
  // A left press on the overlay brings the control window forward and keeps it the overlay's.
  press(300, 300);
  release(300, 300);
  EXPECT_EQ(owner(), overlay().windowHandle());
  EXPECT_TRUE(control().isVisible());
  control().Command1.click();
  EXPECT_FALSE(overlay().isVisible());
  EXPECT_EQ(owner(), nullptr);
  EXPECT_TRUE(control().isVisible());
}

TEST_F(MarkerPen, WritingModeWritesTheWholeTextOnce) {
  control().Command1.click();
  QImage untouched = markpen::drawing_layer.image;

  control().Command5.click();
  EXPECT_EQ(control().Command5.text(), QStringLiteral("输入字"));
  EXPECT_EQ(control().size(), QSize(190, 66));
  control().InputWord.setText(QStringLiteral("中文ab"));

  press(100, 100, Qt::RightButton);
  EXPECT_EQ(markpen::drawing_layer.image, untouched);
  EXPECT_EQ(control().Command5.text(), QStringLiteral("输入字"));

  press(100, 100);
  QRect area = marked_area(markpen::drawing_layer.image);
  ASSERT_FALSE(area.isEmpty());
  EXPECT_GE(area.left(), 100);
  EXPECT_GE(area.top(), 100);
  int before_b = QFontMetrics(markpen::text_font()).horizontalAdvance(QStringLiteral("中文a"));
  EXPECT_GT(area.right(), 100 + before_b);
  EXPECT_EQ(control().Command5.text(), QStringLiteral("画笔"));
  EXPECT_TRUE(control().InputWord.text().isEmpty());
  EXPECT_EQ(control().size(), QSize(190, 40));
}

TEST_F(MarkerPen, EmptyTextWritesNothing) {
  control().Command1.click();
  QImage untouched = markpen::drawing_layer.image;
  control().Command5.click();
  press(100, 100);
  EXPECT_EQ(markpen::drawing_layer.image, untouched);
  EXPECT_EQ(control().Command5.text(), QStringLiteral("画笔"));
}

TEST_F(MarkerPen, SecondPenClickLeavesWritingMode) {
  control().Command5.click();
  control().Command5.click();
  EXPECT_EQ(control().Command5.text(), QStringLiteral("画笔"));
  EXPECT_EQ(control().size(), QSize(190, 40));
  EXPECT_FALSE(markpen::text_mode);
}

// "结束" ends the program, and so does closing the window from the title
// bar: a hidden control window would keep the program running unseen.
TEST_F(MarkerPen, EndAndCloseEndTheProgram) {
  for (bool by_button : {true, false}) {
    SCOPED_TRACE(by_button ? "结束" : "close");
    QTimer::singleShot(0, &control(), [this, by_button] {
      if (by_button) control().Command2.click();
      else control().close();
    });
    QTimer too_late;  // ends the wait when the program did not end
    too_late.setSingleShot(true);
    QObject::connect(&too_late, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    too_late.start(60000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
  }
}

}  // namespace
