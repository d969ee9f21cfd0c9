// Two area-method triples on lines through one point span two triangles;
// where the lines joining their other points meet at a point of the figure,
// Menelaus's theorem gives the ratios in which that point divides them.
#pragma once

namespace rules {

// Triple `triple` (one-based in the area-method triples) with every older
// triple on another line that shares a point with it; only while Menelaus's
// theorem is chosen. The result byte; above 1 ends at once.
int combine_menelaus_ratios(int triple);

}  // namespace rules
