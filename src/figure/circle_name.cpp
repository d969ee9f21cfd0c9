/*
 * Builds the name of a circle from its centre point, or, when it has none, from the first points
 * on its list.
 */
#include "figure/circle_name.h"

#include "figure/points.h"

namespace figure {

std::string circle_name(const figure::circle_layer_rec& circle) {
  const auto& on = circle.points_on;
  // A centre number of 0 or below counts as no centre point.
  if (circle.centre > 0) {
    std::string name = "⊙" + point_name(circle.centre);
    if (on.count >= 1) name += "(" + point_name(on.at(1)) + ")";
    return name;
  }
  if (on.count == 2) return "以" + point_name(on.at(1)) + point_name(on.at(2)) + "为直径的圆";
  std::string name = "过";
  // With no listed points the loop adds nothing and the name is just "过的圆".
  for (int position = 1; position <= 3 && position <= on.count; ++position)
    name += point_name(on.at(position));
  return name + "的圆";
}

}  // namespace figure
