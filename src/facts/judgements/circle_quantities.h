// The judgements of a circle's area and circumference and of a sector's
// area: each is found stored or, once the radius (and for a sector the
// angle) is known, worked out and stored on the spot.
#pragma once

#include <string>

#include "facts/data/circle_quantity_tables.h"

namespace facts {

// True with the record of the circle's area (circumference) in `record`:
// the one stored, or one stored now from the known length of the radius
// from the centre to the circle's first point. False when the circle has
// no centre point, when the radius is not known (or still holds the
// unknown), or when the fact would be too deep. The area is an exact
// multiple of pi; the circumference a decimal, pi taken as 3.141592654.
bool judge_circle_area(int circle, int& record);
bool judge_circle_circumference(int circle, int& record);

// True with the record of the area of the sector a-b-c (b the centre) in
// `record`: the one stored, or one stored now from the known size of the
// angle a-b-c and the known radius. The radius is ba, or bc when a and c
// lie on one circle about b. The outer points may come in either order.
bool judge_sector_area(int a, int b, int c, int& record);

// The area of a sector of `angle` degrees and radius `radius`: an exact
// multiple of pi, or a decimal when the angle is one.
std::string sector_area_value(const std::string& angle, const std::string& radius);

// The sentences of a circle's area, its circumference and a sector's area
// as a reader sees them; a sector's value is closed as a formula only in a
// written row (`row`).
std::string circle_area_text(int record);
std::string circumference_text(int record);
std::string sector_area_text(int record, bool row);

}  // namespace facts
