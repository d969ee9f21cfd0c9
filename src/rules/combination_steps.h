// The steps the rules take from the combiner, which sits above them: the
// terms that hold a trigonometric function of an angle take the angle's
// size or trigonometric values just found, and the goal equations over a
// trapezoid's midline take a midpoint just found. The combiner fills this
// table when the program starts.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

struct combination_steps_rec {
  // The angle's size was just found. A result byte.
  int (*combine_angle_with_terms)(int angle) = nullptr;
  // A trigonometric-values record was stored or completed. A result byte.
  int (*combine_trig_values_with_terms)(int record, int budget) = nullptr;
  // With a, b, c the midpoint fact (a, b, c) just handled and `equation` 0:
  // every goal equation of a fitting shape with that midpoint. A result
  // byte.
  int (*order_and_combine_points)(int a, int b, int c, int& equation, const facts::reason_rec& reason) = nullptr;
};

inline constinit combination_steps_rec combination_steps;

}  // namespace rules
