// Four points on one circle (fact kind 2): the store of the prover's
// concyclic facts and the text that reports them.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/store_protocol.h"

namespace facts {

struct store_rec;

// The store of concyclic facts, for the prover's passes.
store_rec& concyclic_points_store();

// A, B, C, D on `circle` (0: the circle through the first three in their
// order round the circle, found or added, with the fourth put on it).
struct concyclic_operands {
  int a = 0, b = 0, c = 0, d = 0;
  int circle = 0;
};

// Finds or adds the fact with `reason`. The consequences of a stored
// record run through the store's `expand`.
store_result add_concyclic_points(const concyclic_operands& points, const reason_rec& reason, int budget);

// "A、D、C、B四点共圆", the points in the record's order round the circle.
std::string concyclic_points_text(int record);

}  // namespace facts
