// The value a term has in the drawing, for choosing between the roots of
// a quadratic in it.
#pragma once

#include <string>
#include <vector>

namespace facts {

// Of `roots`, the one the drawing gives term `term`: the only one, or of
// several the only one near the term's drawn value (lengths measured
// against a stored length of a plain number, areas against its square,
// ratios of lengths as they are). None when the drawing cannot tell them
// apart or gives the term no value.
const std::string* root_fitting_drawing(int term, const std::vector<std::string>& roots);

}  // namespace facts
