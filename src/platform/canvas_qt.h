// The canvas as the window code and the platform layer see it: the image
// behind it and a hook that tells a widget showing it to repaint. Not part of
// the umbrella header, so that code outside the windows stays free of Qt.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

class QPainter;
class QPainterPath;

#include "platform/canvas.h"

namespace platform {

struct canvas {
  QImage image;  // Format_RGB32
  colour back = 0xFFFFFF;
  colour fore = 0x000000;
  draw_mode mode = draw_mode::copy_pen;
  int width = 1;
  pen_style style = pen_style::solid;
  fill_style fill = fill_style::transparent;
  colour fill_value = 0x000000;
  std::string font_name = "宋体";
  double font_size = 9;
  bool bold = false;
  int x = 0;  // print cursor, in the canvas's units
  int y = 0;
  double dpi = 96;               // pixels per inch: font sizes in points become pixels
  double units_per_pixel = 1;    // the canvas's scale mode
  std::function<void()> changed;
  // A printer page keeps, beside its pixels, every shape and text as a step
  // on a painter in the canvas's units, so that the printed document holds
  // lines and text as such rather than a picture of them.
  bool keeps_steps = false;
  std::vector<std::function<void(QPainter&)>> steps;
};

// Coordinates given in the canvas's units, as pixels.
int to_pixels(const canvas& c, double units);
point to_pixels(const canvas& c, point p);
// A length in pixels, in the canvas's units.
int to_units(const canvas& c, double pixels);

QImage& canvas_image(canvas& c);
const QImage& canvas_image(const canvas& c);
// Called after every change of the picture's pixels (a widget repaints).
void set_change_hook(canvas& c, std::function<void()> hook);
void notify_changed(canvas& c);

// A set of pixels to paint: `covered` holds, over the block at (left, top),
// a non-zero alpha where a pixel belongs to the set.
struct pixel_set {
  int left = 0;
  int top = 0;
  QImage covered;  // Format_ARGB32_Premultiplied
};

// An empty set over `area` clipped to the picture (a null image when the
// clipped area is empty).
pixel_set make_pixel_set(const canvas& c, int left, int top, int right, int bottom);
void add_pixel(pixel_set& set, int x, int y);
// Applies the draw mode with `value` to every pixel of `set`, skipping those
// in `except` when given. `pattern` limits the pixels to a fill style's.
void paint_pixel_set(canvas& c, const pixel_set& set, colour value, draw_mode mode,
                     const pixel_set* except = nullptr,
                     fill_style pattern = fill_style::solid);
bool in_fill_pattern(fill_style style, int x, int y);

// On a canvas that keeps steps: the path (in the canvas's units) as drawn
// with the pen, filled with the fill style when closed; the text at the
// print cursor in the font and fore colour.
void record_path(canvas& c, const QPainterPath& path, colour value, bool closed);
void record_text(canvas& c, const QString& text);

}  // namespace platform
