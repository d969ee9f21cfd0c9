#include "board/windows/draw_form.h"

#include <QPointer>
#include <QVBoxLayout>

#include "board/windows/picture_view.h"
#include "platform/ui.h"

namespace board {

QWidget* make_draw_form(QWidget* parent) {
  auto* form = new QWidget(parent);
  form->setObjectName("Draw_form");
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* board_view = new picture_view("Draw_form", form);
  layout->addWidget(board_view);
  platform::bind_item("Draw_form", [form](const platform::ui_item& item) {
    form->setWindowTitle(QString::fromStdString(item.caption));
  });
  // The cover laid over the board while points of a moving figure are
  // observed: it shows the board with their traces and takes the mouse.
  QPointer<picture_view> cover = new picture_view("Draw_form.Picture1", board_view);
  cover->hide();
  platform::set_visible("Draw_form.Picture1", false);
  QPointer<picture_view> under = board_view;
  platform::bind_item("Draw_form.Picture1", [cover, under](const platform::ui_item& item) {
    if (cover.isNull() || under.isNull()) return;
    cover->setGeometry(item.left, item.top, under->width(), under->height());
    cover->setVisible(item.visible);
    if (item.visible) cover->raise();
  });
  return form;
}

}  // namespace board
