/*
 * Finds the places of points among a regular polygon's vertices and counts steps forward round the
 * polygon; for example, from place 4 to place 1 of 6 is 1 - 4 + 6 = 3.
 */
#include "facts/judgements/polygon_vertices.h"

namespace facts {

bool vertex_positions_in_polygon(const std::array<int, 3>& points, const regular_polygon_layer_rec& polygon,
                                 std::array<int, 3>& positions) {
  for (int k = 0; k < 3; ++k) {
    bool found = false;
    for (int place = 0; place < polygon.vertex_count && place < regular_polygon_vertex_capacity; ++place) {
      if (polygon.vertices[place] != points[k]) continue;
      positions[k] = place;
      found = true;
      break;
    }
    if (!found) return false;
  }
  return true;
}

int cyclic_difference(int c, int d, int n) { return c < d ? d - c : d - c + n; }

}  // namespace facts
