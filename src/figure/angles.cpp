#include "figure/angles.h"

#include <cstdlib>

#include <utility>

#include "arith/add.h"
#include "arith/flags.h"
#include "facts/data/bisection.h"
#include "facts/index/angle_groups.h"
#include "facts/index/angle_index.h"
#include "facts/tables1/angle_descriptor.h"
#include "figure/point_pair_lines.h"

namespace figure {

namespace {

// Which of the four angles between its two lines an angle is.
std::uint8_t case_of(const angle_layer_rec& angle) {
  if (angle.first_forward && angle.second_forward) return 0;
  if (angle.first_forward) return 1;
  if (angle.second_forward) return 3;
  return 2;
}

}  // namespace

int find_or_add_angle(const angle_layer_rec& descriptor, int sign, int group) {
  int q = 0;
  if (facts::find_in_angles(descriptor, facts::first_order, q, facts::give_record)) return q * sign;

  angle_layer_rec angle = descriptor;
  angle.angle_case = case_of(angle);
  if (group == 0) group = facts::first_group_of_lines(angle.first_line, angle.second_line);
  if (group == 0) {
    facts::angle_group_layer_rec templ;
    templ.group_lines = {angle.first_line, angle.second_line};
    facts::find_or_add_angle_group(templ, -1, group, 0);
  }
  angle.group = group;
  auto& owner = facts::angle_group_at(group);
  // A group of known size gives it to its new angle; the size is known
  // before the angle takes its place in the order by size.
  if (owner.value_relation > 0) {
    angle.value_relation = owner.value_relation;
    int approximate = 0;
    angle.value = angle.angle_case % 2 == 0
                      ? owner.group_value
                      : arith::subtract_value("180", owner.group_value, arith::simplified, approximate);
  }
  int after0 = 0, after1 = 0;
  facts::find_in_angles(angle, facts::first_order, after0, facts::give_position);
  facts::find_in_angles(angle, facts::second_order, after1, facts::give_position);

  const int number = append_angle_record();
  angle.number = number;
  angle.sort_slots = {};
  angle_at(number) = angle;
  for (int order : {0, 1})
    facts::insert_into_sort_column(number, order == 0 ? after0 : after1, number,
                                   [order](int position) -> int& { return angle_at(position).sort_slots[order]; });

  owner.quadrant_angles[angle.angle_case] = number;
  if (owner.representative_quadrant == -1) owner.representative_quadrant = angle.angle_case;
  return number * sign;
}

int angle_number(int a, int b, int c, std::string& text, int group) {
  angle_layer_rec descriptor;
  const int sign = facts::straight_angle_value(a, b, c, descriptor, text);
  if (sign == 0) return 0;
  return find_or_add_angle(descriptor, sign, group);
}

int positive_angle_number(int a, int b, int c) {
  std::string text;
  return std::abs(angle_number(a, b, c, text, 0));
}

int common_point_of_rays(int p, int line1, int side1, int q, int line2, int side2) {
  if (line1 == line2 || !valid_line(line1) || !valid_line(line2)) return 0;
  const auto& first = line_at(line1).points_on;
  const auto& second = line_at(line2).points_on;
  const int i = first.position_of(p), j = second.position_of(q);
  if (i == 0 || j == 0) return 0;
  const auto range = [](int position, int count, int side) {
    return side == 1 ? std::pair(position + 1, count) : std::pair(1, position - 1);
  };
  const auto [from1, to1] = range(i, first.count, side1);
  const auto [from2, to2] = range(j, second.count, side2);
  for (int m = from1; m <= to1; ++m)
    for (int n = from2; n <= to2; ++n)
      if (first.at(m) == second.at(n)) return first.at(m);
  return 0;
}

}  // namespace figure
