// Canvas: a picture the program draws on (the drawing board, the problem
// window, the pictures copied from them). No antialiasing anywhere, so that a
// mark drawn twice with the not-xor pen gives the picture back byte for byte
// and text printed again in white erases it.
//
// Usage
//   platform::canvas_ptr owned = platform::make_canvas(400, 300);  // white
//   platform::canvas& c = *owned;          // or platform::picture("Draw_form.Picture1")
//   set_draw_mode(c, platform::draw_mode::not_xor_pen);
//   set_pen_width(c, 2);                   // 1 to 5
//   set_pen_style(c, platform::pen_style::dotted);
//   draw_line(c, 10, 10, 100, 40, platform::palette_colour(3));
//   draw_circle(c, 50, 50, 20, platform::palette_colour(12));
//   set_fill_style(c, platform::fill_style::up_diagonal);   // fill style 4 + n:
//   set_fill_colour(c, platform::palette_colour(1));         //   static_cast<fill_style>(4 + n)
//   draw_polygon(c, {{0, 0}, {40, 0}, {20, 30}}, platform::palette_colour(1));
//   flood_fill(c, 20, 10, platform::palette_colour(1));   // fill bounded by that colour
//   set_position(c, -scroll_x, row * 20 + 20);            // the print cursor
//   set_font(c, "宋体", 12, false);  set_fore_colour(c, platform::palette_colour(9));
//   print_text(c, "∠ABC");                                 // x advances by the width
//   copy_block(dst, x, y, w, h, src, 0, 0, platform::raster_op::not_source_xor);
//   platform::pixel(c, x, y)                               // 0xRRGGBB, for tests
//
// Colours are 0xRRGGBB values; palette_colour(n) gives colour n (0 to 15) of
// the 16-colour palette. Coordinates are pixels, x to the right, y downwards,
// unless the canvas is set to twips (1440 to the inch, as pages are laid
// out): then shapes, the print cursor and text extents are in twips, while
// pen widths, block copies, pixel() and the canvas size stay in pixels.
//
// Every shape is drawn in the draw mode: copy (pixel = colour), xor
// (pixel ^= colour) or not-xor (pixel = NOT(pixel XOR colour)). One call
// touches each pixel once, so the joints of a polyline or polygon are not
// toggled twice. Text is always copied in the fore colour with a transparent
// background, whatever the draw mode.
//
// Lines of width 1 leave out their last pixel, so that sides drawn one after
// another meet without a pixel toggled twice at the corner. Wider pens have
// round ends. A single line, polyline, rectangle, ellipse or arc follows the
// pen style; a closed shape is filled in the fill colour with the fill style
// (hatches lie on an 8-pixel grid fixed to the picture), the outline drawn in
// the colour given over it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using colour = std::uint32_t;  // 0xRRGGBB

// Colour `number` (0 to 15) of the 16-colour palette; black outside.
colour palette_colour(int number);

// Numbered as the program's stored settings number them.
enum class draw_mode { xor_pen = 7, not_xor_pen = 10, copy_pen = 13 };
enum class fill_style {
  solid = 0,
  transparent = 1,
  up_diagonal = 4,
  down_diagonal = 5,
  cross = 6,
  diagonal_cross = 7,
};
enum class pen_style { solid, dotted, dashed };

// Copying between pictures; the values are the raster operation codes.
enum class raster_op : std::uint32_t {
  source_copy = 0x00CC0020,     // destination = source
  source_and = 0x008800C6,      // destination = source AND destination
  not_source_xor = 0x00990066,  // destination = NOT(source XOR destination)
};

struct point {
  int x = 0;
  int y = 0;
};

struct canvas;  // opaque: an image with its pen, fill, font and print cursor
struct canvas_deleter {
  void operator()(canvas* c) const;
};
using canvas_ptr = std::unique_ptr<canvas, canvas_deleter>;

