/*
 * Integer-point geometry for the transformation tool: reflection of a point in a line or in a
 * point, the place of a point in a turned, scaled and moved copy, and the turn that carries one
 * vertex direction onto another. Results are rounded half to even with figure::round_even. The
 * functions share no state.
 */
#include "board/transformations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace board {

figure::place reflect_point_about_line(figure::place u, figure::place p, figure::place q) {
  const std::int64_t dx = std::int64_t(p.x) - q.x, dy = std::int64_t(p.y) - q.y;
  const std::int64_t length2 = dx * dx + dy * dy;
  if (length2 <= 0) return {0, 0};
  // With d = p - q, c is u·d and b the cross term of d with 2p - u; turning them back and dividing
  // by |d|² gives the image. For p = (1, 0), q = (0, 0), u = (3, 4): b = 4, c = 3, so the result
  // is (3, -4).
  const std::int64_t b = dy * (2 * std::int64_t(p.x) - u.x) - dx * (2 * std::int64_t(p.y) - u.y);
  const std::int64_t c = dx * u.x + dy * u.y;
  return {figure::round_even(double(dy * b + dx * c) / double(length2)),
          figure::round_even(double(-dx * b + dy * c) / double(length2))};
}

figure::place reflect_point_through_centre(figure::place u, figure::place p) {
  return {2 * p.x - u.x, 2 * p.y - u.y};
}

figure::place copy_position(figure::place base, figure::place centre, figure::place moved_centre, float scale,
                            float angle) {
  const double c = std::cos(double(angle)), s = std::sin(double(angle));
  const double bx = double(base.x) - centre.x, by = double(base.y) - centre.y;
  return {figure::round_even(moved_centre.x + (bx * c - by * s) * scale),
          figure::round_even(moved_centre.y + (bx * s + by * c) * scale)};
}

float recover_rotation_angle(figure::place t1, figure::place t0, figure::place b1, figure::place b0, float kept) {
  // b0 is shifted by t1 - b1 so both directions start at t1; the law of cosines on t1, t0 and the
  // shifted b0 gives the unsigned angle.
  const double b0x = double(b0.x) + t1.x - b1.x, b0y = double(b0.y) + t1.y - b1.y;
  const double a2 = std::pow(double(t1.x) - t0.x, 2) + std::pow(double(t1.y) - t0.y, 2);
  const double b2 = std::pow(double(t1.x) - b0x, 2) + std::pow(double(t1.y) - b0y, 2);
  const double c2 = std::pow(b0x - t0.x, 2) + std::pow(b0y - t0.y, 2);
  // Coincident vertices give no direction to turn.
  if (a2 <= 0 || b2 <= 0) return kept;
  // Rounding may push the cosine just past 1 in size.
  const double cosine = std::clamp((a2 + b2 - c2) / (2 * std::sqrt(a2) * std::sqrt(b2)), -1.0, 1.0);
  double phi = std::acos(cosine);
  // The sign of this orientation test of that triangle chooses the turning direction.
  if (double(t1.y) * (t0.x - b0x) - b0y * (double(t0.x) - t1.x) - double(t0.y) * (t1.x - b0x) < 0) phi = -phi;
  return float(phi);
}

}  // namespace board
