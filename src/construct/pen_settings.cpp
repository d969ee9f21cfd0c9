/*
 * Swaps the board's pen width and colours for the edited ones in three steps whose order matters:
 * erase with the old pens, copy the edited values into both settings records, then paint again
 * with the new ones.
 */
#include "construct/pen_settings.h"

#include <cstdint>

#include "construct/move_figure.h"
#include "figure/data/board_attributes.h"
#include "figure/data/settings.h"
#include "figure/paint.h"
#include "figure/pen_preview.h"
#include "statement/data/stored_settings.h"

namespace construct {

void apply_pen_settings() {
  platform::canvas& board = figure::board();
  // The drawing is exclusive-or: painting it again with the old pens is
  // what takes it off the board.
  redraw_whole_figure(board);
  const figure::board_attributes_edit& edit = figure::board_attributes;
  // Each edited value is cut to one byte as it is stored.
  figure::settings.pen_width = std::uint8_t(edit.edit_pen_width);
  figure::settings.condition_colour = std::uint8_t(edit.edit_condition_colour);
  figure::settings.conclusion_colour = std::uint8_t(edit.edit_conclusion_colour);
  figure::settings.auxiliary_colour = std::uint8_t(edit.edit_auxiliary_colour);
  statement::stored_settings.pen_width = figure::settings.pen_width;
  statement::stored_settings.condition_colour = figure::settings.condition_colour;
  statement::stored_settings.conclusion_colour = figure::settings.conclusion_colour;
  statement::stored_settings.auxiliary_colour = figure::settings.auxiliary_colour;
  // The width reaches the canvas before the second redraw, so the figure comes back at the new
  // width.
  platform::set_pen_width(board, figure::settings.pen_width);
  figure::refresh_pen_previews();
  figure::reset_width_form_labels();
  redraw_whole_figure(board);
}

}  // namespace construct
