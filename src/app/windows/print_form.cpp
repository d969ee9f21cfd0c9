/*
 * Builds the print window as a top-level window: a menu bar, a white surface holding the page
 * picture and the preview sheet, and a scroll bar on each side. Each widget is tied to a platform
 * record of its name through `follow`, so changes the print handlers make to those records move,
 * show, enable or relabel the widget. Clicks, edits, scroll changes and drags on the pictures go
 * the other way, into the print handlers. The window starts hidden, and its frame's close runs the
 * same exit handler as the menu.
 */
#include "app/windows/print_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/print_window.h"
#include "board/windows/picture_view.h"
#include "platform/canvas_qt.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace app {

namespace {

// Converts with `QString::fromStdString`, which reads the bytes as UTF-8.
QString text_of(const std::string& s) { return QString::fromStdString(s); }

// The window notes its width, which the horizontal scroll bar works with.
class print_form_widget : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Runs the base handler first, then stores the new width in twips. The print handlers therefore
  // always see the current width, both after the first layout and after each resize by the user.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    print_window.window_width = platform::pixels_to_twips(event->size().width());
  }
  // Closed by its frame, the window is unloaded as by its exit item.
  void closeEvent(QCloseEvent* event) override {
    // The exit handler runs before the event is accepted, so it acts while the window is still on
    // screen.
    print_exit_Click();
    event->accept();
  }
};

// The window's own surface, behind the pictures: typed notes show on it.
class surface_view : public QWidget {
 public:
  // The hook repaints this surface whenever the print surface canvas changes. Without it, typed
  // notes would show only at the next unrelated repaint.
  explicit surface_view(QWidget* parent) : QWidget(parent) {
    platform::set_change_hook(print_surface(), [this] { update(); });
  }
  ~surface_view() override {
    // The hook is removed only while the surface picture still exists. This keeps the canvas from
    // calling back into a destroyed widget.
    if (platform::has_picture(print_surface_picture)) platform::set_change_hook(print_surface(), nullptr);
  }

 protected:
  // Fills the widget white, then draws the canvas at the top-left corner. Any part of the widget
  // the canvas does not cover stays white.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, platform::canvas_image(print_surface()));
  }
};

// Binds `apply` to the record `name`, so each change to that record is pushed into the widget that
// `apply` captures.
void follow(const std::string& name, std::function<void(const platform::ui_item&)> apply) {
  platform::bind_item(name, std::move(apply));
}

// Mouse input on a picture goes to the drag handlers, in twips.
void receive_drags(const std::string& picture) {
  // The lambda copies the picture name so it can tell the handlers which picture was hit. Mouse
  // events are dispatched by kind, and any other kind is ignored.
  platform::set_input_receiver(picture, [picture](const platform::input_event& e) {
    // The platform reports pixels, but the drag handlers work in twips, so both coordinates are
    // converted before any dispatch.
    const int x = platform::pixels_to_twips(e.x), y = platform::pixels_to_twips(e.y);
    if (e.kind == platform::input_kind::mouse_down) print_picture_mouse_down(picture, e.button, x, y);
    if (e.kind == platform::input_kind::mouse_move) print_picture_mouse_move(picture, e.button, x, y);
    if (e.kind == platform::input_kind::mouse_up) print_picture_mouse_up(picture, e.button, x, y);
    // Typed characters are forwarded only from the page picture, and only for codes from 0x20 up.
    // Control keys such as Enter (13) never reach the key-press handler this way; Enter in the
    // text box is sent on its own by `returnPressed`.
    if (e.kind == platform::input_kind::key_press && picture == print_page_picture && e.key >= 0x20)
      print_Picture1_KeyPress(QString(QChar(char16_t(e.key))).toStdString());
  });
}

}  // namespace

