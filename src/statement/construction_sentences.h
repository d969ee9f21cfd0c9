// The condition sentences of the board's construction tools: tangents,
// circles through three points, parallels and perpendiculars through a
// point, feet of perpendiculars and perpendicular bisectors. Like the point
// and line tool's writers, each fills the next sentence row (or the row
// given), gives the constructed point its hover text, shows the row,
// applies it at once when a conclusion already stands and advances the
// statement; each gives false and writes nothing when the statement is
// full or the row is not the next one.
#pragma once

namespace statement {

// "过A作⊙B(C)的切线AD" for circle `circle`: slot 10 `tangent` (0 the
// tangent at F, 1 or 2 which tangent from A), slot 11 the touch point F,
// slot 12 the point G kept on the tangent, slot 7 where G lies along the
// tangent at F in thousandths of the radius turned a quarter (500 when the
// centre and F lie within 5 pixels, 0 without G). False, nothing counted,
// when no place can be computed.
bool add_point_on_tangent_sentence(int a, int b, int c, int d, int circle, int tangent, int f, int g, int row);

// "过点P、L、N作⊙O(P)" (kind 8) with the circle's centre point O in slot 3
// (0 when the circle has none: "过点P、L、N作圆"); slot 12 the circle.
bool add_circumcentre_sentence(int p, int l, int n, int circle, int kind);

// "⊙A(B)上的点C的切线交DE于F" (kind -32): slot 12 the circle.
bool add_tangent_meets_line_sentence(const int (&points)[6], int circle, int row);

// The tangent at point 2 of the circle of points 0, 1 meets the circle of
// points 3, 4 at point 5 (kind -3); slot 9 that second circle, slot 7 as
// the caller set it before.
bool add_tangent_meets_circle_sentence(const int (&points)[6], int circle, int row);

// "作⊙A(B)和⊙C(D)的公切线EF" (kind -2): E on circle g and F on h, the line
// EF (`line`, slot 10) shown, `code` (4 to 7, slot 11) the tangent chosen.
// Only a tangent at the point two touching circles share (code 6 with that
// point on both and on the line of centres) keeps E and F as they are;
// every other tangent gets two more points beyond its ends (slots 15, 16).
bool add_common_tangent_sentence(const int (&points)[6], int g, int h, int line, int code, int row);

// The row's kind stands already, 2 ("PQ∥LN") or 3 ("PQ⊥LN"): the lines PQ
// and LN are made parallel or perpendicular; slot 7 keeps where Q lies on
// the line through P. False, nothing counted, when no place can be
// computed.
bool add_line_through_point_sentence(int p, int l, int n, int q);

// "过A点平行(垂直)BC的直线交UV于E" (kind -22 or -23), UV naming `line`
// through E; the lines AE and BC are made parallel or perpendicular. A
// parallel through a point of BC itself writes nothing.
bool add_parallel_or_perpendicular_sentence(int a, int b, int c, int line, int e, int row, int kind);

// "过P作直线AB的垂线垂足为F" (kind 14): PF made perpendicular to AB.
bool add_foot_of_perpendicular_sentence(int p, int a, int b, int f);

// The row's kind stands already, 10 or 16: the parallel or perpendicular
// through point 0 to points 1, 2 meets the circle of points 3, 4 at point
// 5; slot 10 the circle, slot 7 which meeting `code` placed it at.
bool add_construction_sentence(const int (&points)[6], int circle, int code);

// "线段AB的垂直平分线上取一点C" (kind -44): slot 8 the midpoint D, slot 10
// the bisector `line`.
bool add_point_on_perpendicular_bisector_sentence(int a, int b, int c, int d, int line);

// "AB的垂直平分线交CD于E" (kind -54): slot 8 the midpoint, slot 10 the
// bisector line.
bool add_perpendicular_bisector_meets_line_sentence(const int (&points)[5], int midpoint, int line);

// "AB的垂直平分线交⊙C(D)于E" (kind -53): slot 8 the midpoint, slot 9 the
// circle, slot 7 which meeting `code` placed E at.
bool add_perpendicular_bisector_meets_circle_sentence(const int (&points)[5], int midpoint, int circle, int code);

}  // namespace statement
