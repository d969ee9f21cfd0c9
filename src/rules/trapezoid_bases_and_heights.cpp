#include "rules/trapezoid_bases_and_heights.h"

#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/tables/quadrilaterals.h"
#include "figure/data/table_counts.h"
#include "rules/trapezoid_areas.h"

namespace rules {

using facts::parallel_lines_table;
using facts::quadrilateral_at;
using facts::result_stored;
using facts::segment_sum_layer_rec;
using facts::segment_sums_table;
using facts::trapezoids_table;

// A plain sum of a trapezoid's two bases stands for both base lengths in
// its area, once its height is known. The sum stays the store's result
// unless an area ends the run.
int sum_of_trapezoid_bases(int record, const facts::reason_rec&, int&) {
  const segment_sum_layer_rec sum = segment_sums_table::live(record);
  if (sum.coefficients[0] != "1" || sum.coefficients[1] != "1") return result_stored;
  const auto& p = sum.points;
  const auto same_pair = [](int a, int b, int c, int d) { return (a == c && b == d) || (a == d && b == c); };
  for (int t = 1; t <= figure::table_counts.trapezoids_count; ++t) {
    auto& trapezoid = trapezoids_table::live(t);
    if (!quadrilateral_at(trapezoid.quadrilateral).area.empty()) continue;
    if (trapezoid.base_facts[0].kind == facts::kind_segment_sums) continue;
    const auto& v = trapezoid.vertices;
    const bool bases = (same_pair(p[0], p[1], v[0], v[1]) && same_pair(p[2], p[3], v[2], v[3])) ||
                       (same_pair(p[0], p[1], v[2], v[3]) && same_pair(p[2], p[3], v[0], v[1]));
    if (!bases) continue;
    trapezoid.base_facts = {facts::premise_rec{facts::kind_segment_sums, record}, facts::premise_rec{}};
    const int result = rules::trapezoid_area_consequences(t);
    if (result > result_stored) return result;
  }
  return result_stored;
}

// The trapezoids on the parallel pairs that this pair just gave a distance
// take it as their height.
int heights_of_trapezoids(int record, int) {
  const facts::premise_rec completed{facts::kind_perpendicular_lines, record};
  int result = result_stored;
  for (int e = 1; e <= figure::table_counts.parallel_lines_count; ++e) {
    const auto& parallel = parallel_lines_table::live(e);
    if (parallel.distance_premises[2] != completed) continue;
    const int update = rules::update_trapezoids_of_line(e, parallel.distance_premises[0].record);
    if (update > result_stored) return update;
  }
  return result;
}

}  // namespace rules
