#include "board/windows/draw_form.h"

#include <QEvent>
#include <QVBoxLayout>

#include "board/board_input.h"

#include "board/windows/picture_view.h"
#include "platform/ui.h"

namespace board {

namespace {

// Tells the board when its view loses the focus.
class focus_watch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) board_lost_focus();
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QWidget* make_draw_form(QWidget* parent) {
  auto* form = new QWidget(parent);
  form->setObjectName("Draw_form");
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* board_view = new picture_view("Draw_form", form);
  board_view->installEventFilter(new focus_watch(board_view));
  layout->addWidget(board_view);
  // The picture laid over the board at (0, 0), the board's size, while the
  // dynamic figure's view point is set.
  auto* cover = new picture_view("Draw_form.Picture1", board_view);
  cover->hide();
  platform::bind_item("Draw_form.Picture1", [cover, board_view](const platform::ui_item& item) {
    cover->setGeometry(0, 0, board_view->width(), board_view->height());
    cover->setVisible(item.visible);
    if (item.visible) cover->raise();
  });
  QObject::connect(form, &QObject::destroyed, [] { platform::bind_item("Draw_form.Picture1", nullptr); });
  platform::bind_item("Draw_form", [form](const platform::ui_item& item) {
    form->setWindowTitle(QString::fromStdString(item.caption));
  });
  return form;
}

}  // namespace board
