#include "facts/tables/angle_records.h"

#include <cstdint>

#include "arith/add.h"
#include "arith/flags.h"
#include "facts/data/bisection.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"

namespace facts {

std::uint8_t angle_case_of(const figure::angle_layer_rec& angle) {
  if (angle.first_forward && angle.second_forward) return 0;
  if (angle.first_forward) return 1;
  if (angle.second_forward) return 3;
  return 2;
}

int find_or_add_angle(const figure::angle_layer_rec& descriptor, int sign, int group) {
  int q = 0;
  if (find_in_angles(descriptor, first_order, q, give_record)) return q * sign;
  // Not found: q is where the key belongs in order 0.
  const int after0 = q;

  figure::angle_layer_rec angle = descriptor;
  angle.angle_case = angle_case_of(angle);
  if (group == 0) group = first_group_of_lines(angle.first_line, angle.second_line);
  if (group == 0) group = add_new_angle_group(angle.first_line, angle.second_line);
  angle.group = group;
  auto& owner = angle_group_at(group);
  // A group of known size gives it to its new angle; the size is known
  // before the angle takes its place in the order by size.
  if (owner.value_relation > 0) {
    angle.value_relation = owner.value_relation;
    int approximate = 0;
    angle.value = angle.angle_case % 2 == 0
                      ? owner.group_value
                      : arith::subtract_value("180", owner.group_value, arith::simplified, approximate);
  }
  int after1 = 0;
  find_in_angles(angle, second_order, after1, give_position);

  const int number = figure::append_angle_record();
  angle.number = number;
  figure::angle_at(number) = angle;
  file_new_angle(number, after0, after1);

  owner.quadrant_angles[angle.angle_case] = number;
  if (owner.representative_quadrant == -1) owner.representative_quadrant = angle.angle_case;
  return number * sign;
}

}  // namespace facts
