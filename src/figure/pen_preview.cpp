/*
 * Draws the previews in the board attributes window from the values being edited in
 * board_attributes, not from the board's own settings. The sample lines and the width indicator
 * each go to their own named picture. The sample figure reuses the board's point-image routines,
 * which pick their size from settings.pen_width, so it swaps in a width matching the edit and puts
 * the board's width back before returning.
 */
#include "figure/pen_preview.h"

#include <string>

#include "figure/data/board_attributes.h"
#include "figure/data/settings.h"
#include "figure/paint.h"
#include "platform/canvas.h"
#include "platform/ui.h"

namespace figure {

namespace {

// Draws a 60-pixel horizontal line at the edited pen width; the picture is not cleared first.
void sample_line(const char* picture_name, int colour_number) {
  auto& picture = platform::picture(picture_name);
  platform::set_pen_width(picture, board_attributes.edit_pen_width);
  platform::draw_line(picture, 20, 20, 80, 20, platform::palette_colour(colour_number));
}

}  // namespace

void preview_pen_black() { sample_line("widthform.Picture4", 0); }
void preview_pen_colour1() { sample_line("widthform.Picture5", board_attributes.edit_condition_colour); }
void preview_pen_colour2() { sample_line("widthform.Picture6", board_attributes.edit_conclusion_colour); }
void preview_pen_colour3() { sample_line("widthform.Picture7", board_attributes.edit_auxiliary_colour); }

void preview_point_letters() {
  const auto& edit = board_attributes;
  auto& picture = platform::picture("widthform.Picture3");
  // Cleared first so that the exclusively copied letters land on white, not on an earlier preview.
  platform::clear_canvas(picture);
  platform::set_pen_width(picture, edit.edit_pen_width);
  const platform::colour condition = platform::palette_colour(edit.edit_condition_colour);
  const platform::colour conclusion = platform::palette_colour(edit.edit_conclusion_colour);
  platform::draw_circle(picture, 130, 80, 70, condition);
  platform::draw_line(picture, 130, 10, 191, 115, condition);
  platform::draw_line(picture, 69, 115, 191, 115, condition);
  platform::draw_line(picture, 130, 10, 69, 115, condition);
  for (const platform::point vertex : {platform::point{130, 10}, {69, 115}, {191, 115}})
    platform::draw_line(picture, vertex.x, vertex.y, 100, 143, conclusion);

  // The letters come from the board's point images of the width being
  // edited; the large ones stand 6 pixels above and to the left of their
  // vertex here, one more than on the board.
  const bool large = edit.edit_pen_width > 2;
  const auto board_width = settings.pen_width;
  // Any width from 3 to 5 selects the large images and 1 or 2 the small ones, so 3 and 1 stand for
  // the two sizes.
  settings.pen_width = static_cast<std::uint8_t>(large ? 3 : 1);
  const struct {
    const char* name;
    int x, y;
  } letters[] = {{"A", 130, 10}, {"B", 69, 115}, {"C", 191, 115}, {"D", 100, 143}};
  for (const auto& letter : letters) {
    const int shift = large ? 1 : 0;
    paint_point_bitmap(picture, letter.x - shift, letter.y - shift, letter.name);
  }
  settings.pen_width = board_width;
}

void preview_width_indicator() {
  auto& picture = platform::picture("widthform.Picture2");
  platform::clear_canvas(picture);
  // Top edge of the indicator image for widths 1 to 5: width 3 copies it 10 pixels down. A width
  // outside 1..5 leaves the picture blank.
  static constexpr int tops[] = {0, 5, 10, 16, 24};
  const int width = board_attributes.edit_pen_width;
  if (width < 1 || width > 5) return;
  const auto& image = platform::picture("widthform.Image1");
  platform::copy_block(picture, 10, tops[width - 1], platform::canvas_width(image),
                       platform::canvas_height(image), image, 0, 0, platform::raster_op::source_copy);
}

void refresh_pen_previews() {
  preview_point_letters();
  preview_pen_colour2();
  preview_pen_colour1();
  preview_pen_colour3();
  preview_pen_black();
  preview_width_indicator();
}

}  // namespace figure
