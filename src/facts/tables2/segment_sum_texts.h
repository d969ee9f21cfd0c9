// The texts of two-segment relations, as the status bar
// announces them and the information base lists them: "2AB+3CD=5",
// "AB-CD=1", "AB=2CD".
#pragma once

#include <string>

namespace facts {

std::string segment_sum_text(int record);

}  // namespace facts
