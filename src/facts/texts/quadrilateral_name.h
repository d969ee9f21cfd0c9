// The name of a quadrilateral for report texts: its four vertex names run
// together.
#pragma once

#include <string>

#include "facts/tables/quadrilaterals.h"

namespace facts {

// Start flag 0 reads from the fourth vertex (D A B C), any other from the
// first (A B C D).
std::string quadrilateral_name(const quadrilateral_layer_rec& quadrilateral, int start);

}  // namespace facts
