/*
 * Holds the line fact tables. It declares the parallel, perpendicular and collinear kinds, and
 * registers the point-quadruple table for saving, restoring and clearing by layer. It also looks
 * up quadruples by bisection in any of four rotated orders.
 */
#include "facts/data/line_fact_tables.h"

namespace facts {

line_fact_tables line_facts;

namespace {

// Runs once at start-up as a namespace constant; because of &&, a declaration that gives false
// stops those after it.
const bool declared = parallel_lines_table::declare() && perpendicular_lines_table::declare() &&
                      collinear_points_table::declare() &&
                      figure::register_table(
                          {"point_quadruples",
                           [](int layer) {
                             figure::save_records(line_facts.point_quadruples,
                                                  figure::table_counts.point_quadruples_count, layer);
                           },
                           [](int layer, const figure::table_counts_rec& saved) {
                             figure::restore_records(line_facts.point_quadruples, saved.point_quadruples_count,
                                                     figure::table_counts.point_quadruples_count, layer);
                           },
                           [] { line_facts.point_quadruples.assign(1, {}); }});

// Order k reads the four numbers cyclically, starting from the k-th: numbers (n0, n1, n2, n3) in
// order 2 give (n2, n3, n0, n1).
auto quadruple_key(const point_quadruple_layer_rec& r, int order) {
  const auto& n = r.numbers;
  return std::tuple(n[order % 4], n[(order + 1) % 4], n[(order + 2) % 4], n[(order + 3) % 4]);
}

}  // namespace

int find_in_point_quadruples(const point_quadruple_layer_rec& key, int order, int& q, int position_flag) {
  const auto live = [](int record) -> const point_quadruple_layer_rec& {
    return line_facts.point_quadruples[record].layers[figure::live_layer];
  };
  const auto record_at = [&](int position) { return live(position).sort_slots[order]; };
  const auto compare = [&](int record) { return compare_keys(quadruple_key(key, order), quadruple_key(live(record), order)); };
  // The search starts at position 1 and first moves past empty entries.
  return bisect_sort_column(figure::table_counts.point_quadruples_count, 1, true, record_at, compare, q,
                            position_flag);
}

}  // namespace facts
