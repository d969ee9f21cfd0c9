// Showing on the board the figures a fact speaks of: its segments, angles,
// triangles, quadrilaterals and circles are drawn in colour over the figure,
// read from the fact's text alone.
#pragma once

#include <string>

namespace construct {

// Fact kind bytes with their own treatment.
constexpr int fact_kind_arc_value = 'J';
constexpr int fact_kind_equal_arcs = 'K';

// Keeps the figure in "Draw_form.Picture1" (once, until the board puts it
// back), draws the fact's elements on the cleared board and combines the
// figure back over them. `record` is not used.
void highlight_fact_on_board(int fact_kind, int record, const std::string& text);

}  // namespace construct
