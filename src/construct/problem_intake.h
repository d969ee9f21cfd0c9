// Handing sentences of the statement to the figure and the facts: a typed
// condition is normalised and drawn; the first conclusion applies every
// earlier row.
#pragma once

namespace construct {

// The letters of slots 0 to 10 become point numbers (a letter naming no
// point stops there); then a row whose first letter is blank or a
// backspace only sets the input mode to 0, any other is drawn.
void normalize_problem_record(int row);

// Turns one sentence row into figure objects and given facts. On every
// exit the main timer is stopped, the row counts as applied and the input
// mode is 0.
// Relation and construction conditions store their given facts (reason
// without premises, step number -(row + 1)) and write the figure's
// bookkeeping; conclusions go to their goal handlers.
void apply_problem_record(int row, int budget, int flag);

// A condition typed once the rows before it were turned into facts (a
// conclusion was begun) gives its facts as soon as it is drawn: nothing
// applies it later. Any other row is left as it is.
void apply_condition_typed_late(int row);

}  // namespace construct
