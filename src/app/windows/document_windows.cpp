/*
 * Builds three small tool windows: the example list, the theorem-choice window and the
 * guardian-password entry. Each starts hidden and is shown, placed or titled through the platform
 * record of its own name, bound with platform::bind_item. User actions go straight to the shell's
 * handlers: the example-list mouse handlers, the choice_* commands and password_command1 and
 * password_command2. The theorem-choice window keeps no state of its own; after every handler it
 * redraws from theorem_choice, so the handlers change that record and the window follows.
 */
#include "app/windows/document_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/data/shell_state.h"
#include "app/example_library.h"
#include "app/password_window.h"
#include "app/theorem_choice.h"
#include "platform/ui.h"

namespace app {

namespace {

QString text_of(const std::string& s) { return QString::fromStdString(s); }

// The example list: a press reports its button and the entry under it.
class example_list : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  // The base class runs first, so the press has already moved the current item before the shell
  // hears of it. Any button other than the right one, the middle included, is reported as 1. A
  // press below the last entry passes the row of a null item.
  void mousePressEvent(QMouseEvent* event) override {
    QListWidget::mousePressEvent(event);
    const int button = event->button() == Qt::RightButton ? 2 : 1;
    example_list_mouse_down(button, row(itemAt(event->position().toPoint())));
  }
};

// Clears first, so the list holds exactly the given items in their order; an empty vector leaves
// it empty.
void fill(QListWidget* list, const std::vector<choice_item>& items) {
  list->clear();
  for (const choice_item& item : items) list->addItem(text_of(item.text));
}

}  // namespace

QWidget* make_exam_form(QWidget* owner) {
  auto* form = new QWidget(owner, Qt::Tool | Qt::FramelessWindowHint);
  form->setObjectName("exam_form");
  // The size is kept in twips, 3372 by 2424, and converted to pixels for the screen.
  form->resize(platform::twips_to_pixels(3372), platform::twips_to_pixels(2424));
  auto* list = new example_list(form);
  list->setObjectName("exam_form.List1");
  QFont font = list->font();
  font.setPointSizeF(11.5);
  list->setFont(font);
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list);
  QObject::connect(list, &QListWidget::itemDoubleClicked,
                   [list](QListWidgetItem* item) { example_list_double_click(list->row(item)); });
  // Entries are rebuilt only when the window goes from hidden to shown. A record that just moves
  // the visible window, or repeats visible, leaves the entries and the selection alone. The move
  // comes before setVisible, so a newly shown window appears at its place.
  platform::bind_item("exam_form", [form, list](const platform::ui_item& item) {
    // Every showing lists the library as it stands.
    if (item.visible && !form->isVisible()) {
      list->clear();
      for (const std::string& title : shell.example_titles) list->addItem(text_of(title));
    }
    form->move(item.left, item.top);
    form->setVisible(item.visible);
  });
  form->hide();
  return form;
}

