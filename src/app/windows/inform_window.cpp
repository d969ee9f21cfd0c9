/*
 * Builds the information window. On the left a view holds a 360 by 2400 pixel proof picture with
 * the reason tree covering it; a vertical bar ranging over 0 to 100 sits between the view and the
 * fact list on the right. Rows, positions, visibility and the bar's value come from platform
 * records. Clicks in the list, the picture and the tree, and moves of the bar, go to the info and
 * reason-tree handlers. Which of tree and bar shows is taken from shell when the window is made,
 * and destroying the window unbinds every name it bound.
 */
#include "app/windows/inform_window.h"

// Before the Qt headers: the sentence records' field names clash with a Qt macro.
#include "app/info_base.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTreeWidget>

#include "app/data/shell_state.h"
#include "app/reason_tree.h"
#include "app/windows/tree_view.h"
#include "board/windows/picture_view.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "statement/problem_rows.h"

namespace app {

namespace {

constexpr int window_width = 640;
constexpr int window_height = 420;
constexpr int list_width = 260;
// Many proof rows fit on the picture; the bar brings its bottom into view.
constexpr int picture_width = 360;
constexpr int picture_height = 2400;
constexpr int scroll_maximum = 100;

// The visible part of the proof picture: the picture moves inside it, the
// tree covers it.
class info_view : public QWidget {
 public:
  explicit info_view(QWidget* parent) : QWidget(parent) {}
  QTreeWidget* tree = nullptr;

 protected:
  // Records the visible height in info_state.view_height on every resize and stretches the tree
  // over the whole view, so the tree hides the picture while it is visible.
  void resizeEvent(QResizeEvent* event) override {
    info_state.view_height = event->size().height();
    if (tree) tree->setGeometry(0, 0, event->size().width(), event->size().height());
  }
};

}  // namespace

QWidget* make_inform_window(QWidget* owner) {
  auto* form = new QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
  form->setObjectName(inform_window_name);
  form->setWindowTitle(QStringLiteral("　信息库"));
  form->resize(window_width, window_height);
  auto* layout = new QHBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* view = new info_view(form);
  platform::canvas& picture = platform::picture(statement::inform_picture_name);
  // The canvas and its widget get the same fixed size, so drawing and display agree; afterwards
  // the record moves the widget but never resizes it.
  platform::resize_canvas(picture, picture_width, picture_height);
  auto* picture_widget = new board::picture_view(statement::inform_picture_name, view);
  picture_widget->setFixedSize(picture_width, picture_height);
  view->tree = make_tree_view(inform_tree_name, view,
                              [](int index) { reason_node_clicked(reason_trees.inform_tree, index); });
  auto* bar = new QScrollBar(Qt::Vertical, form);
  bar->setRange(0, scroll_maximum);
  auto* list = new QListWidget(form);
  list->setObjectName(inform_list_name);
  list->setFixedWidth(list_width);
  layout->addWidget(view, 1);
  layout->addWidget(bar);
  layout->addWidget(list);

  // Rebuilds the list for each new set of rows; the blocker keeps the rebuild from emitting the
  // list's signals.
  platform::bind_list(inform_list_name, [list](const std::vector<std::string>& rows) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const auto& row : rows) list->addItem(QString::fromStdString(row));
  });
  QObject::connect(list, &QListWidget::itemClicked, [list](QListWidgetItem* item) { info_row_clicked(list->row(item)); });
  platform::bind_item(statement::inform_picture_name,
                      [picture_widget](const platform::ui_item& item) { picture_widget->move(item.left, item.top); });
  // Blocking signals while the value is set keeps a record update from looping back through
  // valueChanged into set_value and info_scrolled.
  platform::bind_item(inform_scroll_name, [bar](const platform::ui_item& item) {
    const QSignalBlocker quiet(bar);
    bar->setValue(item.value);
    bar->setVisible(item.visible);
  });
  // A user move is stored in the record before info_scrolled runs.
  QObject::connect(bar, &QScrollBar::valueChanged, [](int value) {
    platform::set_value(inform_scroll_name, value);
    info_scrolled(value);
  });
  platform::bind_item(inform_tree_name, [tree = view->tree](const platform::ui_item& item) { tree->setVisible(item.visible); });
  platform::bind_item(inform_window_name, [form](const platform::ui_item& item) {
    if (!item.caption.empty()) form->setWindowTitle(QString::fromStdString(item.caption));
    form->setVisible(item.visible);
  });
  // These records are written only after every binding above exists.
  platform::set_visible(inform_window_name, false);
  // The window shows either the reason tree or the proof rows with their bar.
  platform::set_visible(inform_tree_name, shell.info_tree_visible != 0);
  platform::set_visible(inform_scroll_name, shell.info_list_visible != 0);
  // Only mouse presses reach info_picture_clicked; other input on the picture is dropped.
  platform::set_input_receiver(statement::inform_picture_name, [](const platform::input_event& event) {
    if (event.kind == platform::input_kind::mouse_down) info_picture_clicked(event.x, event.y);
  });
  // The window's widgets die with it, so their bindings, the list binding and the picture's input
  // receiver are cleared.
  QObject::connect(form, &QObject::destroyed, [] {
    for (const char* name : {inform_window_name, inform_scroll_name, inform_tree_name, statement::inform_picture_name})
      platform::bind_item(name, nullptr);
    platform::bind_list(inform_list_name, nullptr);
    platform::set_input_receiver(statement::inform_picture_name, nullptr);
  });
  return form;
}

}  // namespace app
