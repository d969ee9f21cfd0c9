// Applying the pens chosen in the board attributes window.
#pragma once

namespace construct {

// The figure is erased with the old pens, the edited width and colours take
// effect (and go into the settings record for its next write) and the
// figure is drawn again with them.
void apply_pen_settings();

}  // namespace construct
