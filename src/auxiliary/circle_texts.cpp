/*
 * Builds the Chinese phrases that name a circle in construction sentences. A circle with a centre
 * is named by its centre and first point, any other by its first three points. An invalid circle,
 * a missing centre or a short point list gives empty names, so a phrase still builds with that
 * part blank.
 */
#include "auxiliary/circle_texts.h"

#include "figure/data/tables.h"
#include "figure/points.h"

namespace auxiliary {

std::string circle_point_name(int circle, int i) {
  if (!figure::valid_circle(circle)) return {};
  const auto& on = figure::circle_at(circle).points_on;
  return i >= 1 && i <= on.count ? figure::point_name(on.at(i)) : std::string();
}

std::string circle_centre_name(int circle) {
  if (!figure::valid_circle(circle)) return {};
  const int centre = figure::circle_at(circle).centre;
  return centre > 0 ? figure::point_name(centre) : std::string();
}

std::string circle_by_three_points(int circle) {
  return circle_point_name(circle, 1) + circle_point_name(circle, 2) + circle_point_name(circle, 3);
}

std::string circle_with_first_point(int circle) {
  return "⊙" + circle_centre_name(circle) + "(" + circle_point_name(circle, 1) + ")";
}

std::string line_meets_circle_text(const std::string& line, int circle, int point) {
  // For example, centre O with first point A gives 与⊙O(A).
  const std::string circle_part = figure::circle_at(circle).centre > 0
                                      ? "与" + circle_with_first_point(circle)
                                      : "与过" + circle_by_three_points(circle) + "的圆";
  return "设直线" + line + circle_part + "交于" + figure::point_name(point);
}

}  // namespace auxiliary
