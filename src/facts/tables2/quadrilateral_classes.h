// The stores of rectangles (kind 113) and rhombi (kind 112), and the marks
// that raise a stored quadrilateral to either class. A quadrilateral keeps
// the most special class known; a higher class overwrites its class code
// and number while the record of the lower class stays in its table.
#pragma once

#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

store_rec& rectangle_store();
store_rec& rhombus_store();

// Quadrilateral ABCD (any vertex order round it) is a rectangle. `record` 0
// finds or adds (on return the record, or 0), 1 or more runs that record's
// consequences. Gives a result byte; 0 for a repeated vertex or points
// that make no quadrilateral.
int add_rectangle(int a, int b, int c, int d, const prover::reason_rec& reason, int& record, int budget);

// The same for a rhombus; its consequences run once.
int add_rhombus(int a, int b, int c, int d, const prover::reason_rec& reason, int& record, int budget);

// Stored quadrilateral `quadrilateral` becomes a rectangle: a new record of
// class 113 in `record`, reported, consequences left to the prover's loop.
// `check` 1 first asks whether it is already a rectangle or square. A
// quadrilateral already a rectangle or square gives 0.
int mark_quadrilateral_rectangle(int quadrilateral, const prover::reason_rec& reason, int& record, int check);

// The same for a rhombus (class 112), always asking first.
int mark_quadrilateral_rhombus(int quadrilateral, int& record, const prover::reason_rec& reason);

}  // namespace facts
