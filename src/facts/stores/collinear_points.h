// Three points on one line (fact kind 1): the store of the prover's
// collinear facts and the text that reports them.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/store_protocol.h"

namespace facts {

struct store_rec;

// The store of collinear facts, for the prover's passes.
store_rec& collinear_points_store();

// A, B, C on one line; `marked` 1 for a fact a rule derived.
struct collinear_operands {
  int a = 0, b = 0, c = 0;
  int marked = 0;
};

// Finds or adds the fact with `reason`. Refuses (result_nothing) a point
// kept out of facts (exclusion 2 or more) and reasons deeper than the
// limit. The consequences of a stored record run through the store's
// `expand`.
store_result add_collinear_points(const collinear_operands& points, const reason_rec& reason, int budget);

// "A、B、C三点共线。", the points in ascending order.
std::string collinear_points_text(int record);

}  // namespace facts
