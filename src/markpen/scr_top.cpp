/*
 * Runs the full-screen overlay. load hides a shown overlay, waits for the screen to repaint,
 * captures it as snapshot_ and shows it. combine rebuilds shown_ over a rectangle as snapshot_
 * ANDed with the drawing layer and asks for a repaint, which paintEvent copies out of shown_. A
 * drag with the left button draws segments into the layer and combines only their bounds; half a
 * second after the last move the timer combines the whole overlay. Presses are passed on to the
 * control window for writing text and bringing it forward.
 */
#include "markpen/scr_top.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include "markpen/controlfrm.h"
#include "markpen/pen_state.h"

namespace markpen {

namespace {

constexpr int rest_interval_ms = 500;
// Long enough for the windows that the overlay covered to repaint before
// the screen is captured.
constexpr int repaint_wait_ms = 200;

QRect primary_screen_area() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

void let_screen_repaint() {
  QElapsedTimer waited;
  waited.start();
  // Keeps handling events while it waits, so the hide and the repaints of the uncovered windows
  // happen before the capture.
  while (waited.elapsed() < repaint_wait_ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

}  // namespace

// On top of every other window, as a slide is: only the control window,
// which belongs to it, lies above it.
ScrTop::ScrTop() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  Timer1.setInterval(rest_interval_ms);
  QObject::connect(&Timer1, &QTimer::timeout, this, [this] { combine(rect()); });
}

bool ScrTop::load() {
  if (isVisible()) {
    // A capture taken now would hold the overlay itself.
    hide();
    if (windows.control) windows.control->stay_above(nullptr);
    let_screen_repaint();
  }
  QRect area = primary_screen_area();
  screen_width = area.width();
  screen_height = area.height();
  QImage image = capture_screen();
  if (image.isNull()) return false;
  snapshot_ = image.convertToFormat(QImage::Format_RGB32);
  // A capture of another size is scaled to the screen area, so overlay pixel (x, y) matches layer
  // pixel (x, y).
  if (snapshot_.size() != area.size()) snapshot_ = snapshot_.scaled(area.size());
  shown_ = snapshot_;
  setGeometry(area);
  combine(rect());
  show();
  if (windows.control) windows.control->stay_above(this);
  return true;
}

void ScrTop::combine(const QRect& area) {
  QRect part = area & shown_.rect();
  if (part.isEmpty()) return;
  QPainter painter(&shown_);
  // The snapshot is restored first: the AND only darkens, so ANDing over the last result would
  // pile up old colours.
  painter.drawImage(part.topLeft(), snapshot_, part);
  // Destination becomes source AND destination: white layer pixels keep the snapshot, and a pure
  // green pixel keeps only the snapshot's green channel.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(part.topLeft(), drawing_layer.image, part);
  painter.end();
  update(part);
}

void ScrTop::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QRect area = event->rect();
  painter.drawImage(area.topLeft(), shown_, area);
}

void ScrTop::mousePressEvent(QMouseEvent* event) {
  Controlfrm* control = windows.control.get();
  if (!control) return;
  QPoint at = event->position().toPoint();
  // In writing mode a left press places the text, and the whole overlay is combined again to show
  // it.
  if (event->button() == Qt::LeftButton && text_mode) {
    control->write_typed_text(at.x(), at.y());
    combine(rect());
  }
  if (event->button() == Qt::RightButton) control->activateWindow();
  // Every press brings the control window forward; a right press also makes it the active window.
  control->bring_to_front();
}

void ScrTop::mouseMoveEvent(QMouseEvent* event) {
  // Stopping and starting on every move restarts the half-second count, so the timer fires only
  // once the mouse rests.
  Timer1.stop();
  QPoint at = event->position().toPoint();
  // Only while the left button alone is held; the first move of a stroke just records where the
  // stroke starts.
  if (event->buttons() == Qt::LeftButton) {
    if (stroke_started) {
      CLine line;
      SetLine(line, last_x, last_y, at.x(), at.y(), marker_colour, marker_width);
      Draw(line, drawing_layer.image);
      combine(bounds(line));
    }
    stroke_started = true;
    last_x = at.x();
    last_y = at.y();
  }
  Timer1.start();
}

// The next drag starts a new stroke instead of joining its first point to the end of this one.
void ScrTop::mouseReleaseEvent(QMouseEvent*) { stroke_started = false; }

}  // namespace markpen
