// The control window "标示笔": a small window that stays on top of the
// others and starts, pauses, clears and ends the drawing, switches between
// drawing and writing, and opens the palette.
#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace markpen {

// Client sizes: the text box lies below the visible part in drawing mode.
inline constexpr int control_width = 190;
inline constexpr int pen_mode_height = 40;
inline constexpr int text_mode_height = 66;

class Controlfrm : public QWidget {
 public:
  Controlfrm();

  void Command1_Click();  // "开始" / "暂停"
  void Command2_Click();  // "结束"
  void Command3_Click();  // "清除"
  void Command4_Click();  // "设置"
  void Command5_Click();  // "画笔" / "输入字"

  // A left press on the overlay in writing mode: the typed text goes onto
  // the layer at (x, y) and the window returns to drawing mode.
  void write_typed_text(int x, int y);
  void bring_to_front();
  // While the overlay shows, the control window belongs to it (its window
  // is transient for the overlay's): window managers keep such a window
  // above the one it belongs to, also over a full-screen overlay, so that
  // its buttons stay within reach of the left button. nullptr when the
  // overlay is hidden.
  void stay_above(QWidget* overlay);

  QPushButton Command1;
  QPushButton Command3;
  QPushButton Command2;
  QPushButton Command5;
  QPushButton Command4;
  QLineEdit InputWord;
  bool running = false;  // the overlay shows and takes strokes

 protected:
  // Closing the window by the window manager ends the program: a hidden
  // control window would keep the single-instance lock with no way back.
  void closeEvent(QCloseEvent* event) override;

 private:
  void stop_running();
};

// Loads the control window with its overlay and palette and shows it.
void show_control_window();

}  // namespace markpen
