// A new angle of the figure is filed in its group and in the sorted orders
// of the angles, which belong to the facts; the facts sit above the figure
// and fill this table when the program starts.
#pragma once

#include "figure/data/tables.h"

namespace figure {

struct angle_steps_rec {
  // facts::find_or_add_angle: the record of a descriptor, found or added,
  // times the sign.
  int (*find_or_add_angle)(const angle_layer_rec& descriptor, int sign, int group) = nullptr;
};

inline constinit angle_steps_rec angle_steps{};

}  // namespace figure
