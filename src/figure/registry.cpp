/*
 * Keeps the list of registered tables and drives them together. Saving an auxiliary level stores
 * the four shared count records' live counts and calls each table's save hook. Restoring calls
 * each restore hook with the saved counts, then brings the counts back. A new problem resets every
 * table and count. A deletion is followed stage by stage through every table, and during that walk
 * tables note the parts gone and the facts taken so that later stages can ask part_gone and
 * fact_taken; both lists are emptied before and after the walk.
 */
#include "figure/data/registry.h"

#include <algorithm>
#include <array>
#include <utility>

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
// One saved pair of counts per layer, written only for layers in the aid-level range; level_saved
// tells which entries are current.
std::array<saved_counts_rec, layer_count> saved_counts;
std::array<bool, layer_count> level_saved{};

bool valid_aid_level(int layer) { return layer >= first_aid_level && layer <= last_aid_level; }

// What the walk under way took away.
std::vector<std::pair<part_kind, int>> gone_parts;
std::vector<std::pair<int, int>> taken_facts;

int count_of(const table_counts_rec& counts, element_kind kind) {
  switch (kind) {
    case element_kind::point: return counts.points_count;
    case element_kind::line: return counts.lines_count;
    case element_kind::circle: return counts.circles_count;
  }
  return 0;
}

}  // namespace

bool register_table(const registered_table& table) {
  registry().push_back(table);
  return true;
}

const std::vector<registered_table>& registered_tables() { return registry(); }

void save_layer(int layer) {
  if (!valid_aid_level(layer)) return;
  // The counts are kept beside the records so that a restore knows how many records the level had.
  saved_counts[layer] = {table_counts, unindexed_counts};
  level_saved[layer] = true;
  for (const auto& table : registry())
    if (table.save) table.save(layer);
}

void restore_layer(int layer) {
  if (!valid_aid_level(layer)) return;
  const auto& saved = saved_counts[layer];
  // Each table's restore hook runs before the counts go back, so a hook sees the live counts in
  // table_counts and the level's counts in its argument, and can treat records made since the
  // save.
  for (const auto& table : registry())
    if (table.restore) table.restore(layer, saved.counts);
  const table_counts_rec live = table_counts;
  table_counts = saved.counts;
  // The counts named in counts_without_layers keep their live values; every other count returns to
  // the saved one.
  for (const auto count : counts_without_layers) table_counts.*count = live.*count;
  unindexed_counts = saved.unindexed;
  // With the flag cleared, layer_holds_saved_level and saved_level_holds stop counting this level.
  level_saved[layer] = false;
}

bool layer_holds_saved_level(int layer) { return layer >= 0 && layer < layer_count && level_saved[layer]; }

bool saved_level_holds(element_kind kind, int number) {
  for (int layer = first_aid_level; layer <= last_aid_level; ++layer)
    if (level_saved[layer] && number >= 1 && number <= count_of(saved_counts[layer].counts, kind)) return true;
  return false;
}

void reset_for_new_problem() {
  // Tables are reset first and the counts zeroed after.
  for (const auto& table : registry())
    if (table.reset) table.reset();
  table_counts = {};
  unindexed_counts = {};
  round_start_counts = {};
  previous_round_counts = {};
  saved_counts = {};
  level_saved = {};
}

void holds_no_elements(const deleted_element&) {}

void follow_deletion(const deleted_element& gone) {
  gone_parts.clear();
  taken_facts.clear();
  // Stages run in this fixed order, and within a stage tables run in registration order, so each
  // stage can see what earlier stages noted as gone or taken.
  for (const follow_stage stage :
       {follow_stage::figure, follow_stage::parts, follow_stage::terms, follow_stage::records, follow_stage::derived})
    for (const auto& table : registry())
      if (table.stage == stage) table.follow_deletion(gone);
  // Only after every stage has run do tables drop the facts that were taken, so no stage finds a
  // fact already removed.
  for (const auto& table : registry())
    if (table.forget_taken_facts) table.forget_taken_facts();
  gone_parts.clear();
  taken_facts.clear();
}

void note_part_gone(part_kind kind, int number) { gone_parts.emplace_back(kind, number); }

bool part_gone(part_kind kind, int number) {
  // Number 0 never counts as gone, even if it was noted.
  return number != 0 && std::find(gone_parts.begin(), gone_parts.end(), std::pair(kind, number)) != gone_parts.end();
}

void note_fact_taken(int kind, int record) { taken_facts.emplace_back(kind, record); }

bool fact_taken(int kind, int record) {
  return record != 0 && std::find(taken_facts.begin(), taken_facts.end(), std::pair(kind, record)) != taken_facts.end();
}

const std::vector<std::pair<int, int>>& facts_taken() { return taken_facts; }

}  // namespace figure
