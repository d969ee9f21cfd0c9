// Point quadruples: four numbers read as a closed sequence, kept once so
// that a rule tries each quadruple of points once.
#pragma once

#include <array>

namespace facts {

// The entry of the quadruple, found or appended; its numbers are stored
// rotated to start at the smallest, the second smaller than the fourth.
int find_or_add_point_quadruple(const std::array<int, 4>& numbers);

}  // namespace facts
