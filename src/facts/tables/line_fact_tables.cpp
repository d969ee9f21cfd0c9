/*
 * Holds the line fact tables, declares the parallel, perpendicular and collinear tables, and gives
 * the point quadruples their own registration and look-up. Each quadruple is filed in four sort
 * orders, and order k keys its numbers rotated to start at index k. The look-up bisects one
 * order's sort slots over the live layer. After a deletion, quadruples holding the deleted point
 * are zeroed and all four orders are sorted again, while the rest only renumber their points.
 */
#include "facts/tables/line_fact_tables.h"

#include <algorithm>

#include "facts/data/bisection.h"

namespace facts {

line_fact_tables line_facts;

namespace {

// Order 1 of numbers {5, 2, 9, 4} keys (2, 9, 4, 5): a rotation, not a re-sort, so each order
// leads with a different position's point.
auto quadruple_key(const point_quadruple_layer_rec& r, int order) {
  const auto& n = r.numbers;
  return std::tuple(n[order % 4], n[(order + 1) % 4], n[(order + 2) % 4], n[(order + 3) % 4]);
}

point_quadruple_layer_rec& quadruple_at(int record) {
  return line_facts.point_quadruples[record].layers[figure::live_layer];
}

// A quadruple with the deleted point is emptied where it stands and filed
// again at the front of every order; the others follow their points, which
// keeps their orders.
void follow_deletion_in_quadruples(const figure::deleted_element& gone) {
  const int count = figure::table_counts.point_quadruples_count;
  bool emptied = false;
  for (int r = 1; r <= count; ++r) {
    auto& numbers = quadruple_at(r).numbers;
    if (std::any_of(numbers.begin(), numbers.end(),
                    [&gone](int point) { return gone.is(figure::element_kind::point, point); })) {
      // All-zero numbers key before any key holding a positive point number, so a re-sort moves
      // the emptied entries to the front of each order.
      numbers = {};
      emptied = true;
      continue;
    }
    for (int& point : numbers) point = gone.follow(figure::element_kind::point, point);
  }
  // When nothing was emptied, renumbering alone leaves the sort columns as they are.
  if (!emptied) return;
  for (int order = 0; order < 4; ++order)
    sort_column_again(
        count, [order](int position) -> int& { return quadruple_at(position).sort_slots[order]; },
        [order](int x, int y) { return quadruple_key(quadruple_at(x), order) < quadruple_key(quadruple_at(y), order); });
}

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
                           [] { line_facts.point_quadruples.assign(1, {}); }, follow_deletion_in_quadruples});

}  // namespace

int find_in_point_quadruples(const point_quadruple_layer_rec& key, int order, int& q, int position_flag) {
  const auto live = [](int record) -> const point_quadruple_layer_rec& {
    return line_facts.point_quadruples[record].layers[figure::live_layer];
  };
  const auto record_at = [&](int position) { return live(position).sort_slots[order]; };
  const auto compare = [&](int record) { return compare_keys(quadruple_key(key, order), quadruple_key(live(record), order)); };
  // The column runs from position 1 to the quadruple count. q and position_flag pass to the
  // bisection unchanged, and the comparison puts the searched key first.
  return bisect_sort_column(figure::table_counts.point_quadruples_count, 1, true, record_at, compare, q,
                            position_flag);
}

}  // namespace facts
