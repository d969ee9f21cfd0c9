// The one road from a typed sentence to the figure: the row's point slots
// are refreshed from its letters, the row is drawn by its kind's handler,
// and the row counts as applied.
#pragma once

namespace construct {

// Rebuilds the point slots of `row` from its letters (every "A" to "Z" in
// slots 0 to 19 gets the number of the point bearing it, 0 when none),
// draws the row and sets applied_sentences_count to row + 1. The budget is
// 0 from the sentence entry, 255 from the problem window.
void draw_condition_step(int row, int budget, int unused);

}  // namespace construct
