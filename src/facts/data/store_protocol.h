// What every fact store and every consequence of a fact takes and gives:
// a budget byte that says how far the consequences of a new fact run, and
// a result byte that says whether the caller goes on.
#pragma once

namespace facts {

// Result bytes of the stores and their consequences. 0 and 1 go on; any
// result above `result_stored` ends every loop that sees it and is handed
// up unchanged.
constexpr int result_nothing = 0;
constexpr int result_stored = 1;
constexpr int result_conclusions_reached = 2;
constexpr int result_stopped = 5;

// A result that ends the loop seeing it.
constexpr bool stops(int result) { return result > result_stored; }

// Budget bytes of a store call: 1 to 254 store and run the consequences at
// once, each nesting level one lower.
constexpr int budget_nothing = 255;   // do nothing
constexpr int budget_store_only = 0;  // store and report, no consequences
// The budget with which a fact that got a shorter reason runs its rules
// again.
constexpr int budget_rerun = 2;

// What a store call gives: its result byte and the fact stored or found, by
// its record (0 when none) and the kind of the table that holds it, which
// is another kind's when the store handed the fact to that kind's store.
struct store_result {
  int result = result_nothing;
  int record = 0;
  int kind = 0;
};

}  // namespace facts
