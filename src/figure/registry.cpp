#include "figure/data/registry.h"

#include <array>

namespace figure {

table_counts_rec table_counts;
table_counts_rec unindexed_counts;
table_counts_rec round_start_counts;
table_counts_rec previous_round_counts;

namespace {

// Built on first use, so that tables registering during start-up find it
// whatever the order in which the program's files are initialised.
std::vector<registered_table>& registry() {
  static std::vector<registered_table> tables;
  return tables;
}

struct saved_counts_rec {
  table_counts_rec counts;
  table_counts_rec unindexed;
};
std::array<saved_counts_rec, layer_count> saved_counts;
std::array<bool, layer_count> level_saved{};

bool valid_aid_level(int layer) { return layer >= first_aid_level && layer <= last_aid_level; }

}  // namespace

bool register_table(const registered_table& table) {
  registry().push_back(table);
  return true;
}

const std::vector<registered_table>& registered_tables() { return registry(); }

void save_layer(int layer) {
  if (!valid_aid_level(layer)) return;
  saved_counts[layer] = {table_counts, unindexed_counts};
  level_saved[layer] = true;
  for (const auto& table : registry())
    if (table.save) table.save(layer);
}

void restore_layer(int layer) {
  if (!valid_aid_level(layer)) return;
  const auto& saved = saved_counts[layer];
  for (const auto& table : registry())
    if (table.restore) table.restore(layer, saved.counts);
  table_counts = saved.counts;
  unindexed_counts = saved.unindexed;
  level_saved[layer] = false;
}

bool layer_holds_saved_level(int layer) { return layer >= 0 && layer < layer_count && level_saved[layer]; }

void reset_for_new_problem() {
  for (const auto& table : registry()) table.reset();
  table_counts = {};
  unindexed_counts = {};
  round_start_counts = {};
  previous_round_counts = {};
  saved_counts = {};
  level_saved = {};
}

void follow_deleted_point(int point) {
  for (const auto& table : registry())
    if (table.follow_deleted_point) table.follow_deleted_point(point);
}

}  // namespace figure
