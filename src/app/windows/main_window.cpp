/*
 * Builds the program's main MDI window. It holds the menus from the menu tree, the toolbar with
 * its prompt and value boxes, the board and problem sub-windows side by side, the status bar, and
 * the hidden tool windows. Each menu entry, toolbar button and box gets appliers that copy a
 * platform record onto its widgets; after set_design_state, the appliers of each name are bound as
 * one callback. User actions go the other way, to menu_opened, menu_item_clicked,
 * toolbar_button_click and the value box. Closing asks offer_to_save_changes before
 * unload_main_window, and the destructor unbinds every name in bound_names.
 */
#include "app/windows/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "app/menu_commands.h"
#include "app/menu_tree.h"
#include "app/pen_settings.h"
#include "app/settings_form.h"
#include "app/startup.h"
#include "app/toolbar.h"
#include "app/help_commands.h"
#include "app/windows/frm_about.h"
#include "app/windows/document_windows.h"
#include "app/windows/frm_tip.h"
#include "app/windows/inform_window.h"
#include "app/windows/wenti_form.h"
#include "app/file_commands.h"
#include "app/windows/print_form.h"
#include "app/windows/widthform.h"
#include "board/board_input.h"
#include "board/board_menus.h"
#include "board/value_box.h"
#include "board/windows/draw_form.h"
#include "board/windows/picture_view.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace app {

namespace {

using applier = std::function<void(const platform::ui_item&)>;

QString text_of(const std::string& s) { return QString::fromStdString(s); }

// The sign each button's picture shows.
QString button_sign(const std::string& key) {
  // A key with no entry gets an empty sign.
  static const std::map<std::string, const char*> signs = {
      {"new", "新"},   {"open", "开"},   {"save", "存"},   {"print", "印"},    {"point", "点"},
      {"circle", "圆"}, {"paral", "∥"},  {"poly", "多"},   {"anima", "动"},    {"change", "变"},
      {"measur", "测"}, {"set", "尺"},   {"ask", "问"},    {"name", "名"},     {"postpone", "停"},
      {"stop", "止"},   {"run", "解"},   {"markpen", "笔"}, {"un_do", "撤"}};
  auto found = signs.find(key);
  return found == signs.end() ? QString() : QString::fromUtf8(found->second);
}

// Our pictures of the toolbar's image list: a tile with the button's sign,
// coloured by what the image says.
QIcon toolbar_icon(int image, const QString& sign) {
  // Draws a 24 by 24 tile. The paused image and the two undo images get their own colours, while
  // any image from 19 to 31, which includes the images 29 to 31 named for the projector, gets a
  // yellow tile with a larger bold sign. The projector check comes last, so it wins. Any other
  // number, such as the postpone image 15 or the markpen image 32, keeps the plain blue-grey tile.
  QPixmap pixmap(24, 24);
  QColor back(220, 228, 240);
  if (image == paused_image) back = QColor(255, 190, 120);
  if (image == undo_offered_image) back = QColor(150, 200, 255);
  if (image == undo_none_image) back = QColor(225, 225, 225);
  const bool projector = image >= 19 && image <= 31;
  if (projector) back = QColor(255, 240, 150);
  pixmap.fill(back);
  QPainter painter(&pixmap);
  painter.setPen(QColor(40, 40, 40));
  painter.drawRect(0, 0, 23, 23);
  QFont font = painter.font();
  font.setPixelSize(projector ? 17 : 14);
  font.setBold(projector);
  painter.setFont(font);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, sign);
  return QIcon(pixmap);
}

// The status bar: one panel of messages. A right-button press reports its
// place in twips.
class status_bar_widget : public QFrame {
 public:
  explicit status_bar_widget(QWidget* parent) : QFrame(parent), panel(new QLabel(this)) {
    setObjectName("StatusBar1");
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    panel->setObjectName("StatusBar1.Panel1");
    layout->addWidget(panel, 1);
    setMinimumHeight(22);
  }
  // Panel 1 is the only panel; text for any other number is ignored.
  void set_panel(int number, const std::string& text) {
    if (number != 1) return;
    panel->setText(text_of(text));
    // The prover writes the panel once per fact without returning to the
    // event loop in between: it is painted now, not when the run ends.
    panel->repaint();
  }

 protected:
  // Only right presses count; x is converted from pixels to twips before it reaches
  // status_bar_right_press.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::RightButton) return;
    status_bar_right_press(platform::pixels_to_twips(int(event->position().x())));
  }

 private:
  QLabel* panel;
};

