// How the sentences of the constructions on circles name a circle: by its
// centre point, or, for a circle without one, by its first three points.
#pragma once

#include <string>

namespace auxiliary {

// The name of the i-th point (from 1) of the circle's list; empty when the
// list is shorter.
std::string circle_point_name(int circle, int i);

// The name of the circle's centre point; empty for a circle without one.
std::string circle_centre_name(int circle);

// The circle's first three points by name: "ABC".
std::string circle_by_three_points(int circle);

// "⊙O(P1)": the centre and the circle's first point.
std::string circle_with_first_point(int circle);

// "设直线" + line + "与⊙O(P1)交于" + point, or, for a circle without a
// centre point, "设直线" + line + "与过P1P2P3的圆交于" + point.
std::string line_meets_circle_text(const std::string& line, int circle, int point);

}  // namespace auxiliary
