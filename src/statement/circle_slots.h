// Rows that a board construction wrote, or whose construction recorded the
// circle it drew, name a circle by its number in a slot instead of by a
// centre and a point letter. Which slots hold such a number depends on the
// row's code; this is the one place that knows them, for the composer of
// the rows' texts and for the figure when circles leave it.
#pragma once

#include <span>

namespace statement {

// The slots of a row of `code` that hold a circle number (0 while none is
// recorded), the circle that the row's text names first; empty for a code
// that names no circle by number.
std::span<const int> circle_slots(int code);

// After circle `circle` left the figure and the later circles moved down by
// one: every circle slot of every sentence row that names a later circle
// follows it. A slot that names the removed circle itself is cleared, so
// that the row is read from its typed letters again rather than naming
// whichever circle took that number.
void follow_removed_circle_in_sentences(int circle);

}  // namespace statement
