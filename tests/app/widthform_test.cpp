// The board attributes window: choosing a row, picking from the palette,
// and "确  定" repainting the board's figure with the chosen pens while
// "取 消" leaves the pens in force.
#include "figure/data/board_attributes.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "app/windows/main_window.h"
#include "construct/move_figure.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/paint.h"

namespace {

// Colours are written as 0xRRGGBB, the form label_colour gives once the alpha is masked off.
constexpr platform::colour white = 0xFFFFFF;
constexpr platform::colour yellow = 0xFFFF00;
constexpr platform::colour grey = 0x808080;

// The figure is reset both before and after each test, so every test starts with empty point and
// line tables and leaves none behind.
class WidthForm : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    figure::reset_for_new_problem();
    window = std::make_unique<app::main_window>("");
    platform::use_responder(true);
  }
  void TearDown() override {
    // The window goes before the figure is reset.
    window.reset();
    figure::reset_for_new_problem();
    ShellTest::TearDown();
  }
  template <typename T>
  T* child(const char* name) {
    return window->findChild<T*>(name);
  }
  // The global position is mapped from the widget, so the event carries both coordinates for the
  // same spot.
  static void press(QWidget* widget, int x, int y) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  void press_palette(int x, int y) { press(child<QWidget>("widthform.Picture1"), x, y); }
  // Each row has its own label, "widthform.Label1" to "widthform.Label4"; the chosen row's label
  // turns yellow and the others white.
  void choose_row(int row) { press(child<QWidget>(("widthform.Label" + std::to_string(row)).c_str()), 2, 2); }
  platform::colour label_colour(int row) {
    auto* label = child<QLabel>(("widthform.Label" + std::to_string(row)).c_str());
    // The Window role holds the label's background, and the mask keeps only its RGB part.
    return label->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
  }
  // Segment AB from (100, 100) to (300, 100), drawn on the board.
  static void draw_segment_ab() {
    int points[2] = {};
    const int xs[2] = {100, 300};
    for (int i = 0; i < 2; ++i) {
      points[i] = figure::append_point();
      auto& p = figure::point_at(points[i]);
      // 'A' + i names the two points "A" and "B".
      p.name = std::string(1, char('A' + i));
      p.x = xs[i];
      p.y = 100;
    }
    // pa and pb go to add_line_record by reference and are not read afterwards.
    int pa = 0, pb = 0;
    figure::line_at(figure::add_line_record(points[0], points[1], pa, pb, 1, -1, 0)).line_kind =
        figure::line_kind_on;
    platform::canvas& board = figure::board();
    platform::clear_canvas(board);
    platform::set_draw_mode(board, platform::draw_mode::not_xor_pen);
    construct::redraw_whole_figure(board);
  }

  std::unique_ptr<app::main_window> window;
};

TEST_F(WidthForm, AGreyConditionColourRepaintsTheSegmentOnTheBoard) {
  draw_segment_ab();
  const platform::colour before = platform::pixel(figure::board(), 200, 100);
  // The pixel at (200, 100) lies at the middle of AB, so it shows the segment's colour.
  ASSERT_EQ(before, platform::palette_colour(figure::settings.condition_colour));
  app::menu_item_clicked("set_p");
  auto* form = child<QWidget>("widthform");
  ASSERT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle().toStdString(), "设置画图板属性");

  choose_row(2);
  EXPECT_EQ(label_colour(2), yellow);
  EXPECT_EQ(label_colour(1), white);
  press_palette(30, 12);  // black: chooses nothing
  // Picture5, the condition row's sample, still shows palette colour 3.
  EXPECT_EQ(platform::pixel(platform::picture("widthform.Picture5"), 50, 20), platform::palette_colour(3));
  // (30, 25) picks grey; only the sample changes, because the board waits for 确  定.
  press_palette(30, 25);
  EXPECT_EQ(platform::pixel(platform::picture("widthform.Picture5"), 50, 20), grey);
  EXPECT_EQ(platform::pixel(figure::board(), 200, 100), before) << "the board waits for 确  定";

  // The settings file's bytes are kept so it can be shown that 确  定 does not write them.
  const auto file_before = settings_bytes();
  child<QPushButton>("widthform.Command1")->click();
  EXPECT_EQ(platform::pixel(figure::board(), 200, 100), grey);
  // The pixel 10 below the segment stays white, so the repaint changed the colour and not the
  // width.
  EXPECT_EQ(platform::pixel(figure::board(), 200, 110), white);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(label_colour(2), white);
  // Grey stands at palette index 8 in this form.
  EXPECT_EQ(figure::settings.condition_colour, 8);
  // The record takes the pens for its next write; the file is not written now.
  EXPECT_EQ(statement::stored_settings.condition_colour, 8);
  EXPECT_EQ(settings_bytes(), file_before);
}

