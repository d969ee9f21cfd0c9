// Sentences of parallels, perpendiculars, perpendicular bisectors and feet.
#pragma once

#include "statement/data/sentence_rec.h"

namespace construct {

// True when the letter of `field` (0 to 3) of a parallel or perpendicular
// row also stands in another of its four fields.
bool letter_stands_twice(const statement::sentence_rec& sentence, int field);

void draw_parallel_or_perpendicular(int row, int budget);        // "□□∥□□", "□□⊥□□"
void draw_point_on_perpendicular_bisector(int row, int budget);  // "在□□的垂直平分线上任取一点□"
void draw_foot_of_perpendicular(int row, int budget);            // "过□作直线□□的垂线垂足为□"

}  // namespace construct