QWidget* make_settings_form(QWidget* owner) {
  auto* form = new QWidget(owner, Qt::Tool);
  form->setObjectName("set_form");
  form->setWindowTitle("设置 ");
  auto* layout = new QGridLayout(form);
  for (int box = 1; box <= settings_check_count; ++box) {
    auto* check = new QCheckBox(text_of(settings_check_label(box)), form);
    check->setObjectName(text_of(settings_check_name(box)));
    // Two boxes per row: box 1 goes to row 0 column 0, box 2 to row 0 column 1, and box 3 to row 1
    // column 0.
    layout->addWidget(check, (box - 1) / 2, (box - 1) % 2);
    // Every change of state acts, whether the user or the program made it.
    QObject::connect(check, &QCheckBox::toggled, [box](bool on) { set_settings_check(box, on); });
    // The comparison means toggled, and so set_settings_check, fires only when the record's
    // checked state really differs from the box.
    platform::bind_item(settings_check_name(box), [check](const platform::ui_item& item) {
      check->setEnabled(item.enabled);
      if (check->isChecked() != item.checked) check->setChecked(item.checked);
    });
  }
  form->hide();
  return form;
}

}  // namespace

main_window::main_window(const std::string& command_line) {
  setObjectName("MDIForm1");
  // One name may collect several appliers; they are bound later as a single callback per name.
  std::map<std::string, std::vector<applier>> appliers;

  // Menus: the titles, submenus and items of the tree, each acting by name.
  for (const menu_entry_rec& entry : menu_tree()) {
    const std::string name = entry.name;
    const std::string parent = entry.parent;
    const QString caption = QString::fromUtf8(entry.caption);
    platform::set_caption(name, entry.caption);
    QAction* action = nullptr;
    if (is_menu(name)) {
      // menus.at throws when the parent has not been made yet, so the tree must list each menu
      // before its children. Each menu reports menu_opened just before it opens.
      QMenu* menu = parent.empty() ? new QMenu(caption, this) : menus.at(parent)->addMenu(caption);
      menu->setObjectName(text_of(name));
      // Hidden titles are never on the bar; they only pop up.
      if (parent.empty() && name != "judge") menuBar()->addMenu(menu);
      QObject::connect(menu, &QMenu::aboutToShow, [name] { menu_opened(name); });
      menus[name] = menu;
      action = menu->menuAction();
    } else if (parent.empty()) {
      // A title without items acts when it is clicked.
      action = menuBar()->addAction(caption);
      QObject::connect(action, &QAction::triggered, [name] { menu_opened(name); });
    } else {
      action = menus.at(parent)->addAction(caption);
      action->setObjectName(text_of(name));
      // Only these two entries are checkable; the applier sets checked only on checkable actions,
      // so other records' checked flags have no effect.
      if (name == "method0" || name == "method1") action->setCheckable(true);
      QObject::connect(action, &QAction::triggered, [name] { menu_item_clicked(name); });
    }
    // For every menu, title and item alike, the record sets enabled and visible; an empty caption
    // keeps the current text.
    appliers[name].push_back([action](const platform::ui_item& item) {
      action->setEnabled(item.enabled);
      action->setVisible(item.visible);
      if (action->isCheckable()) action->setChecked(item.checked);
      if (!item.caption.empty()) action->setText(text_of(item.caption));
    });
  }

  // The toolbar: the buttons by key, then the prompt and value boxes.
  QToolBar* bar = addToolBar("Toolbar1");
  bar->setObjectName("Toolbar1");
  bar->setMovable(false);
  for (int button = 1; button <= toolbar_button_count; ++button) {
    const std::string key = toolbar_key(button);
    // An empty key marks a separator: it gets no button, no applier and no entry in buttons.
    if (key.empty()) {
      bar->addSeparator();
      continue;
    }
    const QString tip = text_of(toolbar_tool_tip(button));
    auto* tool = new QToolButton(bar);
    tool->setObjectName(text_of(key));
    tool->setToolTip(tip);
    const QString sign = button_sign(key);
    tool->setIcon(toolbar_icon(toolbar_start_image(button), sign));
    QAction* placed = bar->addWidget(tool);
    QObject::connect(tool, &QToolButton::clicked, [key] { toolbar_button_click(key); });
    buttons[key] = tool;
    // Visibility goes through the action that addWidget returned, because Qt hides a toolbar
    // widget through that action. An image of 0 keeps the current icon; any other number redraws
    // the tile with the button's sign.
    appliers[key].push_back([tool, placed, sign](const platform::ui_item& item) {
      placed->setVisible(item.visible);
      if (item.image != 0) tool->setIcon(toolbar_icon(item.image, sign));
    });
  }
  auto* prompt = new QLabel(bar);
  prompt->setObjectName("MDIForm1.Text1");
  QAction* prompt_placed = bar->addWidget(prompt);
  auto* value = new QLineEdit(bar);
  value->setObjectName("MDIForm1.Text2");
  value->setMaximumWidth(120);
  QAction* value_placed = bar->addWidget(value);
  appliers["MDIForm1.Text1"].push_back([prompt, prompt_placed](const platform::ui_item& item) {
    prompt_placed->setVisible(item.visible);
    prompt->setText(text_of(item.caption));
  });
  // The entry's text is its caption, which the value box reads on Enter;
  // every typed key is a key of the box too.
  QObject::connect(value, &QLineEdit::textEdited, [](const QString& text) {
    platform::set_caption("MDIForm1.Text2", text.toStdString());
    board::value_box_key(0);
  });
  QObject::connect(value, &QLineEdit::returnPressed, [] { board::value_box_key(13); });
  // Rewriting only on a difference leaves the text and cursor untouched when the record already
  // holds what was typed.
  appliers["MDIForm1.Text2"].push_back([value, value_placed](const platform::ui_item& item) {
    value_placed->setVisible(item.visible);
    if (value->text() != text_of(item.caption)) value->setText(text_of(item.caption));
  });
  appliers["Toolbar1"].push_back(
      [bar](const platform::ui_item& item) { bar->setVisible(item.visible); });

  // The board and the problem window, with the status bar above or below.
  auto* centre = new QWidget(this);
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  area = new QMdiArea(centre);
  area->setObjectName("MDIForm1.Area");
  area->installEventFilter(this);
  // These are the two MDI children that tile_children lays side by side.
  board_child = area->addSubWindow(board::make_draw_form());
  problem_child = area->addSubWindow(new Wenti_form);
  status = new status_bar_widget(centre);
  column->addWidget(area, 1);
  column->addWidget(status);
  setCentralWidget(centre);
  appliers["StatusBar1"].push_back(
      [this](const platform::ui_item& item) { place_status_bar(item.value); });
  appliers["MDIForm1"].push_back(
      [this](const platform::ui_item& item) { setWindowTitle(text_of(item.caption)); });

  set_form = make_settings_form(this);
  make_exam_form(this);
  make_ch_ruler(this);
  make_password_form(this);
  make_widthform(this);
  make_inform_window(this);
  make_print_form(this);
  // Bound where the windows are made.
  bound_names = {"Draw_form", "Wenti_form", "exam_form", "ch_ruler", "password", "password.Text1", "widthform"};
  // The destructor also unbinds these names; the print form and every settings check box add
  // theirs.
  bound_names.insert(bound_names.end(), print_form_names().begin(), print_form_names().end());
  for (int box = 1; box <= settings_check_count; ++box)
    bound_names.push_back(settings_check_name(box));
  appliers["set_form"].push_back(
      [this](const platform::ui_item& item) { set_form->setVisible(item.visible); });

  set_design_state();
  // Each name gets one binding that runs its appliers in the order they were added, and the name
  // joins bound_names for the destructor.
  for (auto& [name, list] : appliers) {
    bound_names.push_back(name);
    platform::bind_item(name, [list = list](const platform::ui_item& item) {
      for (const applier& apply : list) apply(item);
    });
  }
  platform::bind_status([this](int panel, const std::string& text) {
    static_cast<status_bar_widget*>(status)->set_panel(panel, text);
  });
  // A popup shows only when both the menu and the widget named as anchor exist. x and y are taken
  // relative to the anchor, and exec blocks until the menu closes.
  platform::bind_popup([this](const platform::popup_record& shown) {
    QMenu* popup = menu(shown.menu);
    QWidget* anchor = findChild<QWidget*>(text_of(shown.anchor));
    if (!popup || !anchor) return;
    popup->exec(anchor->mapToGlobal(QPoint(shown.x, shown.y)));
  });
  // A window and the picture it shows may share a name: the focus goes to
  // the one that takes it.
  platform::bind_focus([this](const std::string& name) {
    // Children are tried in findChildren order and the first that accepts focus takes it; when
    // none does, the focus stays where it was.
    for (QWidget* widget : findChildren<QWidget*>(text_of(name))) {
      if (widget->focusPolicy() == Qt::NoFocus) continue;
      widget->setFocus();
      return;
    }
  });
  set_menu_command("Exit", [this] { close(); });
  set_menu_command("about", [this] { show_about_box(this); });
  set_menu_command("calc", calc_Click);
  set_menu_command("knowl", knowl_Click);
  set_menu_command("index", index_Click);
  set_menu_command("set_p", set_p_Click);
  board::install_board_input_receiver();
  for (auto& [name, command] : board::board_menu_commands()) set_menu_command(name, command);
  // The problem window's caption follows the reset's.
  platform::bind_item("Wenti_form", [this](const platform::ui_item& item) {
    if (problem_child) problem_child->setWindowTitle(text_of(item.caption));
  });

  // Without a screen the size falls back to 628 by 429 pixels; either way load_main_window
  // receives it in twips.
  const QSize size = screen() ? screen()->availableGeometry().size() : QSize(628, 429);
  load_main_window(command_line, platform::pixels_to_twips(size.width()),
                   platform::pixels_to_twips(size.height()));
}

