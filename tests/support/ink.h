// What a test sees of a drawn picture: how much ink, and where.
#pragma once

#include <algorithm>
#include <string>

#include "platform/canvas.h"

namespace test_support {

// Pixels that are not white.
inline int ink(const platform::canvas& c) {
  int n = 0;
  for (int y = 0; y < platform::canvas_height(c); ++y)
    for (int x = 0; x < platform::canvas_width(c); ++x) n += platform::pixel(c, x, y) != 0xFFFFFF;
  return n;
}

// The longest run of ink along row y.
inline int longest_run(const platform::canvas& c, int y) {
  int best = 0, run = 0;
  for (int x = 0; x < platform::canvas_width(c); ++x) {
    run = platform::pixel(c, x, y) != 0xFFFFFF ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

// The ink within the box x0 <= x < x1, y0 <= y < y1: how many pixels, and
// the rows and columns they reach (left > right when there are none).
struct ink_box {
  int count = 0, left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
inline ink_box ink_within(const platform::canvas& c, int x0, int y0, int x1, int y1) {
  ink_box box;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (platform::pixel(c, x, y) == 0xFFFFFF) continue;
      ++box.count;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  return box;
}

// Pixels of exactly `colour` in rows y0 <= y < y1, across the whole width.
inline int colour_count(const platform::canvas& c, platform::colour colour, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < platform::canvas_width(c); ++x) n += platform::pixel(c, x, y) == colour;
  return n;
}

// A copy of the picture as it is now, to compare with later.
inline platform::canvas_ptr copy_of(const platform::canvas& c) {
  platform::canvas_ptr copy = platform::make_canvas(platform::canvas_width(c), platform::canvas_height(c));
  platform::copy_picture(*copy, c, platform::raster_op::source_copy);
  return copy;
}

// Pixels where two pictures of one size differ.
inline int pixels_differing(const platform::canvas& a, const platform::canvas& b) {
  int n = 0;
  for (int y = 0; y < platform::canvas_height(a); ++y)
    for (int x = 0; x < platform::canvas_width(a); ++x) n += platform::pixel(a, x, y) != platform::pixel(b, x, y);
  return n;
}

// Whether the box x0 <= x < x1, y0 <= y < y1 of `c` shows exactly `text`
// printed at (x, y) in `colour` in the picture's font of `size` points.
inline bool shows_text(const platform::canvas& c, int x0, int y0, int x1, int y1, int x, int y, const std::string& text,
                       platform::colour colour, double size) {
  platform::canvas_ptr expected = platform::make_canvas(platform::canvas_width(c), platform::canvas_height(c));
  platform::set_font(*expected, platform::font_name(c), size, false);
  platform::set_position(*expected, x, y);
  platform::set_fore_colour(*expected, colour);
  platform::print_text(*expected, text);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px)
      if (platform::pixel(c, px, py) != platform::pixel(*expected, px, py)) return false;
  return true;
}

}  // namespace test_support
