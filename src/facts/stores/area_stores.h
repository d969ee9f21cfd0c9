// The stores of areas (kind 114): the area of a triangle, with what follows
// from it, and the inserter of a quadrilateral's area.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

store_rec& triangle_area_store();

// While a proof is shown, areas are derived only when a quadrilateral's
// area was given: the area stores then store nothing.
bool areas_held_back();

// "△ABC=6" for a triangle's area, "四边形ABCD的面积=12" for a
// quadrilateral's.
std::string area_text(int record);

// The area of triangle `triangle` is `value`.
struct triangle_area_operands {
  int triangle = 0;
  std::string value;
};

// Finds or adds the fact: the record, or 0 when a known fact kept its
// reason at budget 0. Nothing for an undefined value or no triangle. The
// consequences of a stored record run through the store's `expand`.
store_result add_triangle_area(const triangle_area_operands& area, const reason_rec& reason, int budget);

// The area of quadrilateral `quadrilateral` is `value`.
struct quadrilateral_area_operands {
  int quadrilateral = 0;
  std::string value;
};

// Files the area without judging it. The quadrilateral's area text takes
// the value; the fact itself is kept only while an area rule is selected.
// The record comes back even when nothing is filed: a stored area of the
// quadrilateral gives result_nothing with its record, and an area not
// filed for want of a rule, budget or depth gives result_nothing with the
// sort position a new one would take.
store_result add_quadrilateral_area(const quadrilateral_area_operands& area, const reason_rec& reason,
                                    int budget);

// The area of quadrilateral ABCD is `value`.
struct quadrilateral_area_fact_operands {
  int a = 0, b = 0, c = 0, d = 0;
  std::string value;
};

// The area as a fact: stored through `add_quadrilateral_area` when new,
// whose result and record it gives, its value compared when known.
// Nothing, record 0, for an undefined value or points that make no
// quadrilateral.
store_result add_quadrilateral_area_fact(const quadrilateral_area_fact_operands& area, const reason_rec& reason,
                                         int budget);

// (PQ · RS) · 1 = `product`, stored as an equation over the term PQ·RS.
int store_product_equation(int p, int q, int r, int s, const std::string& product, const reason_rec& reason,
                           int budget);

// A reason whose premise is the area record, under `rule`.
reason_rec area_premise(int record, int rule);

}  // namespace facts
