/*
 * Stores a triangle's perimeter. It turns away budget_nothing and values containing 'F', finds the
 * key's place in the first sort order and appends the record with a deepened copy of the reason.
 * During construction it may mark the current auxiliary level useful, then announces the new fact.
 */
#include "facts/stores/triangle_perimeter_store.h"

#include <algorithm>
#include <array>

#include "facts/data/aid_state.h"

#include "facts/data/area_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/triangle_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "facts/texts/triangle_perimeter_text.h"

namespace facts {

store_result add_triangle_perimeter(const triangle_perimeter_operands& perimeter, const reason_rec& reason,
                                    int budget) {
  const auto& [triangle, value] = perimeter;
  if (budget == budget_nothing || value.find('F') != std::string::npos) return {};
  triangle_perimeter_layer_rec key;
  key.triangle = triangle;
  key.value = value;
  std::array<int, sort_slot_capacity> after{};
  // Only order 0 is searched; the other slots of after stay 0.
  triangle_perimeters_table::find(key, 0, after[0], give_position);
  reason_rec local = reason;
  reason_depth(local.head);
  const int record = append_fact(triangle_perimeters_table::kind, local, status_new, after, [&key](int r) {
    auto& fact = triangle_perimeters_table::live(r);
    const reason_head_rec head = fact.head;
    // The layer is overwritten with key, whose head is default, so the head append_fact set up is
    // saved and put back.
    fact = key;
    fact.head = head;
  });
  if (record == 0) return {};
  // A perimeter of a triangle that stood before the auxiliary level makes
  // the level useful.
  auto& aid = aid_state;
  if (state.prover_phase == construction_phase && aid.aid_level > 0) {
    auto& level = aid.aid_snapshots[aid.aid_level];
    const auto vertices = triangles_table::live(triangle).vertices;
    // The level is marked -1 only while still 0, and only if every vertex is from 1 to the level's
    // points_count.
    if (level.useful == 0 && triangle > 0 &&
        std::all_of(vertices.begin(), vertices.end(), [&level](int p) { return p > 0 && p <= level.points_count; }))
      level.useful = -1;
  }
  return {report_new_fact(triangle_perimeter_text(triangle_perimeters_table::live(record), false),
                          kind_triangle_perimeters, record),
          record, kind_triangle_perimeters};
}

}  // namespace facts
