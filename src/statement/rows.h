// Facts about a sentence row that the problem window and the typing need:
// which header it goes under, whether its text still waits for input, and
// the pattern of the free-points sentence.
#pragma once

#include <string>

namespace statement {

// 0 for a condition (below 23); 3 for a value to find (35, 36, 37); 2 for
// every other conclusion.
int row_kind_of_code(int code);

// True for a conclusion that asks for a length, an angle, a ratio, an area
// or a perimeter and, as the first conclusion, makes the problem a
// computation (35 to 37, 56 to 61).
bool computation_conclusion(int code);

// The header the solution opens with: "解:" for a computation, else "证明:".
std::string solution_header_text();

// True when the row's display text holds no "□" and no "_".
bool display_text_complete(int row);

// For a free-points row (code 0): sets free_points_text to the pattern for
// as many points as the row's leading named slots (1 to 6). Other rows, and
// a row with no named slot, leave it alone.
void free_points_sentence_text(int row);

// The undo mark of a problem of `rows` rows: the points, figure lines,
// circles, relation lines and conclusions there are now. Written when a row starts and again once it
// has made what it makes, so that undo takes back that row's work alone.
void record_undo_mark(int rows);

}  // namespace statement