TEST_F(WidthForm, APaletteClickSetsOnlyTheChosenRow) {
  app::menu_item_clicked("set_p");
  // Each case starts from this copy, so a choice made in one case cannot leak into the next.
  const figure::board_attributes_edit start = figure::board_attributes;
  // Each case gives the row, the click and the four values expected afterwards; width 1 with
  // colours 3, 12 and 7 is the starting state, as the unchanged cases show.
  const struct {
    int row, x, y;
    int width, condition, conclusion, auxiliary;
  } cases[] = {
      {1, 10, 8, 1, 3, 12, 7},     {1, 10, 13, 2, 3, 12, 7},  {1, 10, 20, 3, 3, 12, 7},
      {1, 10, 22, 4, 3, 12, 7},    {1, 29, 36, 5, 3, 12, 7},  {1, 25, 21, 1, 3, 12, 7},  // between rows
      {1, 30, 8, 1, 3, 12, 7},     // beside the width rows
      {2, 28, 8, 1, 3, 12, 7},     // colour 0 chooses nothing
      {2, 48, 21, 1, 8, 12, 7},    {2, 49, 19, 1, 1, 12, 7},  {2, 195, 32, 1, 15, 12, 7},
      {2, 100, 20, 1, 3, 12, 7},   // the gap between the cell rows
      {2, 196, 10, 1, 3, 12, 7},   // right of the cells
      {3, 70, 8, 1, 3, 2, 7},      {4, 154, 25, 1, 3, 12, 14},
  };
  // For example, row 1 at (10, 13) sets width 2, row 2 at (48, 21) sets colour 8 and at (49, 19)
  // colour 1, while a click between or beside the cells leaves all four as they were.
  for (const auto& c : cases) {
    figure::board_attributes = start;
    choose_row(c.row);
    press_palette(c.x, c.y);
    const auto& edit = figure::board_attributes;
    EXPECT_EQ(edit.edit_pen_width, c.width) << c.row << " " << c.x << "," << c.y;
    EXPECT_EQ(edit.edit_condition_colour, c.condition) << c.row << " " << c.x << "," << c.y;
    EXPECT_EQ(edit.edit_conclusion_colour, c.conclusion) << c.row << " " << c.x << "," << c.y;
    EXPECT_EQ(edit.edit_auxiliary_colour, c.auxiliary) << c.row << " " << c.x << "," << c.y;
  }
}

TEST_F(WidthForm, WiderPenAppliesToTheBoardAndCancelDropsTheChoice) {
  draw_segment_ab();
  app::menu_item_clicked("set_p");
  choose_row(1);
  // (10, 18) picks width 3, and the width sample Picture4 shows ink at (50, 21).
  press_palette(10, 18);
  EXPECT_NE(platform::pixel(platform::picture("widthform.Picture4"), 50, 21), white);
  child<QPushButton>("widthform.Command1")->click();
  EXPECT_EQ(figure::settings.pen_width, 3);
  EXPECT_EQ(platform::pen_width(figure::board()), 3);
  // The pixel just below the segment is now inked, since the pen is three pixels wide.
  EXPECT_NE(platform::pixel(figure::board(), 200, 101), white);

  app::menu_item_clicked("set_p");
  // Reopening the form starts from the applied width, not from the first choice.
  EXPECT_EQ(figure::board_attributes.edit_pen_width, 3);
  choose_row(1);
  // Width 1, and then conclusion colour 2 at (70, 8), are picked, but Command2 cancels: the
  // settings keep width 3 and colour 12, and Picture6 shows colour 12 again.
  press_palette(10, 8);
  choose_row(3);
  press_palette(70, 8);
  child<QPushButton>("widthform.Command2")->click();
  EXPECT_FALSE(child<QWidget>("widthform")->isVisible());
  EXPECT_EQ(figure::settings.pen_width, 3);
  EXPECT_EQ(figure::settings.conclusion_colour, 12);
  EXPECT_EQ(platform::pixel(platform::picture("widthform.Picture6"), 50, 20), platform::palette_colour(12));
  // Reopening after cancelling starts from the pens in force, not from the dropped choice.
  app::menu_item_clicked("set_p");
  EXPECT_EQ(figure::board_attributes.edit_pen_width, 3);
  EXPECT_EQ(figure::board_attributes.edit_conclusion_colour, 12);
  // The width indicator beside the palette chooses the condition row.
  press(child<QWidget>("widthform.Picture2"), 5, 5);
  EXPECT_EQ(label_colour(2), yellow);
  EXPECT_EQ(label_colour(3), white);
}

}  // namespace
