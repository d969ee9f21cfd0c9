// How the angles of two triangles at one position are known to each other,
// as the auxiliary search's candidate lists read it, and two angles that
// are the halves of one.
#pragma once

namespace facts {

// Per position of two views: whether the angles there are known equal.
constexpr int angles_not_known_equal = 0;
constexpr int angles_known_equal = 1;
constexpr int angles_known_equal_right = 2;

// How two angles known equal are flagged: as right angles when `angle` is
// known right.
int equal_angle_flag(int angle);

// Two angles at one vertex sharing a line in exchanged roles (the first's
// first ray on the second's second line or the other way round): the two
// halves of one angle.
bool angles_share_vertex_and_line(int a, int b);

}  // namespace facts
