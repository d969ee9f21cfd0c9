#include "app/pen_settings.h"

#include <cstdint>

#include "construct/move_figure.h"
#include "figure/data/board_attributes.h"
#include "figure/data/settings.h"
#include "figure/paint.h"
#include "figure/pen_preview.h"
#include "platform/ui.h"
#include "statement/data/stored_settings.h"

namespace app {

namespace {

void take_pens_in_force() {
  figure::board_attributes.edit_pen_width = figure::settings.pen_width;
  figure::board_attributes.edit_condition_colour = figure::settings.condition_colour;
  figure::board_attributes.edit_conclusion_colour = figure::settings.conclusion_colour;
  figure::board_attributes.edit_auxiliary_colour = figure::settings.auxiliary_colour;
}

// The palette's width rows beside the colour cells: {first y, last y, width}.
struct width_row {
  int top, bottom, width;
};
constexpr width_row width_rows[] = {{7, 9, 1}, {11, 14, 2}, {16, 20, 3}, {22, 27, 4}, {29, 36, 5}};
constexpr int width_rows_right = 30;

// The colour cells: 8 columns 21 pixels wide from x = 28, 2 rows 12 pixels
// high from y = 8 with a one-pixel gap.
constexpr int cells_left = 28;
constexpr int cell_width = 21;
constexpr int cell_columns = 8;
constexpr int cell_rows_top[] = {8, 21};
constexpr int cell_height = 12;

void pick_width(int x, int y) {
  if (x < width_rows_right) {
    for (const width_row& row : width_rows)
      if (y >= row.top && y <= row.bottom) figure::board_attributes.edit_pen_width = row.width;
  }
  figure::refresh_pen_previews();
}

// The colour number under (x, y); 0 (black) and the gaps choose nothing.
int colour_at(int x, int y) {
  if (x < cells_left || x >= cells_left + cell_columns * cell_width) return 0;
  const int column = (x - cells_left) / cell_width;
  for (int row = 0; row < 2; ++row)
    if (y >= cell_rows_top[row] && y < cell_rows_top[row] + cell_height) return 8 * row + column;
  return 0;
}

// The figure is erased with the old pens, the edited width and colours take
// effect (and go into the settings record for its next write) and the
// figure is drawn again with them.
void apply_pen_settings() {
  platform::canvas& board = figure::board();
  // The drawing is exclusive-or: painting it again with the old pens is
  // what takes it off the board.
  construct::redraw_whole_figure(board);
  const figure::board_attributes_edit& edit = figure::board_attributes;
  figure::settings.pen_width = std::uint8_t(edit.edit_pen_width);
  figure::settings.condition_colour = std::uint8_t(edit.edit_condition_colour);
  figure::settings.conclusion_colour = std::uint8_t(edit.edit_conclusion_colour);
  figure::settings.auxiliary_colour = std::uint8_t(edit.edit_auxiliary_colour);
  statement::stored_settings.pen_width = figure::settings.pen_width;
  statement::stored_settings.condition_colour = figure::settings.condition_colour;
  statement::stored_settings.conclusion_colour = figure::settings.conclusion_colour;
  statement::stored_settings.auxiliary_colour = figure::settings.auxiliary_colour;
  platform::set_pen_width(board, figure::settings.pen_width);
  figure::refresh_pen_previews();
  figure::reset_width_form_labels();
  construct::redraw_whole_figure(board);
}

}  // namespace

void set_p_Click() {
  platform::set_visible("widthform", true);
  take_pens_in_force();
  figure::refresh_pen_previews();
}

void widthform_choose_item(int item) {
  figure::reset_width_form_labels();
  figure::board_attributes.pen_dialog_item = item;
}

void widthform_sample_click() { figure::refresh_pen_previews(); }

void widthform_palette_down(int x, int y) {
  const int item = figure::board_attributes.pen_dialog_item;
  if (item == figure::pen_item_width) {
    pick_width(x, y);
    return;
  }
  if (item == figure::pen_item_none) return;
  const int colour = colour_at(x, y);
  if (colour == 0) return;
  if (item == figure::pen_item_condition) {
    figure::board_attributes.edit_condition_colour = colour;
    figure::preview_pen_colour1();
    figure::preview_point_letters();
  } else if (item == figure::pen_item_conclusion) {
    figure::board_attributes.edit_conclusion_colour = colour;
    figure::preview_pen_colour2();
    figure::preview_point_letters();
  } else {
    figure::board_attributes.edit_auxiliary_colour = colour;
    figure::preview_pen_colour3();
  }
}

void widthform_command1() {
  apply_pen_settings();
  platform::set_visible("widthform", false);
}

// What was chosen is dropped: the previews show the pens in force again.
void widthform_command2() {
  take_pens_in_force();
  figure::refresh_pen_previews();
  platform::set_visible("widthform", false);
}

}  // namespace app
