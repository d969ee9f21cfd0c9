// The regular polygon tool: two corners give the first side, a third press
// the side of it the polygon lies on; the polygon is drawn and stated.
#pragma once

namespace board {

void polygon_press(int x, int y);

}  // namespace board
