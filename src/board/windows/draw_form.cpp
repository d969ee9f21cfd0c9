#include "board/windows/draw_form.h"

#include <QVBoxLayout>

#include "board/windows/picture_view.h"
#include "platform/ui.h"

namespace board {

QWidget* make_draw_form(QWidget* parent) {
  auto* form = new QWidget(parent);
  form->setObjectName("Draw_form");
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new picture_view("Draw_form", form));
  platform::bind_item("Draw_form", [form](const platform::ui_item& item) {
    form->setWindowTitle(QString::fromStdString(item.caption));
  });
  return form;
}

}  // namespace board