// Unbinds every name in bound_names and clears the status, popup, focus and menu-command hooks,
// since their callbacks hold pointers into this window.
main_window::~main_window() {
  for (const std::string& name : bound_names) platform::bind_item(name, nullptr);
  platform::bind_status(nullptr);
  platform::bind_popup(nullptr);
  platform::bind_focus(nullptr);
  for (const char* name : {"Exit", "about", "calc", "knowl", "index", "set_p"}) set_menu_command(name, nullptr);
  for (auto& [name, command] : board::board_menu_commands()) set_menu_command(name, nullptr);
}

QMenu* main_window::menu(const std::string& name) const {
  auto found = menus.find(name);
  return found == menus.end() ? nullptr : found->second;
}

QToolButton* main_window::toolbar_button(const std::string& key) const {
  auto found = buttons.find(key);
  return found == buttons.end() ? nullptr : found->second;
}

// Removing the bar and then inserting it moves it: once it is removed, only the MDI area is left,
// so index 1 means below it. Any alignment other than status_bar_top, 0 included, puts the bar at
// the bottom.
void main_window::place_status_bar(int alignment) {
  auto* column = static_cast<QVBoxLayout*>(centralWidget()->layout());
  column->removeWidget(status);
  column->insertWidget(alignment == status_bar_top ? 0 : 1, status);
}

