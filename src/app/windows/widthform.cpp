/*
 * Builds the pen-settings tool window: four clickable rows (width and three colours), a sample
 * picture, a small picture for the condition item, and a palette of pen widths and sixteen colour
 * cells. Each picture is a platform canvas of the same name, created at a fixed size. Presses on
 * the pictures go to the `widthform` handlers as input receivers. After a choice,
 * `show_chosen_row` recolours the labels from `pen_dialog_item`. The window's visibility follows
 * the `widthform` record, and destroying the window clears the seven input receivers.
 */
#include "app/windows/widthform.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <string>

#include "app/pen_settings.h"
#include "board/windows/picture_view.h"
#include "figure/data/board_attributes.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace app {

namespace {

// These are palette indices passed to `platform::palette_colour`.
constexpr int white = 15;
constexpr int yellow = 14;

// A row label; a click chooses its row.
class row_label : public QLabel {
 public:
  row_label(const char* text, std::function<void()> clicked, QWidget* parent)
      : QLabel(QString::fromUtf8(text), parent), clicked(std::move(clicked)) {
    // Without an auto-filled background, the colour set by `show_chosen_row` would not show.
    setAutoFillBackground(true);
  }

 protected:
  // Any mouse button triggers the row's choice.
  void mousePressEvent(QMouseEvent*) override { clicked(); }

 private:
  std::function<void()> clicked;
};

board::picture_view* make_picture(QWidget* form, const std::string& name, int left, int top, int width,
                                  int height) {
  // The named canvas is resized and cleared before the view is made, so every picture starts blank
  // at the same size as its view.
  platform::canvas& c = platform::picture(name);
  platform::resize_canvas(c, width, height);
  platform::clear_canvas(c);
  auto* view = new board::picture_view(name, form);
  view->setGeometry(left, top, width, height);
  return view;
}

// The palette: pen widths 1 to 5 down its left edge, then two rows of
// eight colour cells, in the places the palette pick reads.
void draw_palette(platform::canvas& c) {
  const struct {
    int y, width;
  } widths[] = {{8, 1}, {12, 2}, {18, 3}, {24, 4}, {32, 5}};
  for (const auto& w : widths) {
    platform::set_pen_width(c, w.width);
    platform::draw_line(c, 3, w.y, 24, w.y, platform::palette_colour(0));
  }
  platform::set_pen_width(c, 1);
  platform::set_fill_style(c, platform::fill_style::solid);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 8; ++column) {
      // Worked example: row 1, column 3 gives left 28 + 63 = 91 and top 8 + 13 = 21, so that cell
      // spans 91..111 by 21..32. The next cell starts at 112.
      const int left = 28 + 21 * column;
      const int top = 8 + 13 * row;
      // The colour index is 8 × row + column, so the top row shows colours 0–7 and the bottom row
      // shows 8–15.
      platform::set_fill_colour(c, platform::palette_colour(8 * row + column));
      platform::draw_rectangle(c, left, top, left + 20, top + 11, platform::palette_colour(0));
    }
  }
}

// The width indicator: a small black arrow pointing at the palette's rows.
void draw_indicator_image() {
  platform::canvas& image = platform::picture("widthform.Image1");
  platform::resize_canvas(image, 10, 7);
  platform::clear_canvas(image);
  platform::set_fill_style(image, platform::fill_style::solid);
  platform::set_fill_colour(image, platform::palette_colour(0));
  platform::draw_polygon(image, {{0, 0}, {9, 3}, {0, 6}}, platform::palette_colour(0));
}

// Rows count from 0, but the names count from 1: row 0 is `widthform.Label1`.
QString label_name(int row) { return QString("widthform.Label%1").arg(row + 1); }

// The chosen row's label shows yellow, the others white.
void show_chosen_row(QWidget* form) {
  // Only the four row labels are recoloured, and `findChild` must find each one by its name.
  for (int row = 0; row < 4; ++row) {
    auto* label = form->findChild<QLabel*>(label_name(row));
    QPalette palette = label->palette();
    // Row `r` is chosen when the dialog item equals `pen_item_width + r`, so any other item leaves
    // all four labels white.
    const bool chosen = figure::board_attributes.pen_dialog_item == figure::pen_item_width + row;
    palette.setColor(QPalette::Window, QColor::fromRgb(platform::palette_colour(chosen ? yellow : white)));
    label->setPalette(palette);
  }
}

