/*
 * Builds the problem window: a tab widget holding the rows picture with its two scroll bars, the
 * conclusions picture with a hidden tree and overlay, and the measures picture with a hidden scale
 * bar. Each widget is bound to a platform record or picture of the same name. Record changes move
 * or show the widgets, while the widgets' own signals write the record and then call the
 * problem-window handlers. Mouse and key input on the pictures goes to those handlers through
 * input receivers. The destructor unbinds every name the constructor bound, because the bindings
 * capture `this`.
 */
#include "app/windows/wenti_form.h"

#include "board/windows/picture_view.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/problem_tree.h"
#include "app/problem_window.h"
#include "app/reason_tree.h"
#include "app/windows/tree_view.h"
#include "board/measure_tool.h"
#include "platform/canvas_qt.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/problem_rows.h"

namespace app {

namespace {

constexpr const char* tabs_name = "Wenti_form.SSTab1";
// This is only the starting maximum of the vertical bar. The record can raise or lower it.
constexpr int vertical_bar_design_maximum = 100;
constexpr const char* scale_bar_name = "Wenti_form.HScroll2";
// The scale bar runs from 0 to 200.
constexpr int scale_bar_maximum = 200;
// Under the ruler, as long as the ruler is at most.
constexpr int scale_bar_left = 20;
constexpr int scale_bar_top = 58;
constexpr int scale_bar_width = 140;
constexpr int overlay_gap = 10;
// The tree's bottom edge stays this many pixels above the bottom of the conclusions picture.
constexpr int tree_bottom_gap = 70;
// The palette: 1155 x 1410 twips.
constexpr int palette_width = 77;
constexpr int palette_height = 94;

// The six signs of the palette in their bands: sine, cosine, tangent,
// cotangent, angle and root.
void draw_palette(platform::canvas& c) {
  // The canvas is resized and cleared before drawing, so repeated calls start from a blank palette
  // of the same size.
  platform::resize_canvas(c, palette_width, palette_height);
  platform::clear_canvas(c);
  platform::set_font_size(c, 9);
  // Each entry of `tops` is the vertical text position for the sign at the same place in
  // `strings`. The six bands are drawn from top to bottom.
  const int tops[] = {18, 29, 40, 52, 62, 72};
  const int strings[] = {850, 851, 852, 853, 137, 772};
  for (int i = 0; i < 6; ++i) {
    platform::set_position(c, 2, tops[i]);
    platform::print_text(c, resources::string_text(strings[i]));
  }
  // The border is drawn last, one pixel inside the canvas size, so it lies on the edge pixels.
  platform::draw_rectangle(c, 0, 0, palette_width - 1, palette_height - 1, platform::palette_colour(0));
}

}  // namespace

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
  // The rows picture takes the grid's top-left cell, with the vertical bar to its right and the
  // horizontal bar beneath it.
  picture1_ = new board::picture_view(statement::problem_picture_name, page1);
  picture1_->setCursor(Qt::CrossCursor);
  vscroll_ = new QScrollBar(Qt::Vertical, page1);
  vscroll_->setRange(0, vertical_bar_design_maximum);
  hscroll_ = new QScrollBar(Qt::Horizontal, page1);
  hscroll_->setRange(0, horizontal_bar_maximum);
  grid->addWidget(picture1_, 0, 0);
  grid->addWidget(vscroll_, 0, 1);
  grid->addWidget(hscroll_, 1, 0);
  tabs_->addTab(page1, QStringLiteral("传统证明"));
  picture2_ = new board::picture_view(conclusions_picture_name, tabs_);
  tabs_->addTab(picture2_, QStringLiteral("逆向推理"));
  // The tree is a child of the conclusions picture, so it shows only on the second tab. Its clicks
  // report node indices against the problem reason tree.
  tree_ = make_tree_view(problem_tree_name, picture2_,
                         [](int index) { reason_node_clicked(reason_trees.problem_tree, index); });
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tree_, &QTreeWidget::customContextMenuRequested, this, [] { problem_tree_right_click(); });
  // Both the widget and its record start hidden, so the first record update does not show the tree
  // unexpectedly.
  tree_->hide();
  platform::set_visible(problem_tree_name, false);
  overlay_ = new board::picture_view(overlay_name, picture2_);
  overlay_->hide();
  platform::set_visible(overlay_name, false);
  picture3_ = new board::picture_view(measures_picture_name, tabs_);
  tabs_->addTab(picture3_, QStringLiteral("测量记录"));
  hscroll2_ = new QScrollBar(Qt::Horizontal, picture3_);
  hscroll2_->setRange(0, scale_bar_maximum);
  hscroll2_->setGeometry(scale_bar_left, scale_bar_top, scale_bar_width, hscroll2_->sizeHint().height());
  hscroll2_->hide();

  // The clash label sits on the rows picture, with red text on the tooltip background colour.
  label1_ = new QLabel(picture1_);
  label1_->setAutoFillBackground(true);
  QPalette tip = label1_->palette();
  tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, Qt::red);
  label1_->setPalette(tip);
  label1_->hide();

  // The palette canvas is drawn before the view that shows it is created, so the view has content
  // from its first paint.
  draw_palette(platform::picture(statement::palette_name));
  palette_ = new board::picture_view(statement::palette_name, picture1_);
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
    // The blocker stops `setValue` from emitting `valueChanged`. Without it, a value set by the
    // handlers would be written back and `V_change` would run again.
    const QSignalBlocker quiet(vscroll_);
    // A maximum of zero or less leaves the current range unchanged.
    if (item.maximum > 0) vscroll_->setMaximum(item.maximum);
    vscroll_->setValue(item.value);
  });
  platform::bind_item(horizontal_bar_name, [this](const platform::ui_item& item) {
    const QSignalBlocker quiet(hscroll_);
    hscroll_->setValue(item.value);
  });
  platform::bind_item(scale_bar_name, [this](const platform::ui_item& item) {
    const QSignalBlocker quiet(hscroll2_);
    hscroll2_->setValue(item.value);
    hscroll2_->setVisible(item.visible);
  });
  connect(hscroll2_, &QScrollBar::valueChanged, this, [](int value) {
    platform::set_value(scale_bar_name, value);
    board::scale_bar_changed(value);
  });
  // Worked example: with a conclusions picture 400 pixels tall and `conclusions_bottom` at 150,
  // the tree is 400 − 150 − 70 = 180 pixels high. Negative sizes are clamped to zero.
  platform::bind_item(problem_tree_name, [this](const platform::ui_item& item) {
    // Under the conclusions, to the picture's right and bottom edges.
    const int width = picture2_->width() - overlay_gap;
    const int height = picture2_->height() - problem_window.conclusions_bottom - tree_bottom_gap;
    tree_->setGeometry(item.left, item.top, std::max(width, 0), std::max(height, 0));
    tree_->setVisible(item.visible);
  });
  // The overlay is sized to its canvas at each update and raised above its siblings, so it covers
  // the tree and the conclusions.
  platform::bind_item(overlay_name, [this](const platform::ui_item& item) {
    const platform::canvas& overlay = platform::picture(overlay_name);
    overlay_->setGeometry(0, 0, platform::canvas_width(overlay), platform::canvas_height(overlay));
    overlay_->setVisible(item.visible);
    overlay_->raise();
  });
  // A change by the user writes the record first, so `V_change` reads the new value. The second
  // argument is always 0 here.
  connect(vscroll_, &QScrollBar::valueChanged, this, [](int value) {
    platform::set_value(vertical_bar_name, value);
    V_change(value, 0);
  });
  connect(hscroll_, &QScrollBar::valueChanged, this, [](int value) {
    platform::set_value(horizontal_bar_name, value);
    H_change(value, 0);
  });
  platform::bind_item(tabs_name, [this](const platform::ui_item& item) {
    // The index is set only when it differs. A change that is set this way still emits
    // `currentChanged`, which writes the record again and runs `problem_tab_click`.
    if (tabs_->currentIndex() != item.value) tabs_->setCurrentIndex(item.value);
  });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    platform::set_value(tabs_name, tab);
    problem_tab_click(tab);
    // Returning to the first tab gives focus to the rows picture, so key presses reach
    // `problem_key_press` and `problem_key_down` straight away.
    if (tab == 0) picture1_->setFocus();
  });

  // The rows picture is the only one that takes keys. The other pictures take only mouse presses,
  // and coordinates are passed on unconverted.
  platform::set_input_receiver(statement::problem_picture_name, [](const platform::input_event& event) {
    if (event.kind == platform::input_kind::key_press) problem_key_press(event.key);
    if (event.kind == platform::input_kind::key_down) problem_key_down(event.key);
    if (event.kind == platform::input_kind::mouse_down) problem_mouse_down(event.button, event.x, event.y);
  });
  platform::set_input_receiver(statement::palette_name, [](const platform::input_event& event) {
    if (event.kind == platform::input_kind::mouse_down) palette_mouse_down(event.button, event.x, event.y);
  });
  platform::set_input_receiver(conclusions_picture_name, [](const platform::input_event& event) {
    if (event.kind == platform::input_kind::mouse_down) conclusions_mouse_down(event.button, event.x, event.y);
  });
  platform::set_input_receiver(overlay_name, [](const platform::input_event& event) {
    if (event.kind == platform::input_kind::mouse_down) overlay_mouse_down(event.button, event.x, event.y);
  });
}

// All eight item bindings and four input receivers capture `this` or handlers tied to this window.
// Clearing them means later record changes and input reach none of them.
Wenti_form::~Wenti_form() {
  for (const char* name : {statement::clash_label_name, statement::palette_name, vertical_bar_name, horizontal_bar_name, tabs_name,
                           scale_bar_name, problem_tree_name, overlay_name})
    platform::bind_item(name, nullptr);
  platform::set_input_receiver(statement::problem_picture_name, nullptr);
  platform::set_input_receiver(statement::palette_name, nullptr);
  platform::set_input_receiver(conclusions_picture_name, nullptr);
  platform::set_input_receiver(overlay_name, nullptr);
}

}  // namespace app
