#include "figure/hit_test.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "figure/tables.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace figure {

namespace {

place place_of(int point) {
  if (point < 0 || point > max_points) return {};
  return {point_at(point).x, point_at(point).y};
}

}  // namespace

int point_under_mouse(int x, int y) {
  for (int p = 1; p <= tables.counts.points_count; ++p) {
    const auto& point = point_at(p);
    if (std::abs(x - point.x) >= 9 || std::abs(y - point.y) >= 9) continue;
    platform::set_caption("Draw_form.Label2",
                          point.description.empty() ? resources::string_text(1088) : point.description);
    return p;
  }
  return 0;
}

bool foot_on_segment(place a, place b, int x, int y, int& fx, int& fy, float& t, int tolerance) {
  fx = x;
  fy = y;
  const int dx = b.x - a.x, dy = b.y - a.y;
  if (std::abs(dx) >= 10001 || std::abs(dy) >= 10001 || a == b) return false;
  const float n = float(std::int64_t(dx) * dx + std::int64_t(dy) * dy);
  t = (float(dx) * float(x - a.x) + float(dy) * float(y - a.y)) / n;
  fx = round_even(a.x + dx * t);
  fy = round_even(a.y + dy * t);
  return std::abs(fx - x) < tolerance && std::abs(fy - y) < tolerance;
}

int line_under_mouse(int from, int x, int y, int& fx, int& fy) {
  for (int l = std::max(from, 1); l <= tables.counts.lines_count; ++l) {
    const auto& line = line_at(l);
    if (line.line_kind == line_kind_prover || line.line_kind == line_kind_off) continue;
    float t = 0;
    if (foot_on_segment(place_of(line.end1), place_of(line.end2), x, y, fx, fy, t, 5)) return l;
  }
  fx = x;
  fy = y;
  return 0;
}

int circle_under_mouse(int from, int x, int y, int& gx, int& gy) {
  for (int c = std::max(from, 1); c <= tables.counts.circles_count; ++c) {
    const auto& circle = circle_at(c);
    const float dx = float(x - circle.cx), dy = float(y - circle.cy);
    const float d = std::sqrt(dx * dx + dy * dy);
    // A click on the very centre has no nearest place on the outline; such
    // a circle is passed over and the others are still looked at.
    if (d == 0.0f) continue;
    if (std::fabs(d - float(circle.radius)) < 4.0f) {
      gx = round_even(circle.cx + circle.radius * dx / d);
      gy = round_even(circle.cy + circle.radius * dy / d);
      return c;
    }
  }
  return 0;
}

bool point_on_circle_near_mouse(int centre_x, int centre_y, int radius, int x, int y, int& gx,
                                int& gy) {
  const double dx = x - centre_x, dy = y - centre_y;
  const int d = round_even(std::sqrt(dx * dx + dy * dy));
  if (std::abs(d - radius) > 4 || d == 0) return false;
  gx = round_even(centre_x + radius * dx / d);
  gy = round_even(centre_y + radius * dy / d);
  return true;
}

bool normal_offset_point(place p, place a, place b, int x, int y, place& q, float& s) {
  const int dx = b.x - a.x, dy = b.y - a.y;
  const std::int64_t n = std::int64_t(dx) * dx + std::int64_t(dy) * dy;
  if (n == 0) return false;
  s = (float(dy) * float(x - a.x) - float(dx) * float(y - a.y)) / float(n);
  q = {round_even(p.x + dy * s), round_even(p.y - dx * s)};
  return std::abs(q.x - x) > 5 && std::abs(q.y - y) > 5;
}

bool ratio_on_segment(place p1, place p2, place p3, int& thousandths) {
  const bool near_x = std::abs(p1.x - p3.x) < 6;
  if (near_x && std::abs(p1.y - p3.y) < 6) {
    thousandths = 500;
    return false;
  }
  const float c1 = float(near_x ? p1.y : p1.x);
  const float c2 = float(near_x ? p2.y : p2.x);
  const float c3 = float(near_x ? p3.y : p3.x);
  thousandths = round_even(1000.0f * ((c1 - c2) / (c1 - c3)));
  return true;
}

}  // namespace figure
