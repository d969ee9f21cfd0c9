// The value a term has in the drawing, for choosing between the roots of
// a quadratic in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace facts {

// The value of term `term` as drawn: lengths measured against a stored
// length of a plain number (the drawing's scale), areas against its
// square, ratios of lengths as they are. None for a term of other
// quantities, or of lengths while no length gives the scale.
std::optional<double> drawn_term_value(int term);

// Of `roots`, the one the drawing gives term `term`: the only one, or of
// several the only one near the drawn value. None when the drawing cannot
// tell them apart.
const std::string* root_fitting_drawing(int term, const std::vector<std::string>& roots);

}  // namespace facts
