// A triangle's perimeter from a known sum of its sides, carried on to
// its congruent and similar partners.
#pragma once

namespace rules {

// AB + BC = v with AC known gives the perimeter of triangle ABC.
int perimeter_of_two_sides(int record, int budget);

// AB + BC + CA = v gives the perimeter of triangle ABC.
int perimeter_of_sides(int record, int budget);

}  // namespace rules
