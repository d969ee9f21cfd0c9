// Where the new points of the constructions on circles stand: a line met
// with a circle again, the far end of a chord parallel to a line, the ends
// of the chord through a point at right angles to the radius line, and the
// point where a tangent from a point outside touches. Each computes from
// the exact places of the points and circles it starts from and gives an
// exact place, so that a new point stands where the figure has it and not
// a pixel or more off; whether a point stands there already is told on the
// place rounded to pixels. Nothing is created; false when there is no such
// point, so that nothing is put where the figure has no point.
#pragma once

#include "figure/data/place.h"

namespace auxiliary {

// The second point X where line L through A and B meets circle K, on the
// ray from A through B. With A on K: X = A + t·(A − B), the other point of
// the line at A's distance from the centre; none when L and K share two
// listed points, when their one shared point lies from X the way B lies
// from A, or when X is not beyond A towards B. With A off K (a centre of
// another circle): the meeting point on that ray nearest to A; none when
// the line misses K, when L and K share two listed points, or when a point
// of K that L lists stands there already.
bool second_meeting_on_ray(int a, int b, int line, int circle, figure::exact_place& out);

// The far end X of the chord through Pi parallel to line l, the mirror of
// Pi in the perpendicular from the centre to l. None when the parallel
// only touches the circle or a point of the circle stands at X already.
bool parallel_chord_end(int pi, int line, int circle, figure::exact_place& out);

// The two points where the line through P at right angles to the line from
// the centre to P meets the circle. None when P is the centre, when the
// line misses or only touches the circle, or when a point of the circle
// stands at either end already.
bool chord_ends_across_radius_line(int p, int circle, figure::exact_place& first, figure::exact_place& second);

// The point T where a tangent from P touches the circle: the first meeting
// point of the circle with the circle on P and the centre as diameter.
// None when P lies inside or on the circle or a point of the circle stands
// at T already.
bool tangent_point_from(int p, int circle, figure::exact_place& out);

// The far end of the diameter through P, P mirrored in the centre. None
// when a point of the circle stands there already.
bool diameter_far_end(int p, int circle, figure::exact_place& out);

// Whether a listed point of the circle stands within 4 pixels of the place.
bool circle_point_at(int circle, figure::place at);

// Whether the line lists the point.
bool listed_on_line(int point, int line);

// Whether the line lists a point of the circle other than p.
bool other_circle_point_on_line(int circle, int p, int line);

}  // namespace auxiliary
