// The figure's classes of parallel and perpendicular lines.
#pragma once

namespace figure {

// Enters lines a and b as parallel (each in the other's ascending
// `parallels`). Lines that share a point are one line: the higher-numbered
// is merged into the lower, and a line merged away leaves the board. p -1
// carries the relation over to the lines related to a and b.
// -1 when entered; 0 when a = b, already parallel, merged, or a list is full.
int mark_lines_parallel(int a, int b, int p);

// Enters lines a and b as perpendicular; p non-zero carries it over to the
// related lines. -1 when entered; 0 when a = b, either is 0, b is in a's
// list already, or a list is full.
int mark_lines_perpendicular(int a, int b, int p);

}  // namespace figure
