// The store of regular polygons (kind 89): a polygon whose sides are all
// equal and whose angles are all equal, an equilateral triangle among them.
#pragma once

#include <array>

#include "facts/data/polygon_fact_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

store_rec& regular_polygon_store();

// The polygon of `vertex_count` vertices read round it. `fact_number` 0
// finds or adds (on return the record, or 0), 1 or more runs the
// consequences of that record: every side and every like diagonal equal,
// the ratios of diagonal to side, the angles that three vertices form, the
// parallel and perpendicular sides, and each triangle of three vertices
// marked with the polygon. A polygon is stored whatever the depth of its
// reason. Gives a result byte; 0 when refused (other than 3 to 6 vertices,
// or a vertex twice). Two squares found with a side line in common merge the
// lines of their sides across it; `merge_budget` goes to that merge.
int add_regular_polygon(int vertex_count, const std::array<int, regular_polygon_vertex_capacity>& vertices,
                        const prover::reason_rec& reason, int& fact_number, int budget, int merge_budget = 0);

}  // namespace facts
