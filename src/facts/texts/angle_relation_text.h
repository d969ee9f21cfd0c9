// The texts of angle relations for the status bar, the proof and the
// information base: ∠ABC=30°, ∠ABC=∠DEF, ∠ABC+∠DEF=180°, ∠ABC/∠DEF=2.
#pragma once

#include <string>

#include "facts/data/angle_relation_tables.h"

namespace facts {

// "∠" and the three points that name the angle: the end of each line on
// the side of its ray (the ray's own point when that end is the vertex).
std::string angle_name(int angle);

// v and "°", unless v holds a letter, a root or pi.
std::string angle_value_text(const std::string& v);

// The relation of record `record` of the angle relations.
std::string angle_relation_text(int record);
// The same for a relation held outside the store (a goal's operands).
std::string angle_relation_text(const angle_relation_layer_rec& relation);

}  // namespace facts
