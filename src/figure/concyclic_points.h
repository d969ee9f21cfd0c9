// Four points on one circle (fact kind 2): the store of the prover's
// concyclic facts and the text that reports them.
#pragma once

#include <string>

#include "prover/data/reason_records.h"

namespace facts {
struct store_rec;
}

namespace figure {

// The store of concyclic facts, for the prover's passes.
const facts::store_rec& concyclic_points_store();

// Stores a, b, c, d concyclic on `circle` (0: the circle through the
// first three in their order round the circle, found or added, with the
// fourth put on it) with `reason`. `q` 0 finds or adds (on return the
// fact's record), above 0 runs the consequences of stored fact q. Gives the
// result byte of the store protocol.
int add_concyclic_points(int a, int b, int c, int d, int circle, prover::reason_rec& reason, int& q, int budget);

// "A、D、C、B四点共圆", the points in the record's order round the circle.
std::string concyclic_points_text(int record);

}  // namespace figure
