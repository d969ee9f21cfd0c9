// Letters for points that the prover or a construction names.
#pragma once

#include <string>

namespace figure {

// The first letter "A" to "Z" that no point other than `point` bears; the
// empty text when all 26 are taken.
std::string next_free_point_letter(int point);

}  // namespace figure
