// The condition sentences that the board's line tool writes when the user
// confirms that a point lies on the line just drawn: the point-on-a-line
// sentence, two lines meeting at a point, and a line meeting a circle. Each
// fills the next sentence row (or the row given), gives the sentence its
// text and advances the statement.
#pragma once

namespace statement {

// "直线AB上任取一点P" in `row`: slot 3 keeps where P lies from A towards B,
// in thousandths, so that P follows the line when the figure moves. P's
// hover text names the line. False, nothing written, when the row is not
// the next free row or the statement is full.
bool add_point_on_line_sentence(int a, int b, int p, int row);

// "直线P0P1和直线P2P3交于点P4" in the next row.
bool add_five_point_sentence(int p0, int p1, int p2, int p3, int p4);

// "P是直线AB与⊙O_的一个交点" in the next row: slot 3 the circle's centre
// point, slot 4 its first point, slot 12 the circle itself, which names a
// circle without a centre point ("P是直线AB与过DEF的圆的一个交点").
bool add_line_circle_sentence(int a, int b, int circle, int p);

}  // namespace statement