void on_press(const std::string& picture, std::function<void(const platform::input_event&)> act) {
  platform::set_input_receiver(picture, [act](const platform::input_event& event) {
    if (event.kind == platform::input_kind::mouse_down) act(event);
  });
}

}  // namespace

QWidget* make_widthform(QWidget* owner) {
  auto* form = new QWidget(owner, Qt::Tool);
  form->setObjectName("widthform");
  form->setWindowTitle("设置画图板属性");
  form->setFixedSize(380, 270);

  static const char* const rows[] = {"线宽：", "条件颜色：", "结论颜色：", "辅助线色："};
  // Every choice, from a label or a picture, records the item first and then repaints the labels
  // to match.
  auto choose = [form](int item) {
    widthform_choose_item(item);
    show_chosen_row(form);
  };
  for (int row = 0; row < 4; ++row) {
    const int item = figure::pen_item_width + row;
    // The rows use pictures 4 to 7, which leaves numbers 1 to 3 for the palette, the condition
    // picture and the sample.
    const std::string name = "widthform.Picture" + std::to_string(4 + row);
    auto* picture = make_picture(form, name, 10, 10 + 45 * row, 110, 40);
    // The label is a child of its row picture and covers the picture's top 15 pixels. It takes
    // clicks there itself and calls the same choice as the picture.
    auto* label = new row_label(rows[row], [choose, item] { choose(item); }, picture);
    label->setObjectName(label_name(row));
    label->setGeometry(2, 0, 80, 15);
    on_press(name, [choose, item](const platform::input_event&) { choose(item); });
  }

  auto* sample_title = new QLabel("例 样", form);
  sample_title->setGeometry(135, 8, 60, 16);
  make_picture(form, "widthform.Picture3", 135, 26, 230, 160);
  on_press("widthform.Picture3", [](const platform::input_event&) { widthform_sample_click(); });

  make_picture(form, "widthform.Picture2", 10, 195, 30, 40);
  // This small picture chooses `pen_item_condition` directly, not through one of the four rows.
  on_press("widthform.Picture2", [choose](const platform::input_event&) { choose(figure::pen_item_condition); });
  make_picture(form, "widthform.Picture1", 40, 195, 200, 40);
  draw_palette(platform::picture("widthform.Picture1"));
  // The palette handler gets the press position in the palette canvas's pixels, the same
  // coordinates `draw_palette` used.
  on_press("widthform.Picture1",
           [](const platform::input_event& event) { widthform_palette_down(event.x, event.y); });
  draw_indicator_image();

  auto* ok = new QPushButton("确  定", form);
  ok->setObjectName("widthform.Command1");
  ok->setGeometry(260, 195, 100, 28);
  auto* cancel = new QPushButton("取 消", form);
  cancel->setObjectName("widthform.Command2");
  cancel->setGeometry(260, 230, 100, 28);
  // Confirming runs the handler and then repaints the labels, since the handler may change the
  // chosen item.
  QObject::connect(ok, &QPushButton::clicked, [form] {
    widthform_command1();
    show_chosen_row(form);
  });
  QObject::connect(cancel, &QPushButton::clicked, [] { widthform_command2(); });

  platform::bind_item("widthform", [form](const platform::ui_item& item) {
    // The labels are refreshed before the window is shown, so they match the current item each
    // time the dialog opens.
    show_chosen_row(form);
    form->setVisible(item.visible);
  });
  platform::set_visible("widthform", false);
  // When the window is destroyed, the receivers of all seven pictures are cleared, so presses no
  // longer reach handlers tied to this window.
  QObject::connect(form, &QObject::destroyed, [] {
    for (const char* name : {"widthform.Picture1", "widthform.Picture2", "widthform.Picture3", "widthform.Picture4",
                             "widthform.Picture5", "widthform.Picture6", "widthform.Picture7"})
      platform::set_input_receiver(name, nullptr);
  });
  return form;
}

}  // namespace app
