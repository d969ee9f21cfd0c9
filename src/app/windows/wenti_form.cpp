#include "app/windows/wenti_form.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/problem_window.h"
#include "platform/canvas_qt.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/problem_rows.h"

namespace app {

namespace {

constexpr int vertical_bar_design_maximum = 100;
// The palette: 1155 x 1410 twips.
constexpr int palette_width = 77;
constexpr int palette_height = 94;

// The Windows key code of a Qt key, for the key-down handler.
int key_code_of(const QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
  if (key == Qt::Key_Escape) return 27;
  if (key == Qt::Key_Right) return platform::key_right_arrow;
  if (key >= 0x20 && key <= 0x7E) return key;
  return 0;
}

// The six signs of the palette in their bands: sine, cosine, tangent,
// cotangent, angle and root.
void draw_palette(platform::canvas& c) {
  platform::resize_canvas(c, palette_width, palette_height);
  platform::clear_canvas(c);
  platform::set_font_size(c, 9);
  const int tops[] = {18, 29, 40, 52, 62, 72};
  const int strings[] = {850, 851, 852, 853, 137, 772};
  for (int i = 0; i < 6; ++i) {
    platform::set_position(c, 2, tops[i]);
    platform::print_text(c, resources::string_text(strings[i]));
  }
  platform::draw_rectangle(c, 0, 0, palette_width - 1, palette_height - 1, platform::palette_colour(0));
}

QImage image_of(const char* name) { return platform::canvas_image(platform::picture(name)); }

}  // namespace

picture_view::picture_view(const char* picture_name, QWidget* parent) : QWidget(parent), name_(picture_name) {
  setFocusPolicy(Qt::StrongFocus);
  platform::set_change_hook(platform::picture(name_), [this] { update(); });
}

picture_view::~picture_view() {
  if (platform::has_picture(name_)) platform::set_change_hook(platform::picture(name_), nullptr);
}

void picture_view::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, image_of(name_));
}

void picture_view::resizeEvent(QResizeEvent*) {
  platform::canvas& c = platform::picture(name_);
  if (platform::canvas_width(c) < width() || platform::canvas_height(c) < height())
    platform::resize_canvas(c, std::max(width(), platform::canvas_width(c)),
                            std::max(height(), platform::canvas_height(c)));
}

void picture_view::keyPressEvent(QKeyEvent* event) {
  platform::note_key_state(key_code_of(event), true);
  platform::input_event down{platform::input_kind::key_down};
  down.key = key_code_of(event);
  platform::deliver_input(name_, down);
  const QString text = event->text();
  if (text.isEmpty()) return;
  platform::input_event press{platform::input_kind::key_press};
  press.key = static_cast<int>(text.at(0).unicode());
  platform::deliver_input(name_, press);
}

void picture_view::keyReleaseEvent(QKeyEvent* event) { platform::note_key_state(key_code_of(event), false); }

void picture_view::mousePressEvent(QMouseEvent* event) {
  platform::input_event down{platform::input_kind::mouse_down};
  down.x = static_cast<int>(event->position().x());
  down.y = static_cast<int>(event->position().y());
  down.button = event->button() == Qt::RightButton ? 2 : 1;
  platform::deliver_input(name_, down);
}

Wenti_form::Wenti_form(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Wenti_form"));
  setWindowTitle(QStringLiteral("问　　题"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabWidget(this);
  layout->addWidget(tabs_);

  auto* page1 = new QWidget(tabs_);
  auto* grid = new QGridLayout(page1);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  picture1_ = new picture_view(statement::problem_picture_name, page1);
  picture1_->setCursor(Qt::CrossCursor);
  vscroll_ = new QScrollBar(Qt::Vertical, page1);
  vscroll_->setRange(0, vertical_bar_design_maximum);
  hscroll_ = new QScrollBar(Qt::Horizontal, page1);
  hscroll_->setRange(0, horizontal_bar_maximum);
  grid->addWidget(picture1_, 0, 0);
  grid->addWidget(vscroll_, 0, 1);
  grid->addWidget(hscroll_, 1, 0);
  tabs_->addTab(page1, QStringLiteral("传统证明"));
  picture2_ = new picture_view(conclusions_picture_name, tabs_);
  tabs_->addTab(picture2_, QStringLiteral("逆向推理"));
  picture3_ = new picture_view(measures_picture_name, tabs_);
  tabs_->addTab(picture3_, QStringLiteral("测量记录"));

  label1_ = new QLabel(picture1_);
  label1_->setAutoFillBackground(true);
  QPalette tip = label1_->palette();
  tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, Qt::red);
  label1_->setPalette(tip);
  label1_->hide();

  draw_palette(platform::picture(statement::palette_name));
  palette_ = new picture_view(statement::palette_name, picture1_);
  palette_->setFixedSize(palette_width, palette_height);
  palette_->hide();
  platform::set_visible(statement::palette_name, false);
  platform::set_visible(statement::clash_label_name, false);

  platform::bind_item(statement::clash_label_name, [this](const platform::ui_item& item) {
    label1_->setText(QString::fromStdString(item.caption));
    label1_->adjustSize();
    label1_->move(item.left, item.top);
    label1_->setVisible(item.visible);
  });
  platform::bind_item(statement::palette_name, [this](const platform::ui_item& item) {
    palette_->move(item.left, item.top);
    palette_->setVisible(item.visible);
  });
  platform::bind_item(vertical_bar_name, [this](const platform::ui_item& item) {
    const QSignalBlocker quiet(vscroll_);
    vscroll_->setValue(item.value);
  });
  platform::bind_item(horizontal_bar_name, [this](const platform::ui_item& item) {
    const QSignalBlocker quiet(hscroll_);
    hscroll_->setValue(item.value);
  });
  connect(vscroll_, &QScrollBar::valueChanged, this, [](int value) {
    platform::set_value(vertical_bar_name, value);
    V_change(value, 0);
  });
  connect(hscroll_, &QScrollBar::valueChanged, this, [](int value) {
    platform::set_value(horizontal_bar_name, value);
    H_change(value, 0);
  });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    problem_tab_click(tab);
    if (tab == 0) picture1_->setFocus();
  });

  platform::set_input_receiver(statement::problem_picture_name, [](const platform::input_event& event) {
    if (event.kind == platform::input_kind::key_press) problem_key_press(event.key);
    if (event.kind == platform::input_kind::key_down) problem_key_down(event.key);
    if (event.kind == platform::input_kind::mouse_down) problem_mouse_down(event.button, event.x, event.y);
  });
  platform::set_input_receiver(statement::palette_name, [](const platform::input_event& event) {
    if (event.kind == platform::input_kind::mouse_down) palette_mouse_down(event.button, event.x, event.y);
  });
}

Wenti_form::~Wenti_form() {
  for (const char* name : {statement::clash_label_name, statement::palette_name, vertical_bar_name, horizontal_bar_name})
    platform::bind_item(name, nullptr);
  platform::set_input_receiver(statement::problem_picture_name, nullptr);
  platform::set_input_receiver(statement::palette_name, nullptr);
}

}  // namespace app
