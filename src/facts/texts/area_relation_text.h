// The sentence of a relation between two areas.
#pragma once

#include <string>

#include "facts/data/area_tables.h"

namespace facts {

// "△ABC" for a triangle, "四边形ABCD" for a quadrilateral.
std::string area_component_text(const area_component_rec& component);

// "△ABC的面积=6", the value between "!" and "~" when `marked`.
std::string area_text(int record, bool marked);

// "S1=S2" for the ratio 1, else "S1/S2=" and the ratio shown, the ratio
// between "!" and "~" when `marked`.
std::string area_relation_text(int record, bool marked);

}  // namespace facts
