// The store of regular polygons (kind 89): a polygon whose sides are all
// equal and whose angles are all equal, an equilateral triangle among them.
#pragma once

#include <array>

#include "facts/data/polygon_fact_tables.h"
#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

store_rec& regular_polygon_store();

// The polygon of `vertex_count` vertices read round it.
struct regular_polygon_operands {
  int vertex_count = 0;
  std::array<int, regular_polygon_vertex_capacity> vertices{};
};

// Finds or adds the polygon, whatever the depth of its reason; gives a
// result byte with the record (or 0); 0 when refused (other than 3 to 6
// vertices, or a vertex twice). The consequences of a record: every side
// and every like diagonal equal, the ratios of diagonal to side, the angles
// that three vertices form, the parallel and perpendicular sides, and each
// triangle of three vertices marked with the polygon. Two squares found
// with a side line in common merge the lines of their sides across it;
// `merge_budget` goes to that merge.
store_result add_regular_polygon(const regular_polygon_operands& polygon, const reason_rec& reason, int budget,
                                 int merge_budget = 0);

// The `merge_budget` of the store call whose consequences are running.
int regular_polygon_merge_budget();

}  // namespace facts
