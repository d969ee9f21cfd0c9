/*
 * Shows the program's first window: a frameless, always-on-top splash centred on the primary
 * screen, with a drawn triangle and the program's titles. A single-shot timer, or any key press,
 * calls `finish`. `finish` acts only once: it closes the splash and opens the main window with the
 * command line the splash was given.
 */
#include "app/windows/splash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/windows/main_window.h"
#include "platform/ui.h"

namespace app {

namespace {
// The size is in twips and is converted to pixels, so the splash follows the platform's scale.
constexpr int splash_width_twips = 7500;
constexpr int splash_height_twips = 4560;
constexpr int splash_milliseconds = 1000;
}  // namespace

splash_window::splash_window(const std::string& command_line)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      command_line(command_line),
      timer(new QTimer(this)) {
  setObjectName("frmSplash");
  setFixedSize(platform::twips_to_pixels(splash_width_twips),
               platform::twips_to_pixels(splash_height_twips));
  // The splash is moved only when a primary screen exists. Otherwise it stays at its default
  // position.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  timer->setSingleShot(true);
  // `finish` is tied to the timer with `this` as context, so the connection ends when the splash
  // is destroyed.
  connect(timer, &QTimer::timeout, this, [this] { finish(); });
  timer->start(splash_milliseconds);
}

void splash_window::finish() {
  // The timer and a key press can both arrive. The flag makes sure the main window is opened only
  // once.
  if (finished) return;
  finished = true;
  // The timer is stopped so that a key press before it fires leaves no timeout waiting.
  timer->stop();
  close();
  // The main window starts after the splash is closed, so the splash is off screen when start-up
  // begins.
  show_main_window(command_line);
}

void splash_window::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  // Leaves a 16-pixel border in the palette colour around a light panel.
  painter.fillRect(rect().adjusted(16, 16, -16, -16), QColor(240, 244, 250));
  painter.setPen(QColor(0, 0, 128));
  painter.drawLine(60, 200, 250, 80);
  painter.drawLine(250, 80, 420, 220);
  painter.drawLine(420, 220, 60, 200);
  QFont font = painter.font();
  font.setPixelSize(40);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(rect().adjusted(0, 0, 0, -60), Qt::AlignHCenter | Qt::AlignBottom, "Corvane");
  font.setPixelSize(18);
  font.setBold(false);
  painter.setFont(font);
  painter.drawText(rect().adjusted(0, 0, 0, -30), Qt::AlignHCenter | Qt::AlignBottom,
                   "平面几何教学与自动证明");
}

// Any key at all ends the splash; which key it was is not looked at.
void splash_window::keyPressEvent(QKeyEvent*) { finish(); }

}  // namespace app
