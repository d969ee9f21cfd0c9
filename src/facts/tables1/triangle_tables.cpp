#include "facts/tables1/triangle_tables.h"

#include "facts/tables1/store_skeleton.h"

namespace facts {

triangle_tables triangle_data;

namespace {
// A triangle is a figure record, not a fact: its table is saved with the
// levels but is no fact kind.
const bool declared = triangles_table::register_layers() && congruent_triangles_table::declare() &&
                      similar_triangles_table::declare();
}  // namespace

}  // namespace facts

namespace facts {

int add_triangle(const triangle_layer_rec& key) {
  std::array<int, prover::sort_slot_capacity> after{};
  for (int order = 0; order < triangles_traits::orders; ++order) triangles_table::find(key, order, after[order], give_position);
  prover::reason_rec reason;
  return append_fact(triangles_table::kind, reason, prover::status_new, after,
                     [&key](int record) { triangles_table::live(record).vertices = key.vertices; });
}

}  // namespace facts
