// The stores of rectangles (kind 113), rhombi (kind 112) and squares
// (kind 200), and the marks that raise a stored quadrilateral to a class. A quadrilateral keeps
// the most special class known; a higher class overwrites its class code
// and number while the record of the lower class stays in its table.
#pragma once

#include <array>
#include <string>

#include "facts/data/premises.h"
#include "facts/data/reason_records.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

store_rec& rectangle_store();
store_rec& rhombus_store();
store_rec& square_store();
// The rhombus as the marking announces it: the rhombus store with its own text.
store_rec& rhombus_mark_store();

// Quadrilateral ABCD (any vertex order round it) is a rectangle. Gives a
// result byte with the record found or added (or 0); 0 for a repeated
// vertex or points that make no quadrilateral.
store_result add_rectangle(const quadrilateral_operands& corners, const reason_rec& reason, int budget);

// The same for a rhombus; its consequences run once.
store_result add_rhombus(const quadrilateral_operands& corners, const reason_rec& reason, int budget);

// Stored quadrilateral `quadrilateral` becomes a rectangle: a new record of
// class 113, reported, consequences left to the prover's loop. `check` 1
// first asks whether it is already a rectangle or square. A quadrilateral
// already a rectangle or square gives 0 and no record; a rhombus becomes a
// square, its rhombus fact among the square's premises.
store_result mark_quadrilateral_rectangle(int quadrilateral, const reason_rec& reason, int check);

// The same for a rhombus (class 112), always asking first; a rectangle
// becomes a square.
store_result mark_quadrilateral_rhombus(int quadrilateral, const reason_rec& reason);

// Quadrilateral `quadrilateral` is a square: a new record of class 200,
// reported; the square's consequences are not derived here (a rhombus or
// rectangle found to be a square keeps those of its earlier class). 0 and
// nothing stored for quadrilateral 0 or a square already stored.
store_result add_square(int quadrilateral, const reason_rec& reason);

// "ABCD是正方形": the square's vertices in record order.
std::string square_fact_text(int quadrilateral);

// Walks the records of class table `Table` (fact kind `kind`) in record
// order: `visit(quadrilateral, vertices, reason)` with the record's
// quadrilateral, a copy of its vertices and `reason` plus the record's
// fact. A visit's result above 1 ends the walk; gives the last result that
// was not 0.
template <typename Table, typename Visit>
int walk_class_records(int kind, const reason_rec& reason, Visit visit) {
  int result = result_nothing;
  for (int r = 1; r <= Table::kind.index.count(); ++r) {
    const int quadrilateral = Table::live(r).quadrilateral;
    const std::array<int, 4> vertices = quadrilateral_at(quadrilateral).vertices;
    reason_rec work = reason;
    add_premise(kind, r, 0, 0, work.head);
    const int outcome = visit(quadrilateral, vertices, work);
    if (outcome == result_nothing) continue;
    result = outcome;
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace facts
