/*
 * Reads the figure's angle records to flag an equality of right angles and to spot two halves of
 * one angle.
 */
#include "facts/judgements/equal_angle_flags.h"

#include "figure/data/tables.h"

namespace facts {

bool angles_share_vertex_and_line(int a, int b) {
  if (a <= 0 || b <= 0) return false;
  const figure::angle_layer_rec x = figure::angle_at(a);
  const figure::angle_layer_rec y = figure::angle_at(b);
  return x.vertex == y.vertex && (x.first_line == y.second_line || x.second_line == y.first_line);
}

int equal_angle_flag(int angle) {
  // A non-positive number is never read and gets the plain flag.
  return angle > 0 && figure::angle_at(angle).value == "90" ? angles_known_equal_right : angles_known_equal;
}

}  // namespace facts
