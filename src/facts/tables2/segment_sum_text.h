// The text of a stored segment sum c1·AB + c2·CD = v: "2AB+3CD=5",
// "AB-CD=1", "AB=CD", "AB=2CD".
#pragma once

#include <string>

#include "facts/tables1/segment_fact_tables.h"

namespace facts {

std::string segment_sum_text(const segment_sum_layer_rec& sum);
std::string segment_sum_text(int record);

}  // namespace facts
