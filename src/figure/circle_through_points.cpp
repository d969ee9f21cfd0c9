#include "figure/circle_through_points.h"

#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/geometry.h"
#include "figure/new_circle.h"
#include "figure/points.h"

namespace figure {

int find_or_add_circle_through(int b, int d, int e, std::uint8_t drawn, std::uint8_t colour_kind) {
  if (const int found = figure::circle_holding_three_points(b, d, e)) return found;
  if (!figure::valid_point(b) || !figure::valid_point(d) || !figure::valid_point(e)) return 0;
  // From the exact places: three close points rounded to whole pixels can
  // move the centre by pixels, and the circle's exact form (see
  // figure::exact_circle_of) is taken through them only while the record's
  // radius agrees with it.
  figure::exact_place centre;
  double exact_radius = 0;
  if (!figure::circumcentre_xy(figure::exact_place_of(b), figure::exact_place_of(d), figure::exact_place_of(e), centre,
                               exact_radius))
    return 0;
  const int c = figure::create_figure_circle();
  auto& circle = figure::circle_at(c);
  circle.centre = 0;
  circle.cx = figure::round_even(centre.x);
  circle.cy = figure::round_even(centre.y);
  circle.radius = figure::round_even(exact_radius);
  circle.drawn = drawn;
  circle.colour_kind = colour_kind;
  for (int point : {b, d, e})
    if (!figure::add_point_to_circle(point, c)) {
      figure::delete_circle(c);
      return 0;
    }
  return c;
}

}  // namespace figure
