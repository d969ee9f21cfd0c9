// A ratio goal whose judgement found it to be an equality of segments, or
// the two halves of a midpoint, is filed in that kind's goal list.
#pragma once

namespace construct {

// Moves goal g's ratio operands (layer 0 of its segment-ratio entry) to
// the equal-segments or midpoint entry of the same index when the goal's
// kind is 14 or 9; any other kind stays where it is.
void refile_ratio_goal(int g);

}  // namespace construct
