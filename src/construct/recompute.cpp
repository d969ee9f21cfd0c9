#include "construct/recompute.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "figure/points.h"
#include "statement/sentences.h"

namespace construct {

namespace recompute_detail {

figure::place at(int point) { return figure::place_of(point); }

bool any_marked(const slots_t& s, std::initializer_list<int> slot_numbers) {
  for (int k : slot_numbers)
    if (point_marked(s[k])) return true;
  return false;
}

bool put(int point, double x, double y) {
  if (!point_in_figure(point)) return false;
  int ix = 0, iy = 0;
  if (!figure::round_to_pixel16(x, ix) || !figure::round_to_pixel16(y, iy)) return false;
  figure::point_at(point).x = ix;
  figure::point_at(point).y = iy;
  return true;
}

void mark_and_follow(int point) {
  // A slot naming no point: point 0 would carry every circle of the figure.
  if (!point_in_figure(point)) return;
  mark_point(point);
  move_circles_with_points(point, move_state.drag_delta);
}

bool thousandths(float k, bool nearest, int& slot) {
  const float product = 1000.0f * k;
  const double v = nearest ? std::nearbyint(product) : std::floor(product);
  if (!std::isfinite(v) || v < std::numeric_limits<std::int16_t>::min() ||
      v > std::numeric_limits<std::int16_t>::max())
    return false;
  slot = int(v);
  return true;
}

}  // namespace recompute_detail

void update_construction_step(int row) {
  using namespace recompute_detail;
  auto& sentence = statement::statement_data.sentences[row];
  switch (sentence.kind) {
    case 0:
      free_point_tie(sentence);
      return;
    case 4:
      point_on_perpendicular_bisector(sentence);
      return;
    case 1: case 2: case 3: case 5: case 6: case 7: case 15: case 29:
      recompute_ratio_point(sentence);
      return;
    case 9: case 10: case 11: case 13: case 14: case 16:
    case -54: case -53: case -52: case -51: case -43: case -42: case -31: case -30: case -23: case -22:
      recompute_meeting_point(sentence);
      return;
    case -18: case -17: case -16: case -15: case -14: case -13: case -12: case -11: case -10: case -9: case -8:
    case -6: case -1: case -50:
      recompute_shape_point(sentence);
      return;
    case -33: case -32: case -3: case -2: case 12:
      recompute_tangent_point(sentence);
      return;
    case 18: case 19: case 20: case 21: case 23:
      recompute_triangle_centre(sentence);
      return;
    default:
      return;
  }
}

}  // namespace construct
