/*
 * Stores coincident point pairs and finds or adds the record for a pair. Entry 0 is unused, so
 * records count from 1. The table is saved and restored by level, reset to that single entry on
 * clear, and after a deletion each pair follows the renumbering of its points.
 */
#include "facts/tables/coincidences.h"

#include <algorithm>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/table_growth.h"

namespace facts {

std::vector<coincidence_rec> coincidences(1);

namespace {

constexpr int table_growth = 10;

const bool registered = figure::register_table(
    {"coincidences",
     [](int layer) { figure::save_records(coincidences, figure::table_counts.coincidences_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(coincidences, saved.coincidences_count, figure::table_counts.coincidences_count, layer);
     },
     [] { coincidences.assign(1, {}); },
     [](const figure::deleted_element& gone) {
       follow_deletion_in_place(coincidences, figure::table_counts.coincidences_count, kind_coincidences,
                                       gone,
                                       [](coincidence_layer_rec& c, record_walk& walk) { walk.points(c.pair); });
     }});

}  // namespace

int find_or_add_coincidence(int p, int q, int& record, const reason_rec& reason) {
  // Ordering the pair makes (p, q) and (q, p) one key: both 7, 3 and 3, 7 give {3, 7}.
  const std::array<int, 2> pair{std::min(p, q), std::max(p, q)};
  int& count = figure::table_counts.coincidences_count;
  // A linear scan over the live layer. On a match the stored reason is kept, and the new one is
  // ignored.
  for (int r = 1; r <= count; ++r) {
    if (coincidences[r].layers[figure::live_layer].pair != pair) continue;
    record = r;
    return 0;
  }
  // Makes room for record count + 1. When the vector must grow, it gets ten spare entries.
  figure::make_room(coincidences, count + 2, count + 1 + table_growth);
  record = ++count;
  coincidences[record].layers[figure::live_layer] = {pair, reason.head};
  coincidences[record].tail = reason.tail;
  return 0;
}

}  // namespace facts
