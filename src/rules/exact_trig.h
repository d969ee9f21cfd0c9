// From the exact sine, cosine or tangent of a special angle back to the
// angle, and the third side of a triangle by the law of cosines, exactly.
#pragma once

#include <string>

namespace rules {

// The angle in degrees whose value this is, for the values of the special
// angles; "F" for any other value. A one-term fraction may be written with
// the whole-value bar ("'2/2") or the in-term bar ("'2&2"). The sine names
// angles 0 to 90 only, the tangent 0 to 60.
std::string angle_of_sine_text(const std::string& value);
std::string angle_of_cosine_text(const std::string& value);
std::string angle_of_tangent_text(const std::string& value);

// The side opposite an angle of size `angle` whose cosine is `cosine` (or,
// when that is empty or undefined, the cosine of `angle`):
// - over two stored segment lengths (records of `segment_lengths`, both
//   above 0), from their values and squares;
// - otherwise, with `ratio` t not empty, the side opposite the angle
//   between sides t and 1;
// - otherwise the empty text.
// "F" when the cosine or the root is undefined. `approximate` follows the
// arithmetic over the two lengths.
std::string cosine_law_side(const std::string& angle, const std::string& cosine, int length1, int length2,
                            const std::string& ratio, int& approximate);

}  // namespace rules
