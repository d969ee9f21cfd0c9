// The splash window `frmSplash`: the program's first window. After a second,
// or at the first key, it closes and the main window starts, once.
#pragma once

#include <QWidget>
#include <string>

class QTimer;

namespace app {

class splash_window : public QWidget {
 public:
  explicit splash_window(const std::string& command_line);
  // Closes the splash window and starts the main window; only the first call acts.
  void finish();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string command_line;
  QTimer* timer;
  bool finished = false;
};

}  // namespace app
