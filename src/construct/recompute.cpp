#include "construct/recompute.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "figure/points.h"
#include "statement/sentences.h"

namespace construct {

namespace recompute_detail {

figure::place at(int point) { return figure::place_of(point); }

figure::exact_place exact_at(int point) { return figure::exact_place_of(point); }

bool any_marked(const slots_t& s, std::initializer_list<int> slot_numbers) {
  for (int k : slot_numbers)
    if (point_marked(s[k])) return true;
  return false;
}

bool put(int point, double x, double y) {
  if (!point_in_figure(point)) return false;
  return figure::put_exact_place(point, {x, y});
}

bool put(int point, figure::exact_place p) { return put(point, p.x, p.y); }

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

void recompute_exact_places() {
  const auto& counts = figure::table_counts;
  // The pass is a move of every point at once; what it writes besides the
  // exact places is put back after it.
  const move_state_rec move_before = move_state;
  std::vector<figure::point_layer_rec> points(counts.points_count + 1);
  std::vector<figure::circle_layer_rec> circles(counts.circles_count + 1);
  const auto sentences = statement::statement_data.sentences;
  for (int p = 1; p <= counts.points_count; ++p) {
    points[p] = figure::point_at(p);
    mark_point(p);
  }
  for (int c = 1; c <= counts.circles_count; ++c) {
    circles[c] = figure::circle_at(c);
    figure::circle_at(c).colour_kind = change_mark;
  }
  move_state = {};
  // Free points have no construction to follow; their rows would take up
  // ties the user has not made yet.
  for (int row = 0; row < counts.problem_rows_count; ++row)
    if (statement::statement_data.sentences[row].kind != 0) update_construction_step(row);

  for (int p = 1; p <= counts.points_count; ++p) {
    const figure::exact_place found = figure::exact_place_of(p);
    figure::point_at(p) = points[p];
    figure::point_at(p).exact_x = found.x;
    figure::point_at(p).exact_y = found.y;
  }
  for (int c = 1; c <= counts.circles_count; ++c) figure::circle_at(c) = circles[c];
  statement::statement_data.sentences = sentences;
  move_state = move_before;
}

}  // namespace construct
