// The point-pair index: from an ordered pair of point numbers (smaller
// first, both at most 90) to the figure line through them and the two
// points' positions on it. Its one sorted order lives in the records'
// `sort_slot`: the slot of record j names the record at sorted position j.
#pragma once

#include <array>
#include <vector>

#include "facts/data/sorted_tables.h"
#include "figure/data/layers.h"

namespace figure {

struct point_pair_line_layer_rec {
  int point1 = 0;  // the smaller number
  int point2 = 0;
  int position1 = 0;  // positions of point1 and point2 on the line
  int position2 = 0;
  int line = 0;
  int sort_slot = 0;
  int status = 0;  // 255 once deleted from the index for good

  bool operator==(const point_pair_line_layer_rec&) const = default;
};

struct point_pair_line_rec {
  std::array<point_pair_line_layer_rec, layer_count> layers{};

  bool operator==(const point_pair_line_rec&) const = default;
};

struct fact_index_tables {
  std::vector<point_pair_line_rec> point_pair_lines = std::vector<point_pair_line_rec>(1);

  bool operator==(const fact_index_tables&) const = default;
};

// The one index of the program; its count is
// table_counts.point_pair_lines_count, its entries out of the index
// unindexed_counts.point_pair_lines_count.
extern fact_index_tables fact_index;

// -1 when the unordered pairs {a, b} and {c, d} are equal, else 0.
int same_pair(int a, int b, int c, int d);

// Look-up of the pair (a, b) in either order. Both points below 91: the
// indexed positions are bisected; found
// gives -1 and q = the record (position_flag 0) or its sorted position - 1
// (position_flag non-zero); not found gives 0 and q = the position after
// which the pair belongs. A point of 91 or above: the figure lines are
// walked instead, and found gives -1 with q = the line.
int find_in_point_pair_lines(int a, int b, int& q, int position_flag);

// The indexed record of the pair (a, b) in either order, both points at most
// indexed_point_limit; 0 when the index holds none. The same record the
// look-up above finds, read from a table by pair instead of bisected.
int indexed_point_pair_record(int a, int b);

// Puts a new record for the ordered pair after sorted position `after`.
// Gives the record number; 0 when the table is full.
int insert_point_pair_line(const point_pair_line_layer_rec& entry, int after);

// Drops every entry for `line` from the table; entries that were out of the
// index stay out.
void remove_point_pair_lines_of_line(int line);

extern const facts::sorted_table_rec point_pair_line_table;

}  // namespace figure
