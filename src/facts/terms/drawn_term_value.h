// The value a term has in the drawing, for choosing between the roots of
// a quadratic in it, and the sign of a value in the unknown x.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace facts {

// Of `roots`, the one the drawing gives term `term`: the only one, or of
// several the only one near the term's drawn value (lengths measured
// against a stored length of a plain number, areas against its square,
// ratios of lengths as they are). None when the drawing cannot tell them
// apart or gives the term no value.
const std::string* root_fitting_drawing(int term, const std::vector<std::string>& roots);

// Of several roots, the only one near `drawn`, the value the drawing
// gives; none when the drawing cannot tell them apart.
const std::string* root_near_drawn_value(double drawn, const std::vector<std::string>& roots);

// The sign of a value in the unknown "x" wherever the drawing may put x:
// near the length or area the search set x for, or, where a condition holds
// x, near each x at which the given lengths in it come out as drawn;
// lengths measured against a stored length of a plain number. 1 or -1, or
// 0 when the drawing cannot tell (the value changes sign there, holds
// another letter, or nothing gives the scale or fixes x); none while x
// stands for nothing. The root of a square in x takes its sign from it.
std::optional<int> sign_in_drawing(const std::string& value);

}  // namespace facts

namespace facts {

// Of t1 and t2, the value of segment ab: with a stored sum 1·ab + 1·xy = v
// (the first in sort order, ab in its first slot before its second), t1
// when ab is drawn longer than xy, else t2; without such a sum, t1.
const std::string& pick_value_by_drawn_length(int a, int b, const std::string& t1, const std::string& t2,
                                              const std::string& v);

}  // namespace facts