// The list is built once, on the first call, and the same vector is returned every time after
// that.
const std::vector<std::string>& print_form_names() {
  static const std::vector<std::string> names = {
      print_form_name,          print_page_picture,     print_sheet_picture,       "Print_Form.Label1",
      "Print_Form.Text1",       "Print_Form.Command1",  "Print_Form.Command2",     "Print_Form.preview",
      "Print_Form.print1",      "Print_Form.HScroll1",  "Print_Form.VScroll1",
  };
  return names;
}

QWidget* make_print_form(QWidget* owner) {
  // `Qt::Window` makes the form a separate top-level window that still has `owner` as its parent.
  auto* form = new print_form_widget(owner, Qt::Window);
  form->setObjectName(print_form_name);
  form->setWindowTitle("打印编辑");
  // The starting size is given in twips and converted to pixels, so it follows the platform's
  // twips-to-pixels scale.
  form->resize(platform::twips_to_pixels(14400), platform::twips_to_pixels(9000));

  auto* bar = new QMenuBar(form);
  QMenu* notes = bar->addMenu("页眉批注");
  QAction* page_note = notes->addAction("更改页眉");
  QAction* st_page = notes->addAction("起始页码");
  QAction* note = notes->addAction("批注");
  // The note item is made but hidden, so only two of the three items under this menu show.
  note->setVisible(false);
  QAction* preview = bar->addAction("打印预览");
  QAction* print1 = bar->addAction("打　印");
  QAction* exit = bar->addAction("退  出");
  preview->setObjectName("Print_Form.preview");
  print1->setObjectName("Print_Form.print1");
  // Each menu action calls its print handler with no arguments; none of them passes anything from
  // Qt.
  QObject::connect(page_note, &QAction::triggered, [] { page_note_Click(); });
  QObject::connect(st_page, &QAction::triggered, [] { st_page_Click(); });
  QObject::connect(preview, &QAction::triggered, [] { preview_Click(); });
  QObject::connect(print1, &QAction::triggered, [] { print1_Click(); });
  QObject::connect(exit, &QAction::triggered, [] { print_exit_Click(); });

  // The pictures lie in an area that clips them; dragging and the scroll
  // bars move them inside it.
  auto* area = new surface_view(form);
  area->setObjectName("Print_Form.area");
  // Both pictures are children of the surface, so whatever part lies outside the surface is
  // clipped when they are moved. Each is sized to its canvas, so a canvas resized after this point
  // does not resize its view.
  auto* picture1 = new board::picture_view(print_page_picture, area);
  auto* picture2 = new board::picture_view(print_sheet_picture, area);
  picture1->setFixedSize(platform::canvas_width(print_page()), platform::canvas_height(print_page()));
  picture2->setFixedSize(platform::canvas_width(print_sheet()), platform::canvas_height(print_sheet()));
  receive_drags(print_page_picture);
  receive_drags(print_sheet_picture);

  // The label and the text box are children of the page picture, so they move with it when it is
  // dragged or scrolled.
  auto* label1 = new QLabel(picture1);
  label1->setObjectName("Print_Form.Label1");
  label1->move(platform::twips_to_pixels(2000), platform::twips_to_pixels(600));
  auto* text1 = new QLineEdit(picture1);
  text1->setObjectName("Print_Form.Text1");
  text1->setGeometry(platform::twips_to_pixels(3400), platform::twips_to_pixels(560), 300, 24);
  // `textEdited` fires only for edits made by the user, not for `setText`. The record therefore
  // gets the user's text, and a record update written back into the box never echoes back here.
  QObject::connect(text1, &QLineEdit::textEdited,
                   [](const QString& text) { platform::set_caption("Print_Form.Text1", text.toStdString()); });
  // Return is passed on as key code 13. The character filter in `receive_drags` would never let
  // that code through.
  QObject::connect(text1, &QLineEdit::returnPressed, [] { print_Text1_KeyPress(13); });

  auto* command1 = new QPushButton("前一页", picture2);
  auto* command2 = new QPushButton("后一页", picture2);
  command1->setObjectName("Print_Form.Command1");
  command2->setObjectName("Print_Form.Command2");
  command1->move(platform::twips_to_pixels(6000), platform::twips_to_pixels(1500));
  command2->move(platform::twips_to_pixels(6000), platform::twips_to_pixels(2300));
  QObject::connect(command1, &QPushButton::clicked, [] { print_Command1_Click(); });
  QObject::connect(command2, &QPushButton::clicked, [] { print_Command2_Click(); });

  auto* hscroll = new QScrollBar(Qt::Horizontal, form);
  auto* vscroll = new QScrollBar(Qt::Vertical, form);
  hscroll->setObjectName("Print_Form.HScroll1");
  vscroll->setObjectName("Print_Form.VScroll1");
  // Both bars run from 0 to 100; the change handlers receive the raw value in that range.
  for (QScrollBar* bar_ : {hscroll, vscroll}) bar_->setRange(0, 100);
  // `valueChanged` fires for drags by the user and also for `setValue` from the record binding
  // below. A change in the record that alters the bar's value therefore also runs the change
  // handler.
  QObject::connect(hscroll, &QScrollBar::valueChanged, [](int value) { print_HScroll1_Change(value); });
  QObject::connect(vscroll, &QScrollBar::valueChanged, [](int value) { print_VScroll1_Change(value); });

  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The layout stacks the menu bar, then a row with the surface stretched beside the vertical bar,
  // then the horizontal bar along the bottom.
  layout->setMenuBar(bar);
  auto* row = new QHBoxLayout;
  row->addWidget(area, 1);
  row->addWidget(vscroll);
  layout->addLayout(row, 1);
  layout->addWidget(hscroll);

  // The window's visibility comes from its record, so the print handlers show and hide it by
  // setting that record's visible flag.
  follow(print_form_name, [form](const platform::ui_item& item) { form->setVisible(item.visible); });
  for (auto* picture : {picture1, picture2}) {
    follow(picture->objectName().toStdString(), [picture](const platform::ui_item& item) {
      // The record's left and top are used as pixel positions inside the surface. This is how
      // dragging and scrolling move the pictures.
      picture->move(item.left, item.top);
      picture->setVisible(item.visible);
    });
  }
  follow("Print_Form.Label1", [label1](const platform::ui_item& item) {
    label1->setText(text_of(item.caption));
    // The label is resized to fit each new caption, so longer text is not cut off.
    label1->adjustSize();
    label1->setVisible(item.visible);
  });
  follow("Print_Form.Text1", [text1](const platform::ui_item& item) {
    // The text is replaced only when it differs from the caption. This keeps the cursor and
    // selection in place while the user is typing.
    if (text1->text() != text_of(item.caption)) text1->setText(text_of(item.caption));
    text1->setVisible(item.visible);
    // Focus moves to the box each time the record is applied while the box is visible, so typing
    // goes straight into it.
    if (item.visible) text1->setFocus();
  });
  follow("Print_Form.Command1", [command1](const platform::ui_item& item) { command1->setEnabled(item.enabled); });
  follow("Print_Form.Command2", [command2](const platform::ui_item& item) { command2->setEnabled(item.enabled); });
  follow("Print_Form.preview", [preview](const platform::ui_item& item) {
    // An empty caption leaves the current label unchanged, so updates that only change other
    // fields keep the preview text.
    if (!item.caption.empty()) preview->setText(text_of(item.caption));
  });
  follow("Print_Form.print1", [print1](const platform::ui_item& item) { print1->setEnabled(item.enabled); });
  follow("Print_Form.HScroll1", [hscroll](const platform::ui_item& item) { hscroll->setValue(item.value); });
  follow("Print_Form.VScroll1", [vscroll](const platform::ui_item& item) { vscroll->setValue(item.value); });
  // The window starts hidden; it appears only when its record is made visible.
  form->hide();
  return form;
}

}  // namespace app
