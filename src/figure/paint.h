// Exclusive painting of the figure on the drawing board. The board paints
// lines and circles with the not-xor pen and copies point images with
// NOT(image XOR board), so painting the same thing a second time gives the
// board back unchanged. Nothing is ever cleared to take it away: it is
// painted once more, and each record's drawn state says whether it is on the
// board now.
#pragma once

#include <cstdint>
#include <string>

#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "platform/canvas.h"

namespace figure {

// The drawing board's picture, "Draw_form"; the reset for a new problem puts
// it into not-xor mode with the settings' pen width.
platform::canvas& board();

// Colour number 0..15 of the palette.
platform::colour palette(int colour_number);

// Segment styles of paint_line_styled.
constexpr int style_plain = 0;
constexpr int style_dotted = 1;

// Point images: the unnamed mark, the selection mark and the lettered marks,
// small for pen widths 1 and 2, large for 3 to 5.
constexpr int image_unnamed = 1;
constexpr int image_selection = 4;

// The image of the point named `name` (empty: unnamed) at (x, y); places of
// 1000 or more in either coordinate are not painted.
void paint_point_bitmap(platform::canvas& target, int x, int y, const std::string& name);
// Image `image` of the normal lists at (x, y), offset as a point's image.
void paint_point_image(platform::canvas& target, int x, int y, int image);
// Paints a point layer at its place and flips its drawn state (1 <-> 2); a
// layer with drawn 0 is never painted.
void paint_point(platform::canvas& target, point_layer_rec& layer);
// The highlighted image of a lettered point at (x, y).
void paint_point_highlighted(platform::canvas& target, int point, int x, int y);
// Turns the unnamed mark of a point just given a letter into its lettered
// mark on the board; the drawn state is not changed.
void paint_point_letter(int point);

// Paints a circle layer in the colour of its colour kind and flips its
// drawn state; drawn 0 paints nothing.
void paint_circle(platform::canvas& target, circle_layer_rec& layer);
// The outline of circle `circle` (layer 0) in the auxiliary colour; no state.
void paint_circle_in_pen_colour3(int circle);

// A segment in `colour` (already looked up), plain or dotted, with an
// arrowhead at `to` (arrow 1) or at `from` (-1). Nothing when an end lies at
// the no-solution place.
void paint_line_styled(platform::canvas& target, platform::colour colour, int style, place from,
                       place to, int arrow);
// The arrowhead of the vector from `from` to `to`, at `to`; only with the
// vector proof method and on segments longer than 5 pixels.
void paint_arrowhead(platform::canvas& target, place from, place to, platform::colour colour);
// The dashed segment between two points in colour number `colour`: dashes 3
// pen widths long, one every 5 pen widths.
void paint_dashed_segment(platform::canvas& target, int point1, int point2, int colour);
// The same for registered pair `pair` (1 to the count of registered pairs);
// any other number paints nothing.
void paint_dashed_segment(platform::canvas& target, int pair);
// Every registered point pair, dashed: after the board was drawn over them.
void paint_registered_point_pairs(platform::canvas& target);
// Registers segment ab to be shown (see figure::add_point_pair) and, when
// it is new, paints it dashed.
void add_dashed_segment(platform::canvas& target, int a, int b, int colour, int force);

// Measuring mark k (0..10) on the board in the auxiliary colour; its state
// goes 1 (to be painted) -> 2 (on the board) -> 0 (retired).
void paint_measure_mark(int k);

// Paints a line layer: mode 1 a figure line, mode 2 a relation line;
// layer_flag 0 reads the points' places from layer 0, any other value from
// layer 1.
void paint_line_record(platform::canvas& target, line_layer_rec& line, int mode, int layer_flag);
// The arrowheads at the inner points of a line that has an arrow direction.
void paint_line_arrows(platform::canvas& target, const line_layer_rec& line, int layer_flag,
                       platform::colour colour);

}  // namespace figure
