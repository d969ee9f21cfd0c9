// Sentences written into the statement from the figure rather than typed.
#pragma once

namespace statement {

// A freedom of 3 or more keeps a point out of the facts; a sentence that
// names the point brings it back to its kind.
void lower_freedom(int point);

// The letter a sentence shows for a point: the first character of its name,
// a blank for no point.
char32_t point_letter(int point);

// Makes `row` the equal-segments sentence AB = CD of the points a, b, c, d
// (their numbers in slots 0 to 3, their names as the letters), lowers the
// marked freedom of those points, and announces the row to the
// recomputation of the figure, which ties a point to it at the next drag.
// Draws nothing and leaves the row count alone.
void set_equal_segments_sentence(int a, int b, int c, int d, int row);

// After `row` was taken out of the statement and the rows after it moved up:
// the announced rows follow them, and an announcement of the removed row
// itself is withdrawn.
void follow_removed_row_in_announcements(int row);

}  // namespace statement