// Splits the viewport in two. For a width of 801 the board gets 0 to 400 and the problem window
// starts at 400 with width 401, so an odd pixel goes to the problem window.
void main_window::tile_children() {
  const int width = area->viewport()->width();
  const int height = area->viewport()->height();
  board_child->setGeometry(0, 0, width / 2, height);
  problem_child->setGeometry(width / 2, 0, width - width / 2, height);
}

bool main_window::eventFilter(QObject* watched, QEvent* event) {
  // The window manager maximises after the window is shown, and the toolbar
  // and the status bar come and go: the two halves follow the room left.
  if (watched == area && event->type() == QEvent::Resize) tile_children();
  return QMainWindow::eventFilter(watched, event);
}

void main_window::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Only a state change that leaves the window minimised goes on; that step hides the example list
  // and the print form through their records.
  if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
  platform::set_visible("exam_form", false);
  platform::set_visible("Print_Form", false);
}

// After the first close unloads, the unloaded flag lets a later close skip the save offer and the
// unload. request_quit and accept run on every close that is not cancelled.
void main_window::closeEvent(QCloseEvent* event) {
  if (!unloaded) {
    // A cancel, or a save the user asked for that did not happen, keeps the
    // program open.
    if (!offer_to_save_changes()) {
      event->ignore();
      return;
    }
    unloaded = true;
    unload_main_window();
  }
  platform::request_quit();
  event->accept();
}

main_window* show_main_window(const std::string& command_line) {
  auto* window = new main_window(command_line);
  // The window deletes itself when closed.
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Without a window manager nothing maximises the window: it is given the
  // whole screen itself.
  if (window->screen()) window->setGeometry(window->screen()->availableGeometry());
  window->showMaximized();
  // The tip window, when wanted, is made after the main window is shown, and the main window owns
  // it.
  show_tip_window_if_wanted(window);
  window->showMaximized();
  // Tiles once now instead of waiting for the area's next resize.
  window->tile_children();
  return window;
}

}  // namespace app
