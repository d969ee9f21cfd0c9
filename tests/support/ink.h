// What a test sees of a drawn picture: how much ink, and where.
#pragma once

#include <algorithm>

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

}  // namespace test_support
