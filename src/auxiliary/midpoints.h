// Midpoints and doubled segments as auxiliary points: the midpoint of a
// segment, the point that doubles a median, the midpoint of a chord.
#pragma once

namespace auxiliary {

// The result of aux_midpoint_or_extension's `popflag` that takes a failed
// trial back; any other value keeps it.
constexpr int pop_failed_trial = -1;

// With m 0: the midpoint of AC. With m given and c 0: the point N with m
// the midpoint of aN (the extension of am beyond m by its own length).
// Each is made in the frame of a construction with its midpoint fact, at
// most once per problem; a known midpoint gives 0, as does any other
// combination of arguments.
int aux_midpoint_or_extension(int a, int m, int c, int popflag);

// The trials around a known midpoint m of AC: the doubled medians through
// m from the other points, and the midpoints of the segments from A and C
// to them.
int aux_midpoints_around_triangle(int a, int m, int c);

// The midpoint of chord AB of circle k (or of the first circle holding A
// and B when k is 0) whose centre is drawn; it stays in the figure even
// when the conclusions are not reached.
int aux_midpoint_of_chord(int a, int b, int k);

// The chord cut by angle g at the drawn centre of a circle: its ends are the
// circle's points on g's two sides (of two on one line, the one on the
// side's ray), and its midpoint is tried as a chord's. 0 when no circle
// has its drawn centre at g's vertex, or a side holds no point of it.
int aux_midpoint_of_angle_chord(int g);

}  // namespace auxiliary
