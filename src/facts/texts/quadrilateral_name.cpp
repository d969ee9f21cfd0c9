/*
 * Joins a quadrilateral's vertex names, starting at index 3 or 0 and wrapping with % 4.
 */
#include "facts/texts/quadrilateral_name.h"

#include "figure/data/tables.h"

namespace facts {

std::string quadrilateral_name(const quadrilateral_layer_rec& quadrilateral, int start) {
  const int first = start == 0 ? 3 : 0;
  std::string name;
  for (int k = 0; k < 4; ++k) {
    const int point = quadrilateral.vertices[(first + k) % 4];
    // Invalid points are skipped, so the name can have fewer than four letters.
    if (figure::valid_point(point)) name += figure::point_at(point).name;
  }
  return name;
}

}  // namespace facts
