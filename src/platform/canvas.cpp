// The canvas itself: its image, its drawing state and the raster operations
// every drawing call ends in.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/canvas_qt.h"

namespace platform {

namespace {
// Alpha ORed into every pixel written to the canvas; colours themselves are handled as 24-bit RGB.
constexpr QRgb opaque = 0xFF000000u;

// Aliased drawing leaves alpha 0 or 255; the threshold keeps the set exact
// even if a font engine shades glyph edges anyway.
bool is_member(QRgb cover) { return qAlpha(cover) >= 128; }

// Start of row v; rows may be padded, so the offset uses bytesPerLine rather than the width.
const QRgb* row_of(const QImage& image, int v) {
  return reinterpret_cast<const QRgb*>(image.constBits() + qsizetype(v) * image.bytesPerLine());
}

// New value of canvas pixel p. copy_pen stores the colour, xor_pen flips the bits the colour has
// set, and not_xor_pen inverts that result; e.g. p = 0x00FF00 with value 0x00FF00 gives black
// under xor_pen and white under not_xor_pen. Only the RGB bits take part, and the result is always
// opaque.
QRgb painted(QRgb p, colour value, draw_mode mode) {
  switch (mode) {
    case draw_mode::copy_pen: return opaque | value;
    case draw_mode::xor_pen: return opaque | ((p ^ value) & 0xFFFFFF);
    case draw_mode::not_xor_pen: return opaque | (~(p ^ value) & 0xFFFFFF);
  }
  // A mode not handled above leaves the pixel as it was.
  return p;
}
}  // namespace

colour palette_colour(int number) {
  // Colours 1 to 6 and 8 at channel level 128, 7 at 192, the bright ones at 255.
  static constexpr colour palette[16] = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
  };
  // A number outside 0 to 15 gives black, the same as number 0.
  if (number < 0 || number > 15) return 0x000000;
  return palette[number];
}

void canvas_deleter::operator()(canvas* c) const { delete c; }

canvas_ptr make_canvas(int width, int height) {
  canvas_ptr c(new canvas);
  // A zero or negative size becomes 1, so the image is never null and always has a row.
  c->image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  c->image.fill(opaque | c->back);
  return c;
}

QImage& canvas_image(canvas& c) { return c.image; }
const QImage& canvas_image(const canvas& c) { return c.image; }
void set_change_hook(canvas& c, std::function<void()> hook) { c.changed = std::move(hook); }
void notify_changed(canvas& c) {
  if (c.changed) c.changed();
}

int canvas_width(const canvas& c) { return c.image.width(); }
int canvas_height(const canvas& c) { return c.image.height(); }

void resize_canvas(canvas& c, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == c.image.width() && height == c.image.height()) return;
  // The old picture stays in the top-left corner; area the new size adds shows the back colour,
  // and area beyond it is dropped.
  QImage grown(width, height, QImage::Format_RGB32);
  grown.fill(opaque | c.back);
  {
    QPainter p(&grown);
    p.drawImage(0, 0, c.image);
  }
  c.image = grown;
  // The change hook runs only when the size really changes.
  notify_changed(c);
}

void clear_canvas(canvas& c) {
  c.image.fill(opaque | c.back);
  c.x = 0;
  // Clearing also puts the current position back at the origin.
  c.y = 0;
  notify_changed(c);
}

// Rounds half away from zero; in twips at 96 dpi there are 1440 / 96 = 15 units per pixel, so 100
// units give 6.67, rounded to 7 pixels.
int to_pixels(const canvas& c, double units) { return int(std::lround(units / c.units_per_pixel)); }
point to_pixels(const canvas& c, point p) { return {to_pixels(c, p.x), to_pixels(c, p.y)}; }
int to_units(const canvas& c, double pixels) { return int(std::lround(pixels * c.units_per_pixel)); }

void set_scale_mode(canvas& c, scale_mode mode) {
  // Every mode other than twips gives 1 unit per pixel.
  c.units_per_pixel = mode == scale_mode::twips ? 1440.0 / c.dpi : 1.0;
}
scale_mode current_scale_mode(const canvas& c) {
  // The mode is read back from the ratio alone: any ratio other than 1 reads as twips.
  return c.units_per_pixel == 1.0 ? scale_mode::pixels : scale_mode::twips;
}

// The top byte of the argument is dropped, so stored colours carry no alpha.
void set_back_colour(canvas& c, colour value) { c.back = value & 0xFFFFFF; }
colour back_colour(const canvas& c) { return c.back; }
void set_fore_colour(canvas& c, colour value) { c.fore = value & 0xFFFFFF; }
colour fore_colour(const canvas& c) { return c.fore; }
void set_draw_mode(canvas& c, draw_mode mode) { c.mode = mode; }
draw_mode current_draw_mode(const canvas& c) { return c.mode; }
// Widths are clamped to 1 to 5: 0 gives 1 and 8 gives 5.
void set_pen_width(canvas& c, int width) { c.width = std::clamp(width, 1, 5); }
int pen_width(const canvas& c) { return c.width; }
void set_pen_style(canvas& c, pen_style style) { c.style = style; }
pen_style current_pen_style(const canvas& c) { return c.style; }
void set_fill_style(canvas& c, fill_style style) { c.fill = style; }
fill_style current_fill_style(const canvas& c) { return c.fill; }
void set_fill_colour(canvas& c, colour value) { c.fill_value = value & 0xFFFFFF; }
colour fill_colour(const canvas& c) { return c.fill_value; }

