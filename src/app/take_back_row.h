// Taking back the last row of the statement together with everything made
// since the row before it.
#pragma once

namespace app {

// The last of n rows (1 <= n, below the undo marks' capacity) goes with the
// points, figure lines, circles and relation lines made since the row
// before, and the conclusions it added: the figure, the board and the
// statement are left as they were before the row. A row of two touching
// circles takes only its own points.
void take_back_last_row(int n);

}  // namespace app
