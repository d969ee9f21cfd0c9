// The step a point put on a circle takes from the rules: the inscribed
// angles three points of the circle make. The store of points on circles
// sits below the rules and never names them; the rules fill the table when
// the program starts.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

struct point_on_circle_rule_steps {
  // Points a, b and c of circle `circle`, or with circle 0 at equal distance
  // from point `centre`: the facts of their place on the circle. A result
  // byte; above 1 the run stops.
  int (*points_on_circle_consequences)(int a, int b, int c, int centre, int circle,
                                       const reason_rec& reason) = nullptr;
};

inline constinit point_on_circle_rule_steps point_on_circle_rules{};

}  // namespace facts
