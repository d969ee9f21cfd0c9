/*
 * Drives the marker pen from a small control window. Start has the overlay capture the screen and
 * starts its rest timer; while running, the same button stops the timer, hides the overlay and
 * frees this window from it. Clear whitens the drawing layer and captures again; settings opens
 * the palette; the pen button switches writing mode, in which the window grows to show the text
 * box. show_control_window must run first: it sets the screen size and pen values and creates the
 * overlay, palette and this window in windows, which every handler reads.
 */
#include "markpen/controlfrm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "markpen/carcplan.h"
#include "markpen/pen_state.h"
#include "markpen/scr_top.h"

namespace markpen {

namespace {

// The place the window goes back to, also when it leaves writing mode.
constexpr QPoint control_position(100, 100);
// White leaves the snapshot unchanged under the overlay's AND, so a white layer shows no marks.
constexpr QRgb layer_white = qRgb(255, 255, 255);

void place_button(QPushButton& button, const char* name, const QString& caption, int x, int y) {
  button.setObjectName(QLatin1String(name));
  button.setText(caption);
  button.setGeometry(x, y, 57, 17);
}

// Makes `window` belong to the overlay (nullptr: to nobody). Window managers
// keep a window above the one it belongs to, also over a full-screen one.
void belong_to(QWidget& window, QWidget* overlay) {
  // winId creates the native window, so windowHandle below is not null.
  window.winId();  // the native window exists from here on
  QWindow* owner = nullptr;
  if (overlay) {
    overlay->winId();
    owner = overlay->windowHandle();
  }
  // The owner is changed only when it differs, so repeated calls with the same overlay do not hide
  // the window.
  if (window.windowHandle()->transientParent() != owner) {
    // Window managers read the owner when the window is mapped.
    if (window.isVisible()) window.hide();
    window.windowHandle()->setTransientParent(owner);
  }
}

}  // namespace

// A tool window, so that it can belong to the overlay while that shows.
Controlfrm::Controlfrm()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint),
      Command1(this),
      Command3(this),
      Command2(this),
      Command5(this),
      Command4(this),
      InputWord(this) {
  setObjectName(QStringLiteral("Controlfrm"));
  setWindowTitle(QStringLiteral("标示笔"));
  place_button(Command1, "Command1", QStringLiteral("开始"), 0, 0);
  place_button(Command3, "Command3", QStringLiteral("清除"), 64, 0);
  place_button(Command2, "Command2", QStringLiteral("结束"), 128, 0);
  place_button(Command5, "Command5", QStringLiteral("画笔"), 0, 24);
  place_button(Command4, "Command4", QStringLiteral("设置"), 128, 24);
  InputWord.setObjectName(QStringLiteral("InputWord"));
  InputWord.setGeometry(0, 40, 185, 25);
  QObject::connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  QObject::connect(&Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  QObject::connect(&Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  QObject::connect(&Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  QObject::connect(&Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  move(control_position);
  // Starts in drawing mode, whose height cuts off the text box that lies at y = 40.
  setFixedSize(control_width, pen_mode_height);
}

void Controlfrm::stop_running() {
  windows.overlay->Timer1.stop();
  Command1.setText(QStringLiteral("开始"));
  running = false;
}

void Controlfrm::Command1_Click() {
  ScrTop& overlay = *windows.overlay;
  // Pausing hides the overlay and frees this window from it, so it is no longer kept above
  // anything.
  if (running) {
    stop_running();
    overlay.hide();
    stay_above(nullptr);
  } else if (overlay.load()) {
    Command1.setText(QStringLiteral("暂停"));
    running = true;
    overlay.Timer1.start();
  }
  update();
}

void Controlfrm::Command2_Click() { QCoreApplication::exit(0); }

void Controlfrm::Command3_Click() {
  ScrTop& overlay = *windows.overlay;
  // The layer is whitened before the capture, so the new overlay shows the screen without the old
  // strokes.
  SetBkColor(drawing_layer, layer_white);
  // load has already hidden a shown overlay, so on failure the run is stopped to match.
  if (!overlay.load()) {
    stop_running();
    return;
  }
  // Clearing also starts a run when none was going.
  Command1.setText(QStringLiteral("暂停"));
  running = true;
  overlay.Timer1.start();
}

void Controlfrm::Command4_Click() {
  // Opened while drawing, the palette belongs to the overlay as this window
  // does, or it would open under the full-screen layer.
  QWidget* overlay = windows.overlay && windows.overlay->isVisible() ? windows.overlay.get() : nullptr;
  belong_to(*windows.palette, overlay);
  windows.palette->show();
  windows.palette->raise();
}

void Controlfrm::Command5_Click() {
  // The first press enters writing mode and grows the window to show the text box; the next one
  // moves the window back to its start place and shrinks it to drawing mode.
  if (!text_mode) {
    Command5.setText(QStringLiteral("输入字"));
    setFixedSize(control_width, text_mode_height);
    text_mode = true;
    return;
  }
  Command5.setText(QStringLiteral("画笔"));
  move(control_position);
  setFixedSize(control_width, pen_mode_height);
  show();
  text_mode = false;
}

void Controlfrm::write_typed_text(int x, int y) {
  // Draws the text in the current marker colour, then empties the box and shrinks the window back
  // to drawing mode, like a second pen press, but without moving the window.
  WriteScr(drawing_layer, InputWord.text(), x, y, marker_colour);
  Command5.setText(QStringLiteral("画笔"));
  text_mode = false;
  InputWord.clear();
  setFixedSize(control_width, pen_mode_height);
}

void Controlfrm::bring_to_front() {
  show();
  raise();
}

void Controlfrm::stay_above(QWidget* overlay) {
  belong_to(*this, overlay);
  bring_to_front();
}

void Controlfrm::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}

void show_control_window() {
  QScreen* screen = QGuiApplication::primaryScreen();
  QSize size = screen ? screen->geometry().size() : QSize();
  screen_width = size.width();
  screen_height = size.height();
  marker_colour = start_colour;
  marker_width = start_width;
  // The overlay and palette are made before the control window, whose handlers use them, and the
  // layer is made at screen size and whitened before anything draws on it.
  windows.overlay = std::make_unique<ScrTop>();
  windows.palette = make_palette();
  windows.control = std::make_unique<Controlfrm>();
  ProduceMemDC(drawing_layer, screen_width, screen_height);
  SetBkColor(drawing_layer, layer_white);
  windows.control->show();
}

}  // namespace markpen
