// The texts of stored segment facts, as the status bar announces them and
// the information base lists them: "AB=5", "M是AB的中点", "AB=CD",
// "AB/CD=2", "AB/CD=EF/GH" (or "AB*GH=CD*EF" when the proportion is to be
// shown as products).
#pragma once

#include <string>

#include "facts/data/segment_fact_tables.h"

namespace facts {

std::string length_text(int record);
// The length with its second value: the unknown of the first one solved.
std::string second_length_text(int record);
std::string midpoint_text(int record);
std::string equal_segments_text(int record);
std::string ratio_text(int record);
std::string proportion_text(int record);
// The same for segments held outside the stores (a goal's operands); the
// proportion takes its form from `head`.
std::string equal_segments_text(const equal_segments_layer_rec& segments);
std::string proportion_text(const proportion_layer_rec& proportion, const reason_head_rec& head);

}  // namespace facts
