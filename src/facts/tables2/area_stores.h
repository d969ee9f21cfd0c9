// The stores of areas (kind 114): the area of a triangle, with what follows
// from it, and the inserter of a quadrilateral's area.
#pragma once

#include <string>

#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

store_rec& triangle_area_store();

// While a proof is shown, areas are derived only when a quadrilateral's
// area was given: the area stores then store nothing.
bool areas_held_back();

// "△ABC=6" for a triangle's area, "四边形ABCD的面积=12" for a
// quadrilateral's.
std::string area_text(int record);

// The area of triangle `triangle` is `value`. `mode` 0 finds or adds (on
// return the record, or 0 when a known fact kept its reason at budget 0),
// 1 or more runs that record's consequences. Gives a result byte; 0 for an
// undefined value or no triangle.
int add_triangle_area(int triangle, const std::string& value, const prover::reason_rec& reason, int& mode,
                      int budget);

// Files the area `value` of quadrilateral `quadrilateral` without judging
// it: a stored area gives 0 with its record in `q`. The quadrilateral's
// area text takes the value; the fact itself is kept only while an area
// rule is selected. Gives a result byte, `q` the new record.
int add_quadrilateral_area(int quadrilateral, const std::string& value, const prover::reason_rec& reason, int& q,
                           int budget);

// The area of quadrilateral ABCD is `value`, as a fact: stored through
// `add_quadrilateral_area` when new, its value compared when known. `q` 0
// finds or adds (on return the record, or 0). Gives a result byte; 0 for an
// undefined value or points that make no quadrilateral.
int add_quadrilateral_area_fact(int a, int b, int c, int d, const std::string& value, const prover::reason_rec& reason,
                                int& q, int budget);

}  // namespace facts
