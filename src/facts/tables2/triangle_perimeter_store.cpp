/*
 * Files a triangle's perimeter as a new fact. The key's sort position is found first, then the
 * reason's depth is worked out, and finally the record is appended and announced with its
 * sentence.
 */
#include "facts/tables2/triangle_perimeter_store.h"

#include <array>

#include "facts/data/area_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "facts/tables2/new_fact_report.h"
#include "facts/tables2/triangle_perimeter_text.h"
#include "prover/reasons.h"

namespace facts {

store_result add_triangle_perimeter(const triangle_perimeter_operands& perimeter, const prover::reason_rec& reason,
                                    int budget) {
  const auto& [triangle, value] = perimeter;
  // An 'F' in the value marks it undefined, and such a value is never stored.
  if (budget == budget_nothing || value.find('F') != std::string::npos) return {};
  triangle_perimeter_layer_rec key;
  key.triangle = triangle;
  key.value = value;
  std::array<int, prover::sort_slot_capacity> after{};
  triangle_perimeters_table::find(key, 0, after[0], give_position);
  prover::reason_rec local = reason;
  prover::reason_depth(local.head);
  const int record = append_fact(triangle_perimeters_table::kind, local, prover::status_new, after, [&key](int r) {
    auto& fact = triangle_perimeters_table::live(r);
    // The callback copies the key over the fresh record but keeps the head that append_fact wrote,
    // so the stored reason survives.
    const prover::reason_head_rec head = fact.head;
    fact = key;
    fact.head = head;
  });
  if (record == 0) return {};
  return {report_new_fact(triangle_perimeter_text(triangle_perimeters_table::live(record), false),
                          prover::kind_triangle_perimeters, record),
          record, prover::kind_triangle_perimeters};
}

}  // namespace facts
