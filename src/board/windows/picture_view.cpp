/*
 * Connects a Qt widget to one named platform canvas. The constructor hooks the canvas so any
 * change schedules a repaint, and the destructor unhooks it. Painting copies the canvas image onto
 * white, and resizing only ever enlarges the canvas. Mouse and key events become
 * platform::input_event values handed to platform::deliver_input under the picture's name.
 */
#include "board/windows/picture_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/canvas_qt.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace board {

namespace {

platform::input_event mouse_input(platform::input_kind kind, const QMouseEvent* event) {
  platform::input_event input;
  input.kind = kind;
  input.x = int(event->position().x());
  input.y = int(event->position().y());
  // A move reports every button held, a press or release only the button that changed; with both
  // held, the right button wins and gives 2.
  const Qt::MouseButtons buttons = kind == platform::input_kind::mouse_move
                                       ? event->buttons()
                                       : Qt::MouseButtons(event->button());
  input.button = buttons & Qt::RightButton ? 2 : (buttons & Qt::LeftButton ? 1 : 0);
  input.shift = event->modifiers() & Qt::ShiftModifier ? 1 : 0;
  return input;
}

// The key codes the handlers test (Enter 13, Escape 27, the arrows), as the
// desktop's virtual keys number them.
int key_code_of(const QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
  if (key == Qt::Key_Escape) return 27;
  if (key == Qt::Key_Right) return platform::key_right_arrow;
  // Printable keys pass their Qt code, which for letters is the upper-case character, so 'a' and
  // 'A' both give 65; all other keys give 0.
  if (key >= 0x20 && key <= 0x7E) return key;
  return 0;
}

}  // namespace

picture_view::picture_view(const std::string& picture_name, QWidget* parent)
    : QWidget(parent), name(picture_name) {
  setObjectName(QString::fromStdString(picture_name));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // The hook captures this, so the destructor removes it before the widget goes.
  platform::set_change_hook(platform::picture(name), [this] { update(); });
}

picture_view::~picture_view() {
  // Guarded so that a picture no longer there is not asked for.
  if (platform::has_picture(name)) platform::set_change_hook(platform::picture(name), nullptr);
}

void picture_view::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, platform::canvas_image(platform::picture(name)));
}

// The picture only grows with its window, so nothing drawn is cut off when
// the window shrinks for a while.
void picture_view::resizeEvent(QResizeEvent*) {
  platform::canvas& c = platform::picture(name);
  if (platform::canvas_width(c) < width() || platform::canvas_height(c) < height())
    platform::resize_canvas(c, std::max(width(), platform::canvas_width(c)),
                            std::max(height(), platform::canvas_height(c)));
}

void picture_view::mousePressEvent(QMouseEvent* event) {
  platform::deliver_input(name, mouse_input(platform::input_kind::mouse_down, event));
}

void picture_view::mouseMoveEvent(QMouseEvent* event) {
  platform::deliver_input(name, mouse_input(platform::input_kind::mouse_move, event));
}

void picture_view::mouseReleaseEvent(QMouseEvent* event) {
  platform::deliver_input(name, mouse_input(platform::input_kind::mouse_up, event));
}

void picture_view::keyPressEvent(QKeyEvent* event) {
  // The key state is noted before delivery, so a handler reading it can see the key as held.
  platform::note_key_state(key_code_of(event), true);
  platform::input_event input;
  input.kind = platform::input_kind::key_down;
  input.key = key_code_of(event);
  input.shift = event->modifiers() & Qt::ShiftModifier ? 1 : 0;
  platform::deliver_input(name, input);
  // Keys with text get a second event carrying the character: typing a gives key_down 65, then
  // key_press 97.
  if (event->text().isEmpty()) return;
  input.kind = platform::input_kind::key_press;
  input.key = int(event->text().at(0).unicode());
  platform::deliver_input(name, input);
}

void picture_view::keyReleaseEvent(QKeyEvent* event) { platform::note_key_state(key_code_of(event), false); }

}  // namespace board
