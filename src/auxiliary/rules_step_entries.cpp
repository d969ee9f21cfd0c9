// The constructions the rules take from the auxiliary search, filled in
// when the program starts.
#include "auxiliary/intersections.h"
#include "auxiliary/point_with_angle.h"
#include "rules/auxiliary_construction_steps.h"

namespace auxiliary {

namespace {

bool fill_construction_steps() {
  rules::auxiliary_constructions = {aux_point_on_line_with_angle, point_with_angle_crowded,
                                    [](int a, int b, bool keep) { return aux_intersect_two_lines(a, b, keep); }};
  return true;
}

const bool filled = fill_construction_steps();

}  // namespace

}  // namespace auxiliary
