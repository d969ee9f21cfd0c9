// The first source of the auxiliary search: each conclusion still open
// gets the constructions that suit its kind, and a computation problem
// that asks for a length or an area gets its unknown "x".
#pragma once

namespace auxiliary {

// The constructions for open conclusion i. `unknown_introduced` is the
// search's own flag: set once the unknown "x" has been introduced, so
// that a search introduces at most one. A result byte: that of the last
// call, 0 when nothing applied; 2 or more ends the search.
int constructions_for_conclusion(int i, bool& unknown_introduced);

}  // namespace auxiliary
