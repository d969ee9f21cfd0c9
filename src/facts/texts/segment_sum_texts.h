// The texts of two- and three-segment relations, as the status bar
// announces them and the information base lists them: "2AB+3CD=5",
// "AB-CD=1", "AB=2CD", "AB+EF+FG=5", "2EF=AB+FG".
#pragma once

#include <string>

namespace facts {

std::string segment_sum_text(int record);
// Empty for a relation of value 0 whose terms all have positive signs.
std::string segment_relation_text(int record);

}  // namespace facts
