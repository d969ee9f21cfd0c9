// A figure of `count` points evenly round a circle, lettered from A: no
// three on one line, nor within the angles' tolerance of one.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace bench_support {

inline void place_points_round_circle(int count, double radius, double centre_x, double centre_y) {
  figure::reset_for_new_problem();
  for (int i = 0; i < count; ++i) {
    const int p = figure::append_point();
    auto& point = figure::point_at(p);
    point.name = std::string(1, static_cast<char>('A' + i));
    const double turn = 2 * std::numbers::pi * i / count;
    point.x = static_cast<int>(std::lround(centre_x + radius * std::cos(turn)));
    point.y = static_cast<int>(std::lround(centre_y + radius * std::sin(turn)));
  }
}

}  // namespace bench_support
