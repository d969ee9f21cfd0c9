/*
 * Files regular-polygon facts through the store skeleton. add_regular_polygon's refuse hook checks
 * the vertex count and the vertices, judge_regular_polygon reduces the polygon to a normal form in
 * `key` and says whether it is known, and write stores that key. The store description is
 * reachable through regular_polygon_store() as a mutable reference, so other code can fill its
 * rules and combiners. Report text is the vertex names followed by a suffix chosen by vertex
 * count.
 */
#include "facts/tables1/regular_polygon_store.h"

#include <algorithm>
#include <string>

#include "facts/index/bisection.h"
#include "facts/index/regular_polygons.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/tables.h"
#include "resources/string_table.h"

namespace facts {

namespace {

constexpr int equilateral_triangle_text = 1168;  // "是正三角形."
constexpr int square_text = 1169;                // "是正方形."
constexpr int regular_hexagon_text = 1171;       // "是正六边形."

std::string regular_polygon_report_text(int record) {
  const auto& r = regular_polygons_table::live(record);
  std::string text;
  for (int i = 0; i < r.vertex_count; ++i) text += figure::point_at(r.vertices[i]).name;
  // For example, four vertices A, B, C and D give "ABCD" plus string 1169. Counts other than 3, 4
  // and 6 get the names alone.
  switch (r.vertex_count) {
    case 3: return text + resources::string_text(equilateral_triangle_text);
    case 4: return text + resources::string_text(square_text);
    case 6: return text + resources::string_text(regular_hexagon_text);
    default: return text;
  }
}

// The consequences of a regular polygon join the lists below as they are
// built.
store_rec regular_polygon_store_description = [] {
  // Unlike the parallelogram description, this one is not const, because regular_polygon_store()
  // hands out a writable reference.
  store_rec store;
  store.table = &regular_polygons_table::kind;
  store.text = regular_polygon_report_text;
  store.uses_older_objects = [](int record, const auxiliary::aid_snapshot_rec& level) {
    const auto& r = regular_polygons_table::live(record);
    // Only the first vertex_count entries are checked; the rest of the fixed array is ignored.
    return std::all_of(r.vertices.begin(), r.vertices.begin() + r.vertex_count,
                       [&level](int p) { return p <= level.points_count; });
  };
  return store;
}();

}  // namespace

store_rec& regular_polygon_store() { return regular_polygon_store_description; }

int add_regular_polygon(int vertex_count, const std::array<int, regular_polygon_vertex_capacity>& vertices,
                        const prover::reason_rec& reason, int& fact_number, int budget) {
  regular_polygon_layer_rec polygon;
  polygon.vertex_count = vertex_count;
  polygon.vertices = vertices;
  regular_polygon_layer_rec key;
  store_call call;
  call.refuse = [&] {
    if (vertex_count < 3 || vertex_count > regular_polygon_vertex_capacity) return result_nothing;
    const auto first = vertices.begin();
    const auto last = first + vertex_count;
    for (auto v = first; v != last; ++v) {
      // std::find looks only among the earlier vertices. For A, B, A the third vertex matches the
      // first, so the polygon is refused.
      if (refused_point(*v) || std::find(first, v, *v) != v) return result_nothing;
    }
    return go_on;
  };
  call.judge = [&](prover::reason_rec&) {
    judgement_rec judgement;
    int record = 0;
    // A nonzero result means the polygon is already stored, with `record` that fact. Either way
    // `key` holds its normal form.
    if (judge_regular_polygon(polygon, record, key) != 0) {
      judgement.verdict = judged::known;
      judgement.found_record = record;
      judgement.found_kind = prover::kind_regular_polygons;
      return judgement;
    }
    // Finding the normal form with give_position places the filing position for order 0 into
    // after[0].
    regular_polygons_table::find(key, 0, judgement.after[0], give_position);
    return judgement;
  };
  // The judged normal form is written, not the polygon as given, so judge must have filled `key`
  // before write runs.
  call.write = [&](int record) { regular_polygons_table::live(record) = key; };
  // A copy, because run_store takes the reason by non-const reference. The reported kind is
  // dropped.
  prover::reason_rec local = reason;
  int kind = 0;
  return run_store(regular_polygon_store_description, call, local, fact_number, kind, budget);
}

}  // namespace facts
