// Relations between the areas of two figures (kind 84): area(first) =
// value × area(second). Its rules (areas from known areas, the common-side
// and common-height rules of the area method) and its combination are
// named in the rule and combiner entries.
#pragma once

#include <string>

#include "facts/data/area_tables.h"
#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

store_rec& area_relation_store();

// area(first) = value × area(second).
struct area_relation_operands {
  area_component_rec first;
  area_component_rec second;
  std::string value;
};

// Finds or adds the relation. Gives the result byte, 0 for an undefined
// value or a missing component, with the record found or added; the
// store's expand runs a stored record's consequences.
store_result add_area_relation(const area_relation_operands& relation, const reason_rec& reason,
                                      int budget);

// Triangles `first` and `second` have equal areas.
store_result add_area_relation_of_two_triangles(int first, int second, const reason_rec& reason,
                                                       int budget);

}  // namespace facts
