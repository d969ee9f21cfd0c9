// Two angle relations that share an angle give a relation without it.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"

namespace rules {

// k1*A1 + k2*A2 + k3*A3 = value; the first place holds the shared angle.
struct angle_terms_rec {
  std::array<int, 3> angles{};
  std::array<std::string, 3> coefficients{"0", "0", "0"};
  std::string value;
};

// Relation 1 (record relation1, 0 for one not stored) times the second's
// coefficient of the shared angle, less relation 2 times the first's: the
// shared angle drops, an angle of both relations is merged, and when at
// most three angles remain the result is stored (store only) on the
// premises and under the rule given. When each relation holds one angle besides the shared
// one and those two make a third angle together, the relation of the
// shared angle and that third angle is stored as well. A deleted angle
// stores nothing. Gives a result byte.
int eliminate_common_angle(int relation1, int relation2, const angle_terms_rec& first, const angle_terms_rec& second,
                           const facts::reason_head_rec& premises);

}  // namespace rules
