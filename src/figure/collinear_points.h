// Three points on one line (fact kind 1): the store of the prover's
// collinear facts and the text that reports them.
#pragma once

#include <string>

#include "prover/data/reason_records.h"

namespace facts {
struct store_rec;
}

namespace figure {

// The store of collinear facts, for the prover's passes.
const facts::store_rec& collinear_points_store();

// Stores a, b, c collinear with `reason`. `q` 0 finds or adds (on return
// the fact's record), above 0 runs the consequences of stored fact q (the
// points are not read then); `marked` 1 for a fact a rule derived. Refuses
// (0) a point kept out of facts (exclusion 2 or more) and reasons deeper
// than the limit. Gives the result byte of the store protocol.
int add_collinear_points(int a, int b, int c, prover::reason_rec& reason, int& q, int budget, int marked);

// "A、B、C三点共线。", the points in ascending order.
std::string collinear_points_text(int record);

}  // namespace figure
