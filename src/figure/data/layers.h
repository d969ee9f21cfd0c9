// The nine layers every record of a layered table holds, and their roles.
#pragma once

namespace figure {

constexpr int layer_count = 9;

// The layer every routine reads and changes.
constexpr int live_layer = 0;
// The copy of the figure taken before points are dragged or transformed.
constexpr int before_move_layer = 1;
// Auxiliary level k saves the live state into layer k; level 1 shares its
// layer with the before-move copy.
constexpr int first_aid_level = 1;
constexpr int last_aid_level = 8;

}  // namespace figure
