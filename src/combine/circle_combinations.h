// Figure-level facts combined: two four-concyclic-points facts with three
// points in common put all five on one circle, and two vector values with
// equal squares make their segments equal.
#pragma once

namespace combine {

// The concyclic-points fact `record` with every stored one (older or
// newer) that shares three of its points at matching places: each other
// four of the five points are stored concyclic on the two facts (rule 1),
// each marked consumed once stored. A result byte.
int combine_concyclic_points(int record, int budget);

// The vector value `record` with every older one: when their squared
// values are the same text, their segments are stored equal on the two
// records (no theorem named) unless they are known equal. A result byte.
int combine_vector_values(int record);

}  // namespace combine
