// Relations between the areas of two figures (kind 84): area(first) =
// value × area(second), with what follows at once: areas from known areas,
// and the common-side and common-height rules of the area method.
#pragma once

#include <string>

#include "facts/data/area_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace prover {

facts::store_rec& area_relation_store();

// `q` 0 finds or adds (on return the record, or 0), 1 or more runs that
// record's consequences. Gives a result byte; 0 for an undefined value or
// a missing component.
int add_area_relation(const facts::area_component_rec& first, const facts::area_component_rec& second,
                      const std::string& value, const reason_rec& reason, int& q, int budget);

// Triangles `first` and `second` have equal areas.
int add_area_relation_of_two_triangles(int first, int second, const reason_rec& reason, int& q, int budget);

}  // namespace prover