// A white picture, copy pen of width 1, solid, transparent fill, black text.
canvas_ptr make_canvas(int width, int height);
int canvas_width(const canvas& c);
int canvas_height(const canvas& c);
// Keeps what is drawn at the top left; new area in the back colour.
void resize_canvas(canvas& c, int width, int height);
// Fills the picture with the back colour and puts the print cursor at (0, 0).
void clear_canvas(canvas& c);

enum class scale_mode { pixels, twips };
void set_scale_mode(canvas& c, scale_mode mode);
scale_mode current_scale_mode(const canvas& c);

void set_back_colour(canvas& c, colour value);
colour back_colour(const canvas& c);
void set_fore_colour(canvas& c, colour value);  // colour of text
colour fore_colour(const canvas& c);
void set_draw_mode(canvas& c, draw_mode mode);
draw_mode current_draw_mode(const canvas& c);
void set_pen_width(canvas& c, int width);  // kept to 1 .. 5
int pen_width(const canvas& c);
void set_pen_style(canvas& c, pen_style style);
pen_style current_pen_style(const canvas& c);
void set_fill_style(canvas& c, fill_style style);
fill_style current_fill_style(const canvas& c);
void set_fill_colour(canvas& c, colour value);
colour fill_colour(const canvas& c);

// Shapes, drawn in the draw mode.
void draw_point(canvas& c, int x, int y, colour value);  // a dot of the pen width
void draw_line(canvas& c, int x1, int y1, int x2, int y2, colour value);
void draw_polyline(canvas& c, const std::vector<point>& points, colour value);
void draw_rectangle(canvas& c, int x1, int y1, int x2, int y2, colour value);
void draw_polygon(canvas& c, const std::vector<point>& points, colour value);
void draw_ellipse(canvas& c, int left, int top, int right, int bottom, colour value);
void draw_circle(canvas& c, int cx, int cy, int radius, colour value);
// Angles in radians, counter-clockwise from the positive x axis as seen on
// the screen; the arc runs from start to end counter-clockwise.
void draw_arc(canvas& c, int cx, int cy, int radius, double start, double end, colour value);
// Fills the 4-connected region around (x, y) whose pixels are not `border`,
// with the fill style and fill colour, in the draw mode. Nothing when (x, y)
// lies outside or on the border colour, or the fill style is transparent.
void flood_fill(canvas& c, int x, int y, colour border);

// Text at the print cursor (its top left), in the fore colour.
void set_font(canvas& c, const std::string& name, double size, bool bold);
void set_font_name(canvas& c, const std::string& name);
void set_font_size(canvas& c, double size);  // points
void set_font_bold(canvas& c, bool bold);
std::string font_name(const canvas& c);
double font_size(const canvas& c);
bool font_bold(const canvas& c);
void set_position(canvas& c, int x, int y);
int current_x(const canvas& c);
int current_y(const canvas& c);
// Prints the UTF-8 text and moves the cursor right by its width.
void print_text(canvas& c, const std::string& text);
int text_width(const canvas& c, const std::string& text);
int text_height(const canvas& c, const std::string& text);

// Copies the w x h block at (sx, sy) of `source` to (dx, dy) of `target`,
// clipped to both pictures. Source and target may be the same picture.
void copy_block(canvas& target, int dx, int dy, int w, int h, const canvas& source, int sx,
                int sy, raster_op op);
// The sw x sh block at (sx, sy) of `source` stretched or shrunk to dw x dh
// at (dx, dy) of `target`. Shrinking keeps dark pixels: each target pixel
// is the AND of the source pixels it stands for.
void stretch_block(canvas& target, int dx, int dy, int dw, int dh, const canvas& source, int sx, int sy,
                   int sw, int sh, raster_op op);
// The whole of `source` onto `target` at (0, 0).
void copy_picture(canvas& target, const canvas& source, raster_op op);

// The colour at (x, y); the back colour outside the picture.
colour pixel(const canvas& c, int x, int y);

}  // namespace platform