QWidget* make_ch_ruler(QWidget* owner) {
  auto* form = new QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  form->setObjectName("ch_ruler");
  auto* label1 = new QLabel(form);
  auto* label2 = new QLabel(form);
  auto* list1 = new QListWidget(form);
  auto* list2 = new QListWidget(form);
  auto* text1 = new QPlainTextEdit(form);
  text1->setReadOnly(true);
  auto* command1 = new QPushButton(form);
  auto* command2 = new QPushButton("全部选取", form);
  auto* command4 = new QPushButton("选择进度", form);
  auto* command3 = new QPushButton("确定/退出", form);
  list1->setObjectName("ch_ruler.List1");
  list2->setObjectName("ch_ruler.List2");
  auto* layout = new QGridLayout(form);
  layout->addWidget(label1, 0, 0);
  layout->addWidget(label2, 0, 1);
  layout->addWidget(list1, 1, 0);
  layout->addWidget(list2, 1, 1);
  layout->addWidget(text1, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  // The row holds the buttons in the order command1, command2, command4, command3, so command3
  // comes last.
  for (QPushButton* b : {command1, command2, command4, command3}) buttons->addWidget(b);
  layout->addLayout(buttons, 3, 0, 1, 2);

  // Redraws the whole window from theorem_choice. An empty caption keeps the current title, label2
  // shows and hides together with list2, and list1's width comes in twips. Both lists are cleared
  // and refilled, so their rows match w.list1 and w.list2 and any selection is dropped.
  auto refresh = [=] {
    const theorem_choice_rec& w = theorem_choice;
    if (!w.caption.empty()) form->setWindowTitle(text_of(w.caption));
    label1->setText(text_of(w.label1));
    label2->setText(text_of(w.label2));
    fill(list1, w.list1);
    fill(list2, w.list2);
    list1->setFixedWidth(platform::twips_to_pixels(w.list1_width));
    list2->setVisible(w.list2_visible);
    label2->setVisible(w.list2_visible);
    text1->setPlainText(text_of(w.text1));
    command1->setText(text_of(w.command1));
    command2->setVisible(w.command2_visible);
  };
  // Wraps a command handler so the window redraws right after it. Without the refresh, a handler's
  // change to theorem_choice would show only when the record next makes the window visible.
  auto act = [refresh](void (*handler)()) {
    return [refresh, handler] {
      handler();
      refresh();
    };
  };
  QObject::connect(command1, &QPushButton::clicked, act(choice_command1));
  QObject::connect(command2, &QPushButton::clicked, act(choice_command2));
  QObject::connect(command4, &QPushButton::clicked, act(choice_command4));
  QObject::connect(command3, &QPushButton::clicked, act(choice_command3));
  // Double clicks pass the clicked row to the shell, then redraw just as the buttons do.
  QObject::connect(list1, &QListWidget::itemDoubleClicked, [=](QListWidgetItem* item) {
    choice_list1_double_click(list1->row(item));
    refresh();
  });
  QObject::connect(list2, &QListWidget::itemDoubleClicked, [=](QListWidgetItem* item) {
    choice_list2_double_click(list2->row(item));
    refresh();
  });
  // This starting title stays until theorem_choice carries a non-empty caption.
  form->setWindowTitle("选择进度;点击教科书目录选择学习进度。点击〈选择规则〉按钮,选择推理规则。");
  platform::bind_item("ch_ruler", [form, refresh](const platform::ui_item& item) {
    if (item.visible) refresh();
    form->setVisible(item.visible);
  });
  form->hide();
  return form;
}

QWidget* make_password_form(QWidget* owner) {
  auto* form = new QWidget(owner, Qt::Tool);
  form->setObjectName("password");
  auto* label = new QLabel("请输入监护密码:", form);
  auto* entry = new QLineEdit(form);
  entry->setObjectName("password.Text1");
  entry->setEchoMode(QLineEdit::Password);
  auto* ok = new QPushButton("确定", form);
  auto* exit = new QPushButton("退出", form);
  auto* layout = new QGridLayout(form);
  layout->addWidget(label, 0, 0, 1, 2);
  layout->addWidget(entry, 1, 0, 1, 2);
  layout->addWidget(ok, 2, 0);
  layout->addWidget(exit, 2, 1);
  // Each typed change is copied into the caption of "password.Text1", so the record holds what is
  // typed. The binding below writes the entry back only when the texts differ, so the echoed
  // caption does not reset the cursor.
  QObject::connect(entry, &QLineEdit::textEdited,
                   [](const QString& text) { platform::set_caption("password.Text1", text.toStdString()); });
  QObject::connect(ok, &QPushButton::clicked, [] { password_command1(); });
  QObject::connect(exit, &QPushButton::clicked, [] { password_command2(); });
  platform::bind_item("password.Text1", [entry](const platform::ui_item& item) {
    if (entry->text() != text_of(item.caption)) entry->setText(text_of(item.caption));
  });
  // Title and visibility come from the "password" record on every update; an empty caption clears
  // the title.
  platform::bind_item("password", [form](const platform::ui_item& item) {
    form->setWindowTitle(text_of(item.caption));
    form->setVisible(item.visible);
  });
  form->hide();
  return form;
}

}  // namespace app
