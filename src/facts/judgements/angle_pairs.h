// How two angles of the figure stand to each other (one angle, vertical
// angles, a linear pair, adjacent angles with their outer angle, angles of
// one triangle, ...), and the triangles that contain an angle.
#pragma once

#include <cstdint>
#include <vector>

#include "facts/data/triangle_tables.h"

namespace facts {

// Relation codes of two angles: `first` P and `second` S stand to a third
// angle as the code says.
//  2 one angle (P = S)          20 a linear pair (P + S = 180)
// 21 vertical angles (P = S)     3, 5 P + S = sum third
//  9, 10 P + S + sum third = 360  4, 6, 7, 8 P + S = sum third, P or S the
//    angle between the rays the two angles do not share
// 15 P + S + straight third = 180 (two angles of one triangle)
// 16 P + S - straight third = 180
// 17, 18 as 15, 16 at one vertex
// 11 to 14 four rays at one vertex, see the parts.
struct angle_pair_rec {
  int first = 0;           // P
  int first_part = 0;
  int straight_third = 0;  // the third angle of codes 15 to 18 (and 11 to 14)
  int second = 0;          // S
  int second_part = 0;
  int sum_third = 0;       // the third angle of codes 3 to 10 (and 11 to 14)
  std::uint8_t code = 0;
  std::uint8_t same_angle_mark = 0;
};

// -1 with the code and the angles that take part when angles a and b (both
// above 0) are related; 0 when not, P and S then the larger and the smaller
// of the two. May add angle records for the third angles.
int relate_angle_pair(int a, int b, angle_pair_rec& pair);

// Every triangle of the angle's vertex with a point of each ray, seen from
// the vertex (a view), first ray point in order, then second; with `mirror` each entry is followed by the
// same points with the rays' points exchanged. The list is left alone for
// angle 0, an angle whose two lines are one, or a vertex missing from a
// line. May add triangles and angles.
void angle_representatives(int angle, int d, std::vector<triangle_view_rec>& list, bool mirror);

}  // namespace facts
