#include "facts/follow_ups/self_correspondence.h"

#include <algorithm>
#include <array>

#include "facts/data/premises.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/vertex_codes.h"

namespace facts {

namespace {

// Per exchange code, the kept vertex and the two it exchanges, as indices
// of the stored vertices; false for a code that exchanges none.
bool exchange_of(int code, int& kept, int& first, int& second) {
  switch (code) {
    case -1: kept = 0; first = 1; second = 2; return true;
    case -2: kept = 2; first = 1; second = 0; return true;
    case -3: kept = 1; first = 0; second = 2; return true;
    default: return false;
  }
}

}  // namespace

int add_isosceles_or_equilateral(int t, int code, const reason_rec& reason, int budget) {
  const auto& triangle = triangles_table::live(t);
  if (code == 2 || code == 3) {
    // A turn of the vertices onto themselves: all three sides are equal.
    std::array<int, regular_polygon_vertex_capacity> vertices{};
    std::copy(triangle.vertices.begin(), triangle.vertices.end(), vertices.begin());
    return add_regular_polygon({3, vertices}, reason, budget).result;
  }
  int kept = 0, first = 0, second = 0;
  if (!exchange_of(code, kept, first, second)) return result_nothing;
  const std::array<int, 3> v = triangle.vertices, angles = triangle.vertex_angles;
  const int result = add_equal_segments({v[kept], v[first], v[kept], v[second]}, reason, budget).result;
  if (result > result_stored) return result;
  // The angles opposite the equal sides, in the order of the stored
  // vertices.
  const int x = angles[first < second ? first : second], y = angles[first < second ? second : first];
  return add_angle_relation({{x, y, 0}, {"1", "-1", "0"}, "0"}, reason, budget).result;
}

int derive_self_correspondence_facts(const triangle_pair_layer_rec& new_pair, int stored_code, const reason_rec& reason,
                                     const reason_head_rec& stored_premises, int budget) {
  reason_rec local = reason;
  for (int i = 0; i < stored_premises.premise_count && i < premise_capacity; ++i) {
    const auto& premise = stored_premises.premises[i];
    add_premise(premise.kind, premise.record, 0, 0, local.head);
  }
  const int code = new_pair.code;
  const int second = figure::relative_vertex_map(code, stored_code);
  const int result = add_isosceles_or_equilateral(new_pair.triangles[1], second, local, budget);
  if (result > result_stored) return result;
  const int first =
      figure::relative_vertex_map(figure::relative_vertex_map(code, 1), figure::relative_vertex_map(stored_code, 1));
  return add_isosceles_or_equilateral(new_pair.triangles[0], first, local, budget);
}

}  // namespace facts
