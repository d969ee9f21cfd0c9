// Look-ups in the sorted orders of the figure's angles and of the angle
// groups. Keys are laid out like the records; the result follows the
// look-up convention: -1 found (q the record, or its position - 1 with the
// position flag), 0 not found (q the position after which the key belongs).
#pragma once

#include "figure/tables.h"
#include "rules/angle_groups.h"

namespace facts {

// Order 0 compares the vertex, the two lines and the two ray directions;
// order 1 the size text, angles of unknown size first.
int find_in_angles(const figure::angle_layer_rec& key, int order, int& q, int position_flag);

// Both orders of the angles and of the angle groups built anew from the
// records, after lines named in them changed.
void rebuild_angle_orders();
void rebuild_angle_group_orders();

// Order 0 compares the two lines as given, order 1 the second line first.
int find_in_angle_groups(const rules::angle_group_layer_rec& key, int order, int& q, int position_flag);

}  // namespace facts
