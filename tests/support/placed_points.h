// Points put straight into the figure's table, free and named, for tests
// that need a figure without drawing it.
#pragma once

#include "figure/data/tables.h"

namespace test_support {

inline int placed(const char* name, int x, int y) {
  const int p = figure::append_point();
  auto& point = figure::point_at(p);
  point.name = name;
  point.x = x;
  point.y = y;
  point.freedom = figure::freedom_free;
  return p;
}

}  // namespace test_support
