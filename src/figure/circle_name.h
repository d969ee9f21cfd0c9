// The name under which a circle appears in sentences and fact texts.
#pragma once

#include <string>

#include "figure/data/tables.h"

namespace figure {

// "⊙O(A)" for a named centre with a point on the circle, "⊙O" with none;
// without a named centre "以AB为直径的圆" for exactly two points, else
// "过ABC的圆" with its first three points.
std::string circle_name(const figure::circle_layer_rec& circle);

}  // namespace figure
