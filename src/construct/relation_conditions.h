// Condition sentences that state a relation between segments, angles, arcs
// or triangles: the prover takes the relation from the row, and the figure
// only needs the row's points, and for angle and length sentences the
// lines they speak of.
#pragma once

namespace construct {

// True for the kinds handled here.
bool is_relation_condition(int kind);

// Places the row's points in slot order and draws the kind's lines.
void draw_relation_condition(int row, int budget);

}  // namespace construct
