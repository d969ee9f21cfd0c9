// The ratio of a similar-triangle pair, found from a known ratio of two
// corresponding sides.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace facts {

// -1 when a ratio of a side of pair `pair`'s first triangle to the
// corresponding side of its second is known: `ratio` takes it and the
// premises of the shallowest such ratio are merged into `reason`. 0 when
// none is known.
int similarity_ratio_of_pair(int pair, std::string& ratio, reason_head_rec& reason);

}  // namespace facts
