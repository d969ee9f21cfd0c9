/*
 * Finds angles by three points, and finds a point common to two rays. angle_number builds the
 * descriptor through straight_angle_value and passes it to the find_or_add_angle hook in
 * angle_steps. That hook starts as nullptr, so it must be set before any angle is asked for.
 */
#include "figure/angles.h"

#include <cstdlib>

#include <utility>

#include "figure/angle_descriptor.h"
#include "figure/angle_steps.h"
#include "figure/point_pair_lines.h"

namespace figure {

int angle_number(int a, int b, int c, std::string& text, int group) {
  angle_layer_rec descriptor;
  const int sign = straight_angle_value(a, b, c, descriptor, text);
  if (sign == 0) return 0;
  return angle_steps.find_or_add_angle(descriptor, sign, group);
}

int positive_angle_number(int a, int b, int c) {
  std::string text;
  return std::abs(angle_number(a, b, c, text, 0));
}

int common_point_of_rays(int p, int line1, int side1, int q, int line2, int side2) {
  if (line1 == line2 || !valid_line(line1) || !valid_line(line2)) return 0;
  const auto& first = line_at(line1).points_on;
  const auto& second = line_at(line2).points_on;
  const int i = first.position_of(p), j = second.position_of(q);
  if (i == 0 || j == 0) return 0;
  const auto range = [](int position, int count, int side) {
    // Side 1 takes the list positions after the point's, any other side those before it: position
    // 3 of 5 gives 4..5 or 1..2.
    return side == 1 ? std::pair(position + 1, count) : std::pair(1, position - 1);
  };
  const auto [from1, to1] = range(i, first.count, side1);
  const auto [from2, to2] = range(j, second.count, side2);
  for (int m = from1; m <= to1; ++m)
    for (int n = from2; n <= to2; ++n)
      if (first.at(m) == second.at(n)) return first.at(m);
  return 0;
}

}  // namespace figure
