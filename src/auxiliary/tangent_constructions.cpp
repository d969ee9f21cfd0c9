#include "auxiliary/tangent_constructions.h"

#include "figure/data/tables.h"

namespace auxiliary {

int find_second_circle_through(int a, int b, int after) {
  int met = 0;
  for (int c = after + 1; c <= figure::table_counts.circles_count; ++c) {
    const auto& on = figure::circle_at(c).points_on;
    for (int i = 1; i <= on.count; ++i)
      if ((on.at(i) == a || on.at(i) == b) && ++met == 2) return c;
  }
  return 0;
}

}  // namespace auxiliary
