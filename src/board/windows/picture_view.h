// A widget showing one of the platform's pictures by name. It repaints when
// the picture changes, gives the picture its own size, and hands mouse and
// key input to the picture's input receiver.
#pragma once

#include <QWidget>
#include <string>

namespace board {

class picture_view : public QWidget {
 public:
  picture_view(const std::string& picture_name, QWidget* parent = nullptr);
  ~picture_view() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  std::string name;
};

}  // namespace board
