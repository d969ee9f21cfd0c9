// A ratio given between two parts of a figure, carried over to another pair
// of its parts. The code says how the two pairs are related (one the whole
// of which the other is a piece, the two pieces of one whole, ...); the add
// form serves parts that join, the subtract form parts that overlap.
#pragma once

#include <string>

namespace facts {

// y from the ratio x by the code's rule; code 2 sets both x and y to "1",
// codes 9 and above leave y as it was, an empty x gives an empty y.
void ratio_value_by_code_add(int code, std::string& x, std::string& y);
void ratio_value_by_code_sub(int code, std::string& x, std::string& y);

}  // namespace facts
