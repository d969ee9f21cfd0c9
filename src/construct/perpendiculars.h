// Sentences of parallels, perpendiculars, perpendicular bisectors and feet.
#pragma once

namespace construct {

void draw_parallel_or_perpendicular(int row, int budget);        // "□□∥□□", "□□⊥□□"
void draw_point_on_perpendicular_bisector(int row, int budget);  // "在□□的垂直平分线上任取一点□"
void draw_foot_of_perpendicular(int row, int budget);            // "过□作直线□□的垂线垂足为□"

}  // namespace construct
