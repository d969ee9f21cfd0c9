// The registry of program-wide state: every layered table says once how to
// save its live layer into another layer, how to take it back, and how to
// empty itself for a new problem; state without layers registers its reset
// alone. Every table also says how it follows a point, line or circle that
// leaves the figure. Saving, restoring, the new-problem reset and the
// deletions are one walk each over the registry.
//
// A table registers in the source file that defines its global, with a
// namespace-scope `const bool registered = register_table({...});`, so that
// it is in the registry whenever it is in the program.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "figure/data/layers.h"
#include "figure/data/table_counts.h"

namespace figure {

enum class element_kind : std::uint8_t { point, line, circle };

// A point, line or circle leaving the figure. When its record leaves its
// table, the records above it up to `last_moved` move down one number;
// records beyond `last_moved` (helper points past the count) keep theirs.
// `last_moved` is 0 when no record moves: a helper point, or a line whose
// record is only emptied.
struct deleted_element {
  element_kind kind = element_kind::point;
  int number = 0;
  int last_moved = 0;
  // A deleted point's name: sentences name points by letter.
  std::string name;

  bool is(element_kind k, int reference) const { return k == kind && reference == number && reference != 0; }
  // Where a reference to an element of kind `k` goes: 0 for the deleted
  // element, one number down for a record that moved, else unchanged.
  int follow(element_kind k, int reference) const {
    if (k != kind || reference == 0) return reference;
    if (reference == number) return 0;
    return reference > number && reference <= last_moved ? reference - 1 : reference;
  }
};

// The order in which tables follow a deletion, so that each may read what
// the earlier ones left: the figure's own tables first; then the parts the
// facts name by number (triangles, quadrilaterals and the like), which are
// emptied in place when they name the element; then the terms, which are
// made of parts; then the facts and every other record; last what is
// computed from all of them (sort orders, positions on lines, facts whose
// premises went).
enum class follow_stage : std::uint8_t { figure, parts, terms, records, derived };

// Parts of the figure kept by number that a deletion empties; records that
// name an emptied part go with it.
enum class part_kind : std::uint8_t { angle, arc, triangle, quadrilateral, term, line_vector };

struct registered_table {
  const char* name = "";
  // Layer 0 of every live record into `layer`; null for state without layers.
  void (*save)(int layer) = nullptr;
  // Layer `layer` back into layer 0 of records 1 .. the count in `saved`;
  // live records above it lose their layer 0. Runs while table_counts still
  // holds the current counts.
  void (*restore)(int layer, const table_counts_rec& saved) = nullptr;
  // Empties the state as for a new problem; null for an entry that keeps
  // no state of its own.
  void (*reset)() = nullptr;
  // Drops or mends what names a deleted element and renumbers what names
  // the records that moved; holds_no_elements for state that names no
  // point, line or circle by number. Every table says one or the other.
  void (*follow_deletion)(const deleted_element& gone) = nullptr;
  follow_stage stage = follow_stage::records;
  // For records that keep facts of other records by number: forgets those
  // the deletion took. Runs once every table followed; null for tables
  // that keep none.
  void (*forget_taken_facts)() = nullptr;
};

// The follower of state that names no point, line or circle by number.
void holds_no_elements(const deleted_element& gone);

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

// True while a saved level holds element `number` of its kind: deleting
// it, or anything else that renumbers records a level keeps, is refused
// then, as the level's copy would come back under numbers that no longer
// fit the rest of the program.
bool saved_level_holds(element_kind kind, int number);

// Every registered table empty and every counts record cleared, as in a
// freshly started program. The user's settings stay.
void reset_for_new_problem();

// Every table follows the deletion, stage by stage.
void follow_deletion(const deleted_element& gone);

// During a walk, what the tables took away with the element, for the
// tables of later stages: the parts they emptied and the facts (by kind
// and record) they deleted.
void note_part_gone(part_kind kind, int number);
bool part_gone(part_kind kind, int number);
void note_fact_taken(int kind, int record);
bool fact_taken(int kind, int record);
const std::vector<std::pair<int, int>>& facts_taken();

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
