// A triangle's perimeter as a fact (kind 118): the triangle and its value.
// The sentence of a record its store keeps.
#pragma once

#include <string>

#include "facts/data/area_tables.h"

namespace facts {

// "△ABC的周长=12"; for a proof row "△ABC的周长=!12~", so that the row
// painter typesets the value.
std::string triangle_perimeter_text(const triangle_perimeter_layer_rec& perimeter, bool for_row);

}  // namespace facts
