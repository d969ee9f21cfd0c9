// The registry of program-wide state: every layered table says once how to
// save its live layer into another layer, how to take it back, and how to
// empty itself for a new problem; state without layers registers its reset
// alone. Saving, restoring and the new-problem reset are one walk each over
// the registry.
//
// A table registers in the source file that defines its global, with a
// namespace-scope `const bool registered = register_table({...});`, so that
// it is in the registry whenever it is in the program.
#pragma once

#include <vector>

#include "figure/data/layers.h"
#include "figure/data/table_counts.h"

namespace figure {

struct registered_table {
  const char* name = "";
  // Layer 0 of every live record into `layer`; null for state without layers.
  void (*save)(int layer) = nullptr;
  // Layer `layer` back into layer 0 of records 1 .. the count in `saved`;
  // live records above it lose their layer 0. Runs while table_counts still
  // holds the current counts.
  void (*restore)(int layer, const table_counts_rec& saved) = nullptr;
  // Empties the state as for a new problem.
  void (*reset)() = nullptr;
  // Drops or mends what names point `point`, which is about to leave the
  // figure (it still has its number); null for state that names no point
  // this way.
  void (*follow_deleted_point)(int point) = nullptr;
};

// Adds a table to the registry; gives true so that it can initialise the
// namespace-scope constant that registers the table.
bool register_table(const registered_table& table);
const std::vector<registered_table>& registered_tables();

// Saves every layered table and both counts records into layer `layer`
// (first_aid_level .. last_aid_level).
void save_layer(int layer);
// Takes every layered table and both counts records back from layer
// `layer`, as save_layer left them.
void restore_layer(int layer);

// True from save_layer(layer) until restore_layer(layer) or a new problem:
// the layer holds an auxiliary level's copy that nothing else may overwrite.
bool layer_holds_saved_level(int layer);

// Every registered table empty and every counts record cleared, as in a
// freshly started program. The user's settings stay.
void reset_for_new_problem();

// Every table that follows a deleted point does so for `point`.
void follow_deleted_point(int point);

// Layer 0 of records 1 .. count into layer `layer`.
template <typename Table>
void save_records(Table& table, int count, int layer) {
  for (int r = 1; r <= count; ++r) table[r].layers[layer] = table[r].layers[live_layer];
}

// Layer `layer` back into layer 0 of records 1 .. saved_count; records
// saved_count + 1 .. count lose their layer 0. Other layers stay as they
// are, so that lower levels keep their copies.
template <typename Table>
void restore_records(Table& table, int saved_count, int count, int layer) {
  for (int r = 1; r <= saved_count; ++r) table[r].layers[live_layer] = table[r].layers[layer];
  for (int r = saved_count + 1; r <= count; ++r) table[r].layers[live_layer] = {};
}

}  // namespace figure
