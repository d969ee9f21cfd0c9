/*
 * Reads and writes point places: each point layer holds a pixel place (x, y) and an exact place,
 * and the exact place is trusted only while it stays within half a pixel of the pixel place.
 * Writers convert both coordinates to pixels before touching the point, and the new-point
 * functions append a record and fill its place and freedom.
 */
#include "figure/points.h"

#include <cmath>
#include <cstdlib>

namespace figure {

place place_of(int point, int layer) {
  // Number 0 is accepted; only numbers outside 0 to max_points give the default place.
  if (point < 0 || point > max_points) return {};
  const auto& p = point_at(point, layer);
  return {p.x, p.y};
}

namespace {

// Halves round to the even pixel: a place half a pixel away still rounds
// to the point's pixel place.
bool rounds_to(double exact, int pixel) { return std::fabs(exact - pixel) <= 0.5; }

}  // namespace

exact_place exact_place_of(int point, int layer) {
  if (point < 0 || point > max_points) return {};
  const auto& p = point_at(point, layer);
  // Exact (10.4, 20.6) with pixel (10, 21) returns the exact place; had the pixel place moved to
  // (12, 21), the pixel place comes back instead.
  if (rounds_to(p.exact_x, p.x) && rounds_to(p.exact_y, p.y)) return {p.exact_x, p.exact_y};
  return {double(p.x), double(p.y)};
}

bool drawn_together(int p, int q) {
  const exact_place a = exact_place_of(p), b = exact_place_of(q);
  // Inclusive bound: (0, 0) and (1, 1) are 1.41 apart and count as together, (0, 0) and (2, 0) do
  // not.
  return std::hypot(a.x - b.x, a.y - b.y) <= 1.5;
}

bool put_exact_place(point_layer_rec& point, exact_place at) {
  int x = 0, y = 0;
  // Both conversions run before any write, so a failing second coordinate still leaves the point
  // untouched.
  if (!round_to_pixel16(at.x, x) || !round_to_pixel16(at.y, y)) return false;
  point.x = x;
  point.y = y;
  point.exact_x = at.x;
  point.exact_y = at.y;
  return true;
}

bool put_exact_place(int point, exact_place at) {
  if (!valid_point(point)) return false;
  return put_exact_place(point_at(point), at);
}

void keep_exact_place(int point, exact_place at) {
  if (!valid_point(point)) return;
  auto& p = point_at(point);
  if (!rounds_to(at.x, p.x) || !rounds_to(at.y, p.y)) {
    put_exact_place(p, at);
    return;
  }
  // Within half a pixel the pixel place is left as it is and only the exact place is replaced.
  p.exact_x = at.x;
  p.exact_y = at.y;
}

std::string point_name(int point) { return valid_point(point) ? point_at(point).name : std::string(); }

bool at_far_marker(int point) {
  const place p = place_of(std::abs(point));
  return p.x == no_solution && p.y == no_solution;
}

bool is_helper_point(int point) { return point > table_counts.points_count; }

int new_point_at(place at, std::uint8_t freedom) {
  const int p = append_point();
  // A full table gives 0 before any field is written.
  if (p == 0) return 0;
  auto& layer = point_at(p);
  layer.x = at.x;
  layer.y = at.y;
  layer.drawn = 1;
  layer.changed = 0;
  layer.freedom = freedom;
  return p;
}

int new_point_at_exact(exact_place at, std::uint8_t freedom) {
  int x = 0, y = 0;
  if (!round_to_pixel16(at.x, x) || !round_to_pixel16(at.y, y)) return 0;
  const int p = new_point_at(place{x, y}, freedom);
  if (p != 0) put_exact_place(p, at);
  return p;
}

}  // namespace figure
