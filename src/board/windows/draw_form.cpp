#include "board/windows/draw_form.h"

#include <QEvent>
#include <QResizeEvent>
#include <algorithm>
#include <QPointer>
#include <QVBoxLayout>

#include "board/board_input.h"

#include "board/windows/picture_view.h"
#include "platform/canvas.h"
#include "platform/ui.h"

namespace board {

namespace {

// Tells the board when its view loses the focus, and keeps the hidden cover
// picture as large as the board: the figure is kept there under highlights
// and previews and copied back whole.
class board_watch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) board_lost_focus();
    if (event->type() == QEvent::Resize) {
      const QSize size = static_cast<QResizeEvent*>(event)->size();
      platform::canvas& cover = platform::picture("Draw_form.Picture1");
      platform::resize_canvas(cover, std::max(size.width(), platform::canvas_width(cover)),
                              std::max(size.height(), platform::canvas_height(cover)));
    }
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
  board_view->installEventFilter(new board_watch(board_view));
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
