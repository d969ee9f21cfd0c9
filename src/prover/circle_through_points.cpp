#include "prover/circle_through_points.h"

#include "figure/circles.h"
#include "figure/deletion.h"
#include "figure/geometry.h"
#include "figure/new_circle.h"
#include "figure/points.h"
#include "figure/tables.h"

namespace prover {

int find_or_add_circle_through(int b, int d, int e, std::uint8_t drawn, std::uint8_t colour_kind) {
  if (const int found = figure::circle_holding_three_points(b, d, e)) return found;
  int cx = 0, cy = 0, radius = 0;
  if (!figure::valid_point(b) || !figure::valid_point(d) || !figure::valid_point(e)) return 0;
  if (!figure::circumcentre_xy(figure::place_of(b), figure::place_of(d), figure::place_of(e), cx, cy, radius))
    return 0;
  const int c = figure::create_figure_circle();
  auto& circle = figure::circle_at(c);
  circle.centre = 0;
  circle.cx = cx;
  circle.cy = cy;
  circle.radius = radius;
  circle.drawn = drawn;
  circle.colour_kind = colour_kind;
  for (int point : {b, d, e})
    if (!figure::add_point_to_circle(point, c)) {
      figure::delete_circle(c);
      return 0;
    }
  return c;
}

}  // namespace prover
