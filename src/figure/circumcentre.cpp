/*
 * Finds the centre of the circle through three points in two ways: from integer board positions,
 * with a centre beyond centre_bound pulled back inside it, or from the points' exact places, with
 * the centre rounded to pixel coordinates. Both refuse collinear points and round the radius half
 * to even.
 */
#include "figure/circumcentre.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "figure/points.h"

namespace figure {

bool circumcentre(figure::place p1, figure::place p2, figure::place p3, figure::place& centre,
                  int& radius) {
  // 64-bit arithmetic: positions anywhere on a large board must not
  // overflow, so that only collinear points are refused.
  const std::int64_t x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
  // These are the coefficients of the two perpendicular-bisector equations c·x + f·y = l and g·x +
  // d·y = m, solved by Cramer's rule. For (0,0), (2,0) and (0,2): c = d = -4, f = 0, g = 4,
  // denominator 16, l = -4, m = 0, so the centre is (1,1).
  const std::int64_t c = 2 * (x1 - x2), d = 2 * (y2 - y3), f = 2 * (y1 - y2), g = 2 * (x2 - x3);
  const std::int64_t denominator = c * d - f * g;
  if (denominator == 0) return false;
  const std::int64_t l = x1 * x1 + y1 * y1 - x2 * x2 - y2 * y2;
  const std::int64_t m = x2 * x2 + y2 * y2 - x3 * x3 - y3 * y3;
  const double cx = static_cast<double>(l * d - f * m) / static_cast<double>(denominator);
  const double cy = static_cast<double>(c * m - g * l) / static_cast<double>(denominator);
  // The bound keeps both coordinates inside int range before rounding.
  if (!std::isfinite(cx) || !std::isfinite(cy) || std::fabs(cx) > 2e9 || std::fabs(cy) > 2e9)
    return false;
  int x = figure::round_even(cx);
  int y = figure::round_even(cy);

  // Only the first coordinate found beyond the bound is pulled back; the
  // other is scaled alike.
  const auto pull_back = [](int& over, int& other) {
    const double scale = static_cast<double>(centre_bound) / std::abs(over);
    other = figure::round_even(other * scale);
    over = over > 0 ? centre_bound : -centre_bound;
  };
  // The first test that holds decides, in the order x above, y above, x below, y below. For
  // (60000, 10000) the scale is 0.5, giving (30000, 5000).
  if (x > centre_bound)
    pull_back(x, y);
  else if (y > centre_bound)
    pull_back(y, x);
  else if (x < -centre_bound)
    pull_back(x, y);
  else if (y < -centre_bound)
    pull_back(y, x);

  centre = {x, y};
  // The radius is measured from p1 to the rounded and possibly pulled-back centre. For the example
  // above, hypot(1, 1) rounds to 1.
  radius = figure::round_even(std::hypot(static_cast<double>(x1 - x), static_cast<double>(y1 - y)));
  return true;
}

bool exact_circumcentre(int p1, int p2, int p3, exact_place& centre, place& pixel, int& radius) {
  double r = 0;
  place rounded;
  if (!circumcentre_xy(exact_place_of(p1), exact_place_of(p2), exact_place_of(p3), centre, r) ||
      !round_to_pixel16(centre.x, rounded.x) || !round_to_pixel16(centre.y, rounded.y))
    return false;
  // pixel and radius are written only after both coordinates have rounded.
  pixel = rounded;
  radius = round_even(r);
  return true;
}

}  // namespace figure
