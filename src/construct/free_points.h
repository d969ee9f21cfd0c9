// Sentences that introduce points the user chooses: free points, a point on
// a line or a circle, and the point dividing a segment in a given ratio (typed
// in a sentence or given to the board's ratio tool).
#pragma once

namespace construct {

void draw_free_points(int row, int budget);       // "在平面上任取□个点"
void draw_point_on_line(int row, int budget);     // "直线□□上任取一点□"
void draw_ratio_point(int row, int budget);       // "□是线段□□上分比为_的分点"
void draw_point_on_circle(int row, int budget);   // "⊙□_上任取一点□"

// Completes a point-on-a-line row once X stands on the line: names and
// slots of empty fields, the line (drawn when 0), X's place on AB in
// thousandths in slot 3, and the row's kind.
void finish_point_on_line_row(int row, int& a, int& b, int& x, int& line);

// The board's ratio tool: reduces numerator : denominator in place and makes
// the point X with AX : XB equal to it on line AB (drawn when `line` is 0),
// filling row `row` with X, A, B and the ratio. -1 when the point was made.
int add_point_with_ratio_text(int row, int& a, int& b, int& line, int& numerator, int& denominator);

// Where the point stands on the circle, in thousandths of the radius from
// the centre along x and y; 0 and 0 for a circle without radius.
void point_position_on_circle(int point, int circle, int& u, int& v);

}  // namespace construct
