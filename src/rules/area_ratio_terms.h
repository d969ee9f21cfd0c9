// Ratio terms that an area-method trial introduces for a conclusion,
// restated as ratios of triangle areas: a ratio of two segments through the
// point where two lines meet by the co-side theorem, and a ratio of the
// areas of two triangles on a common side moved onto the defining pair of
// that side's line.
#pragma once

#include "facts/data/terms_table.h"

namespace rules {

// Term `term`, a ratio marked with a conclusion number: its rewrite is
// filed as an equal alternative (factor 1) with the same mark, and takes
// its value. 0 when no rewrite applies, else the result of filing it.
int area_ratio_hand_over(int term);

// XM / YM on one line L, M (the larger-numbered end of both) where L meets
// a line K with defining pair A, B: area(ABX) / area(ABY). False when it
// does not apply.
bool co_side_area_ratio(int term, facts::term_layer_rec& out);

// area(PUV) / area(QUV), UV a side of both triangles on a line L with
// defining pair A, B: area(PAB) / area(QAB). False when it does not apply.
bool area_ratio_on_common_side(int term, facts::term_layer_rec& out);

}  // namespace rules
