// The look-up and the category lists of the angle relations (kind 72).
#pragma once

#include <cstdint>
#include <vector>

#include "facts/data/angle_relation_tables.h"

namespace facts {

// The look-up protocol of the sorted tables over order `order` (0-7).
int find_in_angle_relations(const angle_relation_layer_rec& key, int order, int& q, int position_flag);

// Order 0 looked up for the relation over angles a1, a2 and a3 (as
// `find_in_angle_relations` with `give_record`): -1 found with its record
// in q, else 0 with the position the key would follow.
int find_angle_relation_by_angles(int a1, int a2, int a3, int& q);

// A number that moves on whenever an entry of the relations' first order
// moves, a relation is added or the unindexed front moves.
std::uint64_t angle_relation_order_stamp();

// Appends the relation to the list and counts it.
void add_to_angle_relation_list(angle_relation_list list, int record);

// Takes the relation out of the list; the entries behind it move up.
void remove_from_angle_relation_list(angle_relation_list list, int record);

// The relations of a list, `count` of them from the list's count.
const std::vector<int>& angle_relation_list_entries(angle_relation_list list);
int angle_relation_list_count(angle_relation_list list);

}  // namespace facts
