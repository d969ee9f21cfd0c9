// The entry through which an area whose figure is known only at run time is
// stated, and through which the prover's main loop runs the consequences of
// a stored area.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace rules {

// With `mode` 0: the area of figure `component` of `kind` (a triangle or a
// quadrilateral) is `value`, stored at budget 0; `mode` comes back as the
// record stored or found. With `mode` a stored area record: its pending
// consequences run, and then it meets every older area record (the figures
// they make up, cut off or halve). The result of the last call; above 1
// ends at once.
int add_area_of_figure(int kind, int component, const std::string& value, int& mode, const facts::reason_rec& reason);

// The main loop's expansion of area record `record`.
int expand_area_record(int record, const facts::reason_rec& reason, int budget);

}  // namespace rules
