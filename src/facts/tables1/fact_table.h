// The shape every fact table shares: one-based records of nine layers whose
// layer 0 holds the data part and the reason head (with the sort slots),
// followed by the record's tail. A table describes itself once through a
// traits struct; the look-up by key, the sorted-table description and the
// fact-kind declaration follow from it, so that each table states only its
// key columns and where its look-ups start.
#pragma once

#include <array>
#include <vector>

#include "facts/index/bisection.h"
#include "facts/index/sorted_tables.h"
#include "facts/tables1/fact_tables.h"
#include "figure/layers.h"
#include "figure/registry.h"
#include "figure/table_growth.h"
#include "prover/reason_records.h"

namespace facts {

// True when `point` stands among the first `first` entries of `points`.
template <std::size_t N>
bool names_point(const std::array<int, N>& points, int point, std::size_t first = N) {
  for (std::size_t i = 0; i < first && i < N; ++i)
    if (points[i] == point) return true;
  return false;
}

template <typename Layer>
struct fact_rec {
  std::array<Layer, figure::layer_count> layers{};
  prover::fact_tail_rec tail;

  bool operator==(const fact_rec&) const = default;
};

// Where a look-up of one order starts: at position 1 or behind the
// unindexed front, and whether it first moves past empty entries.
struct search_start {
  int low = 1;
  bool skip_empty = false;
};

// Traits T give: `layer` (the layer type, with `head`), `records()` (the
// vector), `count()`, `unindexed()`, `kind`, `name`, `orders`,
// `searched` (bit mask), `key(layer, order)` (a tuple) and
// `start(order)`.
template <typename T>
struct fact_table_of {
  using layer = typename T::layer;

  static layer& live(int record) { return T::records()[record].layers[figure::live_layer]; }

  // The look-up protocol of the sorted tables: -1 found (q the record, or
  // its position - 1 with the position flag), 0 not (q the position the key
  // follows).
  static int find(const layer& key, int order, int& q, int position_flag) {
    const auto record_at = [order](int position) { return live(position).head.sort_slots[order]; };
    const auto compare = [&key, order](int record) { return compare_keys(T::key(key, order), T::key(live(record), order)); };
    const search_start start = T::start(order);
    return bisect_sort_column(T::count(), start.low, start.skip_empty, record_at, compare, q, position_flag);
  }

  static void grow(int last) {
    figure::make_room(T::records(), last + 1, last + 1);
  }

  static inline const fact_kind_rec kind{
      T::kind,
      {T::name, T::orders, T::searched, [] () -> int& { return T::count(); }, [] () -> int& { return T::unindexed(); },
       [](int record, int order) -> int& { return live(record).head.sort_slots[order]; },
       [](int record) -> int& { return T::records()[record].tail.status; },
       [](int record, int order, int& q) { return find(live(record), order, q, give_position); },
       [](int a, int b, int order) { return compare_keys(T::key(live(a), order), T::key(live(b), order)); },
       [] { return T::records()[0] == fact_rec<layer>{}; }},
      [](int record) -> prover::reason_head_rec& { return live(record).head; },
      [](int record) -> prover::fact_tail_rec& { return T::records()[record].tail; },
      [](int last) { grow(last); },
  };

  // Declares the kind for the stores and registers the table's layers;
  // gives true for a namespace-scope constant.
  static bool declare() {
    declare_fact_kind(T::kind, &kind);
    return register_layers();
  }

  // Registers the layers alone, for a table of the figure that holds no
  // facts. Traits with `follow_deleted_point(point)` follow a deleted point.
  static bool register_layers() {
    void (*follow)(int) = nullptr;
    if constexpr (requires { T::follow_deleted_point(0); }) follow = &T::follow_deleted_point;
    return figure::register_table(
        {T::name, [](int l) { figure::save_records(T::records(), T::count(), l); },
         [](int l, const figure::table_counts_rec& saved) {
           figure::restore_records(T::records(), T::count_in(saved), T::count(), l);
         },
         [] { T::records().assign(1, {}); }, follow});
  }

  // Takes every record whose live layer `names(layer)` picks out of the
  // table: the later records move down one place (whole records), the count
  // falls, and the sort orders are written anew for the new numbers.
  // Records out of the index stay out.
  template <typename Names>
  static void drop_records(Names names) {
    auto& records = T::records();
    const int count = T::count();
    // The records the sort orders hold, read before anything moves: the
    // columns are kept by position in the records' heads.
    std::vector<int> indexed;
    for (int position = T::unindexed() + 1; position <= count; ++position)
      indexed.push_back(live(position).head.sort_slots[0]);
    std::vector<int> new_number(static_cast<std::size_t>(count) + 1, 0);
    int kept = 0;
    for (int r = 1; r <= count; ++r) {
      if (names(live(r))) continue;
      new_number[r] = ++kept;
      if (kept != r) records[kept] = records[r];
    }
    if (kept == count) return;
    for (int r = kept + 1; r <= count; ++r) records[r] = {};
    std::vector<int> still_indexed;
    for (int record : indexed)
      if (record >= 1 && record <= count && new_number[record] != 0) still_indexed.push_back(new_number[record]);
    T::count() = kept;
    T::unindexed() = kept - static_cast<int>(still_indexed.size());
    for (std::size_t i = 0; i < still_indexed.size(); ++i)
      live(T::unindexed() + 1 + static_cast<int>(i)).head.sort_slots[0] = still_indexed[i];
    rebuild_sort_columns(kind.index);
  }
};

}  // namespace facts
