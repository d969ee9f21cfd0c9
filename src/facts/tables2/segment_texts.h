// The texts of stored segment facts, as the status bar announces them and
// the information base lists them: "AB=5", "M是AB的中点", "AB=CD",
// "AB/CD=2", "AB/CD=EF/GH" (or "AB*GH=CD*EF" when the proportion is to be
// shown as products).
#pragma once

#include <string>

namespace facts {

std::string length_text(int record);
std::string midpoint_text(int record);
std::string equal_segments_text(int record);
std::string ratio_text(int record);
std::string proportion_text(int record);

}  // namespace facts
