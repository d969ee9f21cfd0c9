// Look-ups in the sorted orders of the figure's angles and of the angle
// groups. Keys are laid out like the records; the result follows the
// look-up convention: -1 found (q the record, or its position - 1 with the
// position flag), 0 not found (q the position after which the key belongs).
#pragma once

#include "facts/data/sorted_tables.h"
#include "facts/tables/angle_groups.h"
#include "figure/data/tables.h"

namespace facts {

// Order 0 compares the vertex, the two lines and the two ray directions;
// order 1 the size text, angles of unknown size first. Both search the
// indexed positions only.
int find_in_angles(const figure::angle_layer_rec& key, int order, int& q, int position_flag);

// Order 0 compares the two lines as given, order 1 the second line first.
// The search starts at the unindexed count and moves past empty entries.
int find_in_angle_groups(const angle_group_layer_rec& key, int order, int& q, int position_flag);

// The group of lines a and b, in either order, that stands first in
// order 0; 0 when there is none.
int first_group_of_lines(int a, int b);

// Both orders of the angles and of the angle groups built anew from the
// records, after lines named in them changed; angles out of the index stay
// out.
void rebuild_angle_orders();
void rebuild_angle_group_orders();

// The groups' lines changed in place, or groups were emptied or
// renumbered: the look-ups read their keys from the records again.
void forget_packed_group_keys();

// The keys of angles changed in place (an angle moved onto a merged line):
// look-ups bisect until the orders are built anew.
void note_angle_keys_changed();

// Files angle `number`, the table's new last record, after positions
// `after0` of order 0 and `after1` of order 1.
void file_new_angle(int number, int after0, int after1);

// Files group `number`, the table's new last record, after positions
// `after0` of order 0 and `after1` of order 1.
void file_new_angle_group(int number, int after0, int after1);

// The entry at `position` of the angles' or the groups' column `order`:
// the record that stands there.
int& angle_sort_slot(int position, int order);
int& angle_group_sort_slot(int position, int order);

// The angle at `position` of column `order`, for a reader: unlike
// angle_sort_slot it leaves the angles by key standing, which a writer
// through the slot has to drop.
int angle_in_order(int position, int order);

extern const sorted_table_rec angle_table;
extern const sorted_table_rec angle_group_table;

}  // namespace facts
