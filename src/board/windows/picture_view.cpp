#include "board/windows/picture_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
  const Qt::MouseButtons buttons = kind == platform::input_kind::mouse_move
                                       ? event->buttons()
                                       : Qt::MouseButtons(event->button());
  input.button = buttons & Qt::RightButton ? 2 : (buttons & Qt::LeftButton ? 1 : 0);
  input.shift = event->modifiers() & Qt::ShiftModifier ? 1 : 0;
  return input;
}

}  // namespace

picture_view::picture_view(const std::string& picture_name, QWidget* parent)
    : QWidget(parent), name(picture_name) {
  setObjectName(QString::fromStdString(picture_name));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  platform::set_change_hook(platform::picture(name), [this] { update(); });
}

picture_view::~picture_view() { platform::set_change_hook(platform::picture(name), nullptr); }

void picture_view::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, platform::canvas_image(platform::picture(name)));
}

void picture_view::resizeEvent(QResizeEvent*) {
  platform::resize_canvas(platform::picture(name), width(), height());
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
  platform::input_event input;
  input.kind = platform::input_kind::key_down;
  input.key = event->key();
  input.shift = event->modifiers() & Qt::ShiftModifier ? 1 : 0;
  platform::deliver_input(name, input);
  if (event->text().isEmpty()) return;
  input.kind = platform::input_kind::key_press;
  input.key = int(event->text().at(0).unicode());
  platform::deliver_input(name, input);
}

}  // namespace board
