#include "board/transformations.h"

#include <cstdint>

namespace board {

figure::place reflect_point_about_line(figure::place u, figure::place p, figure::place q) {
  const std::int64_t dx = std::int64_t(p.x) - q.x, dy = std::int64_t(p.y) - q.y;
  const std::int64_t length2 = dx * dx + dy * dy;
  if (length2 <= 0) return {0, 0};
  const std::int64_t b = dy * (2 * std::int64_t(p.x) - u.x) - dx * (2 * std::int64_t(p.y) - u.y);
  const std::int64_t c = dx * u.x + dy * u.y;
  return {figure::round_even(double(dy * b + dx * c) / double(length2)),
          figure::round_even(double(-dx * b + dy * c) / double(length2))};
}

}  // namespace board
