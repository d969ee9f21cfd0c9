// The triangle theorems the dispatch of a newly known element of a
// triangle runs. The dispatch sits below the rules and never names them;
// the rules fill the table when the program starts.
#pragma once

#include "facts/data/triangle_tables.h"

namespace facts {

struct triangle_rule_steps {
  // A driver of one element at vertex position i, on the caller's working
  // copy `t` of triangle `tri`'s live layer. A result byte.
  using driver = int (*)(int tri, triangle_layer_rec& t, int i, int budget);
  driver midline_median = nullptr;
  driver area_orthocentre = nullptr;
  driver angle_bisector = nullptr;
  driver isosceles_special = nullptr;
  driver lengths = nullptr;
  driver side_ratio = nullptr;
  // The law of cosines at vertex k; `approximate` follows the arithmetic.
  int (*cosine_law)(int tri, const triangle_layer_rec& t, int k, int budget, int& approximate) = nullptr;
  // The right angle at position b (c another position) of triangle
  // `triangle`, its copy `t`; `mode` 0 runs the median to the hypotenuse
  // first. A result byte.
  int (*right_triangle_consequences)(int triangle, triangle_layer_rec t, int b, int c, int mode, int budget) = nullptr;
};

inline constinit triangle_rule_steps triangle_rules{};

}  // namespace facts
