/*
 * Combines a new fact that four points are concyclic with stored facts that hold three of its
 * points, in the same order, at any three of their places. Each of the sixteen pairs of place
 * patterns sets which three places of the new fact are looked for at which three places of a
 * partner, through the partner table's sort column for those places. The five points then form
 * five sets of four. Two of those sets are the premises, and the three that contain both odd
 * points, d and e, are stored.
 */
#include "combine/circle_combinations.h"

#include <array>
#include <vector>

#include "combine/combination_protocol.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/concyclic_points.h"

namespace combine {

namespace {

using facts::concyclic_points_table;

// Three places of a fact's four and the one left, with the sort column
// that orders the facts by those three places first.
struct place_pattern {
  std::array<int, 3> shared;
  int fourth;
  int column;
};

constexpr std::array<place_pattern, 4> patterns{{
    {{0, 1, 2}, 3, 0},
    {{1, 2, 3}, 0, 1},
    {{0, 2, 3}, 1, 4},
    {{0, 1, 3}, 2, 5},
}};

int& concyclic_status(int record) { return facts::polygon_facts.concyclic_points[record].tail.status; }

}  // namespace

int combine_concyclic_points(int record, int budget) {
  if (starts_nothing(concyclic_status(record))) return facts::result_nothing;
  const std::array<int, 4> points = concyclic_points_table::live(record).points;
  int result = facts::result_nothing;
  for (const place_pattern& p : patterns) {
    const std::array<int, 3> s{points[p.shared[0]], points[p.shared[1]], points[p.shared[2]]};
    const int d = points[p.fourth];
    for (const place_pattern& q : patterns) {
      facts::concyclic_points_layer_rec low, high;
      for (int n = 0; n < 3; ++n) low.points[q.shared[n]] = high.points[q.shared[n]] = s[n];
      low.points[q.fourth] = facts::sort_key_low;
      high.points[q.fourth] = facts::sort_key_high;
      const std::vector<int> partners = records_in_range<concyclic_points_table>(
          low, high, q.column,
          [record](int c) { return c != record && usable_partner(concyclic_status(c)); });
      for (int partner : partners) {
        const int e = concyclic_points_table::live(partner).points[q.fourth];
        const facts::reason_rec reason =
            pair_reason(facts::kind_concyclic_points, record, facts::kind_concyclic_points, partner);
        // Example: a new fact A, B, C, D and a partner A, B, C, E give B, C, D, E, then A, C, D,
        // E, then A, B, D, E.
        for (const auto& [x, y] : {std::pair{s[1], s[2]}, {s[0], s[2]}, {s[0], s[1]}}) {
          const facts::store_result stored = facts::add_concyclic_points({x, y, d, e}, reason, budget);
          result = stored.result;
          // Each concyclic fact stored here is marked consumed, the status that usable_partner
          // rejects, so it is not taken as a partner by later combinations.
          if (result != facts::result_nothing && stored.record > 0 && stored.kind == facts::kind_concyclic_points)
            facts::set_fact_status(concyclic_status(stored.record), facts::status_flag::consumed);
          if (result > facts::result_stored) return result;
        }
      }
    }
  }
  // When no store goes above result_stored, the result of the last store is returned.
  return result;
}

}  // namespace combine
