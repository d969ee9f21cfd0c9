// A marker pen loaded as the program loads it, on a made-up screen: the
// capture returns `screen`, and counts captures taken while the overlay
// showed.
#pragma once
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <array>
#include <gtest/gtest.h>

#include "markpen/markpen.h"

using rgb = std::array<int, 3>;

// Reads one pixel as red, green and blue levels, leaving out alpha, so tests compare colours as
// plain triples that gtest can print on failure.
inline rgb rgb_at(const QImage& image, int x, int y) {
  QRgb value = image.pixel(x, y);
  return {qRed(value), qGreen(value), qBlue(value)};
}

// Each test gets a white image the size of the primary screen as its screen; a test that wants
// other content must paint it before the first capture, which clicking Start takes.
class MarkerPen : public ::testing::Test {
 protected:
  void SetUp() override {
    QRect area = QGuiApplication::primaryScreen()->geometry();
    screen = QImage(area.size(), QImage::Format_RGB32);
    screen.fill(Qt::white);
    markpen::text_mode = false;
    // The lambda holds `this`, so TearDown must put the real capture back before the fixture goes.
    // It counts every call, and separately the calls made while the overlay is visible.
    markpen::capture_screen = [this] {
      ++captures;
      if (markpen::windows.overlay->isVisible()) ++captures_while_shown;
      return screen;
    };
    markpen::show_control_window();
  }
  void TearDown() override {
    markpen::windows = {};
    markpen::capture_screen = markpen::capture_primary_screen;
  }

  markpen::Controlfrm& control() { return *markpen::windows.control; }
  markpen::ScrTop& overlay() { return *markpen::windows.overlay; }
  rgb shown(int x, int y) { return rgb_at(overlay().shown(), x, y); }

  // The event goes straight to the overlay, with local and global position both (x, y). `held` is
  // the button state after the event: a press holds its own button, a move holds the left button,
  // and a release holds none.
  void mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(x, y), QPointF(x, y), button, held, Qt::NoModifier);
    QApplication::sendEvent(&overlay(), &event);
  }
  void press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonPress, x, y, button, button);
  }
  void drag_to(int x, int y) { mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
  void release(int x, int y) { mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton); }

  // Left press at (100, 300), through (110, 300) to (700, 300).
  void draw_stroke() {
    press(100, 300);
    drag_to(110, 300);
    drag_to(700, 300);
    release(700, 300);
  }

  QImage screen;
  int captures = 0;
  int captures_while_shown = 0;
};
