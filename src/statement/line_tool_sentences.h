// The condition sentences that the board's tools write for what the user
// built with the mouse: a point on a line, two lines or a line and a circle
// meeting, a midpoint, a segment of given length, an angle bisector and the
// points found on a tool's helper circle. Each fills the next sentence row
// (or the row given), gives the constructed point its hover text, shows the
// row, applies it at once when a conclusion already stands, and advances
// the statement; each gives false and writes nothing when the statement is
// full.
#pragma once

#include <initializer_list>
#include <string>

#include "statement/data/sentence_rec.h"

namespace statement {

// Starts `row` afresh as a sentence of `kind` naming `points` in slots 0 on,
// each with its letter.
sentence_rec& start_row(int row, int kind, std::initializer_list<int> points);

// The two other points that name `line` in a sentence about its point x:
// its ends, or, when x is an end, the point next to x and the other end.
void naming_pair(int line, int x, int& u, int& v);

// Whether the circle's list holds the point.
bool on_circle(int point, int circle);

// The steps every board row ends with: the row is shown, applied to the
// figure and the facts when a conclusion already stands (`apply`), counted,
// and undo remembers the points that stood when it was written.
void complete_board_row(int row, bool apply);

// True when `row` is the next free row and the statement has room for it.
bool board_row_writable(int row);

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

// "取线段AB的中点M" (kind 5) or, for kind 15, the circle on diameter AB
// whose centre M is. A midpoint of AB that the statement already gives is
// reused; for kind 5 nothing is written then. The midpoint, or 0 when none
// was written.
int add_midpoint_sentence(int a, int b, int circle, int kind);

// "BD是∠ABC的平分线": slot 7 keeps |BD| / (|BA| + |BC|) in thousandths.
bool add_angle_bisector_sentence(int a, int b, int c, int d, double ratio);

// "∠ABC的平分线交UV于D", UV naming `line` through D.
bool add_bisector_meets_line_sentence(int a, int b, int c, int d, int line);

// "∠ABC的平分线交⊙E_于D", F the circle's first point; `second` tells the
// second meeting along the bisector.
bool add_bisector_meets_circle_sentence(int a, int b, int c, int d, int e, int f, int circle, bool second);

// The row's kind (-6) stands already: "AB=length". The length text goes
// into the letters from letter 2 on; slot 8 keeps `element` and slots 17,
// 18 the offset of B from A in pixels.
bool add_segment_length_sentence(int a, int b, const std::string& length, int element);

// "在UV上取一点P使得PQ=length" (kind -43, UV naming line `element` through
// P) or the point on circle `element` (kind -42). `code` is the click that
// placed P, telling which meeting with `element2` it is.
bool add_point_at_length_sentence(int p, int q, double length, int kind, int element, int element2, int code);

// "在UV上取一点P使得PQ=RS" (kind -31) or on a circle (kind -30): the
// points in slots 0 to 5; `code` is the click that placed the point in
// slot 2, telling which meeting with helper circle `h` it is.
bool add_point_with_condition_sentence(const int (&points)[6], int kind, int h, int code);

// "⊙A_和⊙B_相切于点T" for circles a and b touching at t: the common
// tangent at T is drawn through two new points as far from T as the centres
// are apart, on both sides, and made perpendicular to the line of centres.
// `d` is kept in slot 9.
bool add_tangent_circles_sentence(int a, int b, int t, int d);

}  // namespace statement