void set_position(canvas& c, int x, int y) {
  c.x = x;
  c.y = y;
}
int current_x(const canvas& c) { return c.x; }
int current_y(const canvas& c) { return c.y; }

colour pixel(const canvas& c, int x, int y) {
  // Points outside the picture read as the back colour, as if the canvas went on past its edges.
  if (!c.image.rect().contains(x, y)) return c.back;
  return c.image.pixel(x, y) & 0xFFFFFF;
}

// Clips the inclusive rectangle to the picture: left -3 and right 10 on a canvas 5 wide keep
// columns 0 to 4, so covered is 5 wide. When nothing is left, covered stays null, and adding to or
// painting the set does nothing.
pixel_set make_pixel_set(const canvas& c, int left, int top, int right, int bottom) {
  pixel_set set;
  set.left = std::max(left, 0);
  set.top = std::max(top, 0);
  int r = std::min(right, c.image.width() - 1);
  int b = std::min(bottom, c.image.height() - 1);
  if (r < set.left || b < set.top) return set;
  // Only alpha marks membership, and the set starts empty.
  set.covered = QImage(r - set.left + 1, b - set.top + 1, QImage::Format_ARGB32_Premultiplied);
  set.covered.fill(Qt::transparent);
  return set;
}

void add_pixel(pixel_set& set, int x, int y) {
  int u = x - set.left;
  int v = y - set.top;
  // Points outside the clipped rectangle are ignored, so callers may add points that lie beyond
  // the picture.
  if (set.covered.isNull() || u < 0 || v < 0 || u >= set.covered.width() ||
      v >= set.covered.height())
    return;
  reinterpret_cast<QRgb*>(set.covered.scanLine(v))[u] = opaque;
}

bool in_fill_pattern(fill_style style, int x, int y) {
  // Hatch lines every 8 pixels on a grid fixed to the picture, so that
  // neighbouring fills line up.
  auto on_grid = [](int v) { return ((v % 8) + 8) % 8 == 0; };
  switch (style) {
    case fill_style::solid: return true;
    case fill_style::transparent: return false;
    // Hatch lines run where x + y is a multiple of 8 for up_diagonal, and where x - y is for
    // down_diagonal.
    case fill_style::up_diagonal: return on_grid(x + y);
    case fill_style::down_diagonal: return on_grid(x - y);
    case fill_style::cross: return on_grid(x) || on_grid(y);
    case fill_style::diagonal_cross: return on_grid(x + y) || on_grid(x - y);
  }
  return false;
}

// Paints each member pixel of the set in the mode, skipping pixels that are also in except and,
// for a pattern other than solid, pixels off the hatch grid. It writes row[x] directly, relying on
// the set having been made from this canvas at its present size.
void paint_pixel_set(canvas& c, const pixel_set& set, colour value, draw_mode mode,
                     const pixel_set* except, fill_style pattern) {
  if (set.covered.isNull()) return;
  // Alpha bits of the colour are dropped; painted ORs in opaque.
  value &= 0xFFFFFF;
  // This runs for every pixel of every shape, and a drag repaints the whole
  // figure twice per step: the rows are addressed directly, once per row.
  const int width = set.covered.width();
  const int height = set.covered.height();
  const bool has_except = except && !except->covered.isNull();
  const int except_width = has_except ? except->covered.width() : 0;
  const int except_height = has_except ? except->covered.height() : 0;
  uchar* bits = c.image.bits();
  const qsizetype stride = c.image.bytesPerLine();
  for (int v = 0; v < height; ++v) {
    const int y = set.top + v;
    const QRgb* cover = row_of(set.covered, v);
    // except is read in its own coordinates, row y - except->top and column x - except->left;
    // outside its rectangle nothing is skipped.
    const int except_v = y - (has_except ? except->top : 0);
    const QRgb* except_cover = has_except && except_v >= 0 && except_v < except_height
                                   ? row_of(except->covered, except_v)
                                   : nullptr;
    QRgb* row = reinterpret_cast<QRgb*>(bits + qsizetype(y) * stride);
    for (int u = 0; u < width; ++u) {
      if (!is_member(cover[u])) continue;
      const int x = set.left + u;
      if (except_cover) {
        const int except_u = x - except->left;
        if (except_u >= 0 && except_u < except_width && is_member(except_cover[except_u])) continue;
      }
      // The transparent pattern skips every pixel, so it paints nothing; solid skips the grid
      // test.
      if (pattern != fill_style::solid && !in_fill_pattern(pattern, x, y)) continue;
      row[x] = painted(row[x], value, mode);
    }
  }
}

}  // namespace platform
