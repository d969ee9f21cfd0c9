// The store of the trigonometric values of an angle whose size is not
// known (kind 129): the values given, and the others derived from the first
// of them; a new record's consequences are the right angle of a sine 1.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace rules {

const facts::store_rec& trig_values_store();

// Values of angle `angle`; an empty text is unknown.
struct trig_values_operands {
  int angle = 0;
  std::string sine, cosine, tangent, cotangent;
};

// Stores the values for the angle with `reason`. Nothing (0) for an angle
// with a size or no value given; an angle with a record gives that record
// and 0, the new values dropped; a new record 1 (or the report's result
// above 1). A sine of an angle drawn wider than a right angle gives no
// other value.
facts::store_result add_trig_values(const trig_values_operands& values, const facts::reason_rec& reason, int budget);

// One value of the angle by its quantity code (-1 sine, -2 cosine, -3
// tangent, -4 cotangent) through `add_trig_values`; any other code
// stores nothing. The store's result byte.
int add_one_trig_value(int angle, int code, const std::string& value, const facts::reason_rec& reason, int budget);

}  // namespace rules
