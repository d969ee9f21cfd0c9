// Figure-level facts combined: two four-concyclic-points facts with three
// points in common put all five on one circle.
#pragma once

namespace combine {

// The concyclic-points fact `record` with every stored one (older or
// newer) that shares three of its points at matching places: each other
// four of the five points are stored concyclic on the two facts (rule 1),
// each marked consumed once stored. A result byte.
int combine_concyclic_points(int record, int budget);

}  // namespace combine
