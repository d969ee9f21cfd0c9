// The name of a stored regular polygon: its vertices' letters in order.
#pragma once

#include <string>

namespace facts {

// "ABCD" for regular polygon `record`; "" for no such record.
std::string polygon_vertex_names(int record);

}  // namespace facts
