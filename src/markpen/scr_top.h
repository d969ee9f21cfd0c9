// The overlay: a frameless opaque window over the whole primary screen that
// shows a snapshot of the screen ANDed with the drawing layer, and takes the
// mouse to draw strokes and place texts. A translucent window would need a
// compositing manager and would still take every click, so the screen is
// captured instead.
#pragma once
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace markpen {

class ScrTop : public QWidget {
 public:
  ScrTop();

  // Hides the overlay if it shows, lets the screen repaint, captures it and
  // shows the capture with the layer over the primary screen. False, and
  // hidden, when the screen gives no picture.
  bool load();
  // Shows snapshot AND layer over `area` (overlay pixels).
  void combine(const QRect& area);
  // What the overlay shows.
  const QImage& shown() const { return shown_; }

  // Combines the whole layer once the mouse has rested for half a second.
  QTimer Timer1;
  bool stroke_started = false;
  int last_x = 0;
  int last_y = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage snapshot_;
  QImage shown_;
};

}  // namespace markpen
