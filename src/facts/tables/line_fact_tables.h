// The look-up of the point quadruples.
#pragma once

#include "facts/data/line_fact_tables.h"

namespace facts {

// Order `order` (0-3) of the point quadruples from position 1, past the
// empty entries; the look-up protocol of the sorted tables.
int find_in_point_quadruples(const point_quadruple_layer_rec& key, int order, int& q, int position_flag);

}  // namespace facts
