#include "rules/trapezoid_consequences.h"

#include <array>

#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/store_skeleton.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/lines.h"
#include "rules/trapezoid_areas.h"

namespace rules {

namespace {

// A trapezoid stored on a pair of parallels whose distance was already
// known takes that distance as its height; a distance found later reaches
// it from the perpendicular store.
int height_from_known_distance(int record) {
  auto& t = facts::trapezoids_table::live(record);
  if (t.height_fact != 0 || t.base_parallel_fact <= 0) return facts::result_nothing;
  const facts::premise_rec& distance = facts::parallel_lines_table::live(t.base_parallel_fact).distance_premises[0];
  if (distance.kind != facts::kind_segment_lengths || distance.record <= 0) return facts::result_nothing;
  t.height_fact = distance.record;
  return trapezoid_area_consequences(record);
}

}  // namespace

// The area, the bases parallel, the height, the midline rules, and for an
// isosceles trapezoid what its symmetry gives.
int trapezoid_consequences(int record, const facts::reason_rec& reason, int& budget) {
  const std::array<int, 4> v = facts::trapezoids_table::live(record).vertices;
  int result = trapezoid_area_consequences(record);
  if (result > facts::result_stored) return result;
  if (facts::trapezoids_table::live(record).base_parallel_fact == 0) {
    const facts::store_result bases =
        facts::add_parallel_lines({figure::line_through(v[0], v[1]), figure::line_through(v[2], v[3])}, reason, budget);
    result = bases.result;
    if (bases.record > 0) facts::trapezoids_table::live(record).base_parallel_fact = bases.record;
    if (result > facts::result_stored) return result;
  }
  result = height_from_known_distance(record);
  if (result > facts::result_stored) return result;
  result = trapezoid_midline_sum(record);
  if (result > facts::result_stored) return result;
  result = facts::apply_trapezoid_midline_rules(v[0], v[1], v[2], v[3], reason, budget);
  if (result > facts::result_stored) return result;
  const int quadrilateral = facts::trapezoids_table::live(record).quadrilateral;
  if (facts::quadrilateral_at(quadrilateral).class_code != facts::class_isosceles_trapezoid) return result;
  return facts::isosceles_trapezoid_consequences(v, reason, budget);
}

}  // namespace rules
