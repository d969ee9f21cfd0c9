// What the index needs to know of a sorted table: its counts, its sort
// columns, its status byte and how its keys compare. Fact tables, the
// figure's angles, the angle groups and the point-pair lines each have one
// such description; taking a record out of the index, putting it back and
// rebuilding the columns work on it alone.
#pragma once

namespace facts {

struct sorted_table_rec {
  const char* name = "";
  int order_count = 0;
  // Bit k set: order k is looked up by key. An unsearched order only files
  // records (at the front, or newest first) and is never bisected.
  unsigned searched_orders = 0;
  int& (*count)() = nullptr;
  int& (*unindexed)() = nullptr;
  int& (*sort_slot)(int record, int order) = nullptr;
  // The record's status byte; nullptr for tables without one.
  int& (*status)(int record) = nullptr;
  // The table's own look-up of the key record `record` holds now, in a
  // searched order, with the position flag set: -1 found (q = the equal
  // entry's position - 1), 0 not (q = the position the key follows).
  int (*find_record)(int record, int order, int& q) = nullptr;
  // The order's comparator between two stored records: 1 when record a
  // sorts before record b, -1 after, 0 equal.
  int (*compare_records)(int a, int b, int order) = nullptr;
  // True when element 0 of the table is still unwritten.
  bool (*record_zero_blank)() = nullptr;
  // While a fact table's columns stand apart from its records, order k's
  // column as one array indexed by position (entry 0 unused); else nullptr.
  int* (*column)(int order) = nullptr;
};

inline bool order_is_searched(const sorted_table_rec& table, int order) {
  return (table.searched_orders >> order) & 1u;
}

// The tables the index deletion and insertion name. They share numbers with
// the fact kinds where a table holds facts, but are not fact kinds: the
// terms have one selector to take out and another to put back, and the
// figure's tables have codes of their own.
enum class index_selector : int {
  collinear_points = 1,
  concyclic_points = 2,
  parallel_lines = 5,
  perpendicular_lines = 6,
  segment_ratios = 7,
  proportional_segments = 8,
  midpoints = 9,
  congruent_triangles = 10,
  similar_triangles = 11,
  angles = 12,
  equal_segments = 14,
  terms_out = 19,
  triangles = 24,
  segment_relations = 70,
  segment_lengths = 71,
  angle_relations = 72,
  arc_values = 74,
  equal_arcs = 75,
  tangents = 81,
  segment_sums = 82,
  area_relations = 84,
  regular_polygons = 89,
  point_pair_lines = 93,
  parallelograms = 110,
  areas = 114,
  triangle_perimeters = 118,
  perpendicular_bisectors = 120,
  terms_in = 128,
  angle_groups = 130,
  equations = 254,
};

// Whether the record deleted from the index stays a fact.
enum class keep_record { no = 0, yes = 1 };

// Takes `record` out of every sort order of `table`, or files it again, as
// `delete_fact_from_indexes` and `insert_fact_into_indexes` do for a
// table by its selector; the fact tables' own templates call these two.
void delete_from_indexes(const sorted_table_rec& table, int record, keep_record keep);
void insert_into_indexes(const sorted_table_rec& table, int record);

}  // namespace facts
