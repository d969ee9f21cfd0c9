/*
 * Holds the log of line merges as a table that registers with the figure's registry. The registry
 * saves and restores the table's records per layer and empties it back to a single slot on reset.
 * When an element is deleted, it renumbers the three line fields of each entry. line_after_merges
 * reads only the live layer.
 */
#include "facts/lines/line_merges.h"

#include <vector>

#include "facts/data/fact_table.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"

namespace facts {

// Entries run from 1 to line_merges_count; slot 0 is never read by the loops here.
std::vector<line_merge_rec> line_merges(1);

namespace {

const bool registered = figure::register_table(
    {"line_merges", [](int layer) { figure::save_records(line_merges, figure::table_counts.line_merges_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(line_merges, saved.line_merges_count, figure::table_counts.line_merges_count, layer);
     },
     [] { line_merges.assign(1, {}); },
     [](const figure::deleted_element& gone) {
       follow_deletion_in_place(line_merges, figure::table_counts.line_merges_count, 0, gone,
                                [](line_merge_layer_rec& m, record_walk& walk) {
                                  for (int* line : {&m.line_low, &m.line_high, &m.merged_line}) walk.line(*line);
                                });
     }});

}  // namespace

int line_after_merges(int line) {
  if (line == 0) return 0;
  // A line replaced by one entry is matched again by later entries, so merges {3,5 into 7} then
  // {7,9 into 10} turn 5 into 10.
  for (int i = 1; i <= figure::table_counts.line_merges_count; ++i) {
    const auto& merge = line_merges[i].layers[figure::live_layer];
    if (line == merge.line_low || line == merge.line_high) line = merge.merged_line;
  }
  return line;
}

}  // namespace facts
