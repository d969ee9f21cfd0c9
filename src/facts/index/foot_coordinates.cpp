/*
 * Projects a position onto the line through c along or across segment ab. It computes like the
 * coordinate-taking overload in facts, except that the squared length is rounded with std::round.
 */
#include "facts/index/foot_coordinates.h"

#include <cmath>

#include "figure/points.h"

namespace facts {

int perpendicular_foot_coordinates(figure::place position, int a, int b, int c, int mode, int& out_x,
                                   int& out_y, float& ratio) {
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b);
  const figure::place pc = figure::place_of(c == 0 ? a : c);
  const double dx = double(pb.x) - pa.x, dy = double(pb.y) - pa.y;
  const double s = std::round(dx * dx + dy * dy);
  if (s < 4) return 0;
  const double px = double(position.x) - pc.x, py = double(position.y) - pc.y;
  if (mode == 0) {
    const double t = (dx * px + dy * py) / s;
    out_x = figure::round_even(pc.x + dx * t);
    out_y = figure::round_even(pc.y + dy * t);
    ratio = float(t);
  } else {
    // Example: A(0,0), B(0,10), c = 0, position (4,7), across: s = 100, t = 0.4, foot (4,0).
    const double t = (dy * px - dx * py) / s;
    out_x = figure::round_even(pc.x + dy * t);
    out_y = figure::round_even(pc.y - dx * t);
    ratio = float(t);
  }
  return -1;
}

}  // namespace facts
