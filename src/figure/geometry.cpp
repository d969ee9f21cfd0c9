#include "figure/geometry.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <cstdlib>
#include <limits>

namespace figure {

int round_even(double v) {
  if (!std::isfinite(v)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  if (v <= lo) return std::numeric_limits<int>::min();
  if (v >= hi) return std::numeric_limits<int>::max();
  // Computed by hand so that the result does not hang on the floating-point
  // rounding mode someone else may have set.
  const double f = std::floor(v);
  const double diff = v - f;
  if (diff < 0.5) return static_cast<int>(f);
  if (diff > 0.5) return static_cast<int>(f + 1);
  return std::fmod(f, 2.0) == 0 ? static_cast<int>(f) : static_cast<int>(f + 1);
}

bool round_to_pixel16(double v, int& out) {
  if (!std::isfinite(v)) return false;
  if (v < -32768.5 || v > 32767.5) return false;
  const int r = round_even(v);
  if (r < -32768 || r > 32767) return false;
  out = r;
  return true;
}

static int sign_of(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

int segment_direction_sign(place p1, place p2) {
  const float dx = static_cast<float>(p2.x - p1.x);
  const float dy = static_cast<float>(p2.y - p1.y);
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length < 4.0f) return 0;
  if (std::fabs(dx) / length > 0.7f) return sign_of(dx);
  return sign_of(static_cast<double>(p1.y) - p2.y);
}

bool intersect_two_lines(place p1, place p2, place p3, place p4, int& x, int& y) {
  const std::int64_t b = std::int64_t(p2.x - p1.x) * (p4.y - p3.y);
  const std::int64_t c = std::int64_t(p2.y - p1.y) * (p4.x - p3.x);
  if (b == c) return false;
  const std::int64_t a =
      std::int64_t(p3.x - p1.x) * (p4.y - p3.y) - std::int64_t(p3.y - p1.y) * (p4.x - p3.x);
  const double k = static_cast<double>(a) / static_cast<double>(b - c);
  x = round_even(p1.x + k * (p2.x - p1.x));
  y = round_even(p1.y + k * (p2.y - p1.y));
  return true;
}

bool intersect_parallel_or_perpendicular_lines(place p, bool parallel1, place a, place b, place q,
                                               bool parallel2, place c, place d, place& out) {
  for (int v : {p.x, p.y, a.x, a.y, b.x, b.y, q.x, q.y, c.x, c.y, d.x, d.y})
    if (v == 0) return false;
  if (a == b) return false;
  const float ux = parallel1 ? float(b.x - a.x) : float(b.y - a.y);
  const float uy = parallel1 ? float(b.y - a.y) : float(a.x - b.x);
  const float vx = parallel2 ? float(c.x - d.x) : float(c.y - d.y);
  const float vy = parallel2 ? float(c.y - d.y) : float(d.x - c.x);
  float t;
  const float det = ux * vy - uy * vx;
  if (det == 0.0f) {
    t = 20000.0f / float(std::abs(b.x - a.x) + std::abs(b.y - a.y));
  } else {
    t = (float(q.x - p.x) * vy - float(q.y - p.y) * vx) / det;
  }
  out = {round_even(p.x + ux * t), round_even(p.y + uy * t)};
  return true;
}

// Touch point of the circle (o, d) with the circle (c, rho); false on a zero
// divisor (two equal circles inside one another).
static bool touch_point(int cx, int cy, int rho, place o, int d, place& t) {
  const int g = round_even(std::hypot(double(cx - o.x), double(cy - o.y)));
  double k1, k2, div;  // t = (c k1 + o k2) / div
  if (rho < g && d < g) {
    k1 = d, k2 = rho, div = rho + d;
  } else if (rho < d) {
    k1 = d, k2 = -rho, div = d - rho;
  } else {
    k1 = -d, k2 = rho, div = rho - d;
  }
  if (div == 0) return false;
  t = {round_even((cx * k1 + o.x * k2) / div), round_even((cy * k1 + o.y * k2) / div)};
  return true;
}

void tangent_circle_centres(int cx, int cy, int rho, place q, place r, tangent_circles& out,
                            int which) {
  place u = q, v = r;
  if (segment_direction_sign(q, r) == -1) std::swap(u, v);
  if (std::abs(v.x) > 29999 || std::abs(v.y) > 29999) {
    out.o1 = out.o2 = q;
    const int e = round_even(std::hypot(double(cx - u.x), double(cy - u.y)));
    if (rho < e) {
      out.d1 = e - rho;
      out.d2 = e + rho;
    } else {
      out.d1 = rho - e;
      out.d2 = rho + e;
    }
  } else {
    const place m{round_even((u.x + v.x) / 2.0), round_even((u.y + v.y) / 2.0)};
    const float f = float(u.x - v.x) * float(u.x - v.x) + float(u.y - v.y) * float(u.y - v.y);
    const float o = float(cx - v.x) * float(cx - v.x) + float(cy - v.y) * float(cy - v.y);
    const float t = float(u.x - v.x) * float(v.x - cx) + float(u.y - v.y) * float(v.y - cy);
    const float big_f = float(u.y - v.y) * float(v.x - cx) - float(u.x - v.x) * float(v.y - cy);
    const float rho2 = float(rho) * float(rho);
    const float k = o + t - rho2;
    const float qa = 4.0f * (big_f * big_f - rho2 * f);
    const float qb = 4.0f * big_f * k;
    const float qc = k * k - rho2 * f;
    const float disc = qb * qb - 4.0f * qa * qc;
    if (!(disc > 0.0f) || qa == 0.0f) return;
    const float root = std::sqrt(disc);
    const float z1 = (-qb + root) / (2.0f * qa);
    const float z2 = (-qb - root) / (2.0f * qa);
    out.o1 = {m.x + round_even(z1 * float(u.y - v.y)), m.y - round_even(z1 * float(u.x - v.x))};
    out.o2 = {m.x + round_even(z2 * float(u.y - v.y)), m.y - round_even(z2 * float(u.x - v.x))};
    out.d1 = round_even(std::hypot(double(u.x - out.o1.x), double(u.y - out.o1.y)));
    out.d2 = round_even(std::hypot(double(u.x - out.o2.x), double(u.y - out.o2.y)));
  }
  if (which == 1) touch_point(cx, cy, rho, out.o1, out.d1, out.t1);
  if (which == 2) touch_point(cx, cy, rho, out.o2, out.d2, out.t2);
}

std::int64_t twice_signed_area(int x1, int y1, int x2, int y2, int x3, int y3) {
  return std::int64_t(x1) * y2 + std::int64_t(x2) * y3 + std::int64_t(y1) * x3 -
         std::int64_t(y1) * x2 - std::int64_t(y2) * x3 - std::int64_t(x1) * y3;
}

int signed_triangle_area(place p1, place p2, place p3) {
  const std::int64_t twice = std::int64_t(p2.y) * (p1.x - p3.x) - std::int64_t(p1.y) * (p2.x - p3.x) -
                             std::int64_t(p3.y) * (p1.x - p2.x);
  return round_even(static_cast<double>(twice) / 2.0);
}

float squared_distance(place p1, place p2) {
  const float dx = float(p1.x - p2.x), dy = float(p1.y - p2.y);
  return dx * dx + dy * dy;
}

float distance_and_square(place p1, place p2, std::int64_t& square) {
  const std::int64_t dx = p1.x - p2.x, dy = p1.y - p2.y;
  square = dx * dx + dy * dy;
  return std::sqrt(static_cast<float>(square));
}

bool signed_distance_point_line(place p, place a, place b, int& distance) {
  const std::int64_t dx = a.x - b.x, dy = a.y - b.y;
  const std::int64_t n = dx * dx + dy * dy;
  if (n == 0) return false;
  const double cross = double(dx) * (p.y - a.y) - double(dy) * (p.x - a.x);
  distance = round_even(cross / std::sqrt(double(n)));
  return true;
}

bool foot_of_perpendicular_xy(place p, place a, place b, place& f) {
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
  const std::int64_t n = dx * dx + dy * dy;
  if (n == 0) return false;
  const double s = double(dx) * (a.y - p.y) - double(dy) * (a.x - p.x);
  f = {round_even(p.x - s * dy / double(n)), round_even(p.y + s * dx / double(n))};
  return true;
}

place midpoint_position(place p, place q) {
  return {round_even((p.x + q.x) / 2.0), round_even((p.y + q.y) / 2.0)};
}

bool weighted_point_position(place p, place q, int w_q, int w_p, place& r) {
  const int sum = w_q + w_p;
  if (sum == 0) return false;
  r = {round_even(double(w_p * p.x + w_q * q.x) / sum), round_even(double(w_p * p.y + w_q * q.y) / sum)};
  return true;
}

bool circumcentre_xy(place p1, place p2, place p3, int& cx, int& cy, int& radius) {
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
  const double d = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
  if (d == 0) return false;
  const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  cx = round_even((s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / (2 * d));
  cy = round_even((s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / (2 * d));
  radius = round_even(std::hypot(x1 - cx, y1 - cy));
  return true;
}

int intersect_two_circles_xy(int cx1, int cy1, int r1, int cx2, int cy2, int r2, int& x1, int& y1,
                             int& x2, int& y2, std::int64_t& square, float& distance) {
  if (square == 0) {
    const std::int64_t dx = cx1 - cx2, dy = cy1 - cy2;
    square = dx * dx + dy * dy;
    distance = std::sqrt(static_cast<float>(square));
  }
  const float d = distance;
  if (d > float(r1 + r2) || d < float(std::abs(r1 - r2)) || d == 0.0f) {
    x1 = y1 = x2 = y2 = no_solution;
    return 0;
  }
  const float s = float(round_even((float(r1 + r2) + d) / 2.0f));
  const float q = s * (s - float(r1)) * (s - float(r2)) * (s - d);
  if (q < 0.0f) return 0;
  const float h = 2.0f * std::sqrt(q) / d;
  const float a = (float(square) + float(r1) * float(r1) - float(r2) * float(r2)) / (2.0f * d);
  const float ux = float(cx2 - cx1) / d, uy = float(cy2 - cy1) / d;
  const float fx = float(cx1) + a * ux, fy = float(cy1) + a * uy;
  int ax, ay, bx, by;
  if (!round_to_pixel16(fx - uy * h, ax) || !round_to_pixel16(fy + ux * h, ay) ||
      !round_to_pixel16(fx + uy * h, bx) || !round_to_pixel16(fy - ux * h, by)) {
    x1 = y1 = x2 = y2 = no_solution;
    return 0;
  }
  x1 = ax, y1 = ay, x2 = bx, y2 = by;
  return 1;
}

bool reflect_in_line_of_centres(int cx1, int cy1, int cx2, int cy2, place p, int& x, int& y) {
  const std::int64_t dx = cx1 - cx2, dy = cy1 - cy2;
  const std::int64_t n = dx * dx + dy * dy;
  if (n < 1) return false;
  const float k = 2.0f * (float(dx) * float(p.y - cy1) - float(dy) * float(p.x - cx1)) / float(n);
  x = round_even(p.x + float(dy) * k);
  y = round_even(p.y - float(dx) * k);
  return true;
}

int tangent_points_from_point(place o, place p, int r, int& x1, int& y1, int& x2, int& y2) {
  const std::int64_t dx = p.x - o.x, dy = p.y - o.y;
  const std::int64_t m = dx * dx + dy * dy;
  const int length = round_even(std::sqrt(double(m)));
  if (r < 0 || r >= length) {
    x1 = y1 = x2 = y2 = no_solution;
    return 0;
  }
  const float fl = float(length);
  const float c = float(r) / fl;
  const float s = std::sqrt(float(m) - float(r) * float(r)) / fl;
  const float ux = float(dx) / fl, uy = float(dy) / fl;
  x1 = round_even(o.x + r * (c * ux - s * uy));
  y1 = round_even(o.y + r * (s * ux + c * uy));
  x2 = round_even(o.x + r * (c * ux + s * uy));
  y2 = round_even(o.y + r * (-s * ux + c * uy));
  return 1;
}

void intersect_line_circle_xy(place b, bool along, place q1, place q2, place c, double r2,
                              int radius, int& x1, int& y1, int& x2, int& y2, int mode) {
  const int dx = q2.x - q1.x, dy = q2.y - q1.y;
  const std::int64_t n = std::int64_t(dx) * dx + std::int64_t(dy) * dy;
  if (n == 0) {
    // No direction, no line: there is nothing to meet.
    x1 = y1 = x2 = y2 = no_solution;
    return;
  }
  const float fn = float(n);
  const int length = round_even(std::sqrt(double(n)));
  const float t = (float(b.x - c.x) * float(dy) - float(b.y - c.y) * float(dx)) / fn;
  const float u = (float(b.x - c.x) * float(dx) + float(b.y - c.y) * float(dy)) / fn;
  if (mode > 2) {
    if (along) {
      x1 = round_even(b.x - 2 * u * dx);
      y1 = round_even(b.y - 2 * u * dy);
    } else {
      x1 = round_even(b.x - 2 * t * dy);
      y1 = round_even(b.y + 2 * t * dx);
    }
    return;
  }
  // Direction of the line itself: d when along, n = (dy, -dx) across.
  const int vx = along ? dx : dy;
  const int vy = along ? dy : -dx;
  const float off_centre = along ? std::fabs(t) * length : std::fabs(u) * length;
  if (off_centre < 4.0f) {
    const double sign = along ? 1.0 : -1.0;
    x1 = round_even(c.x + sign * radius * vx / double(length));
    y1 = round_even(c.y + sign * radius * vy / double(length));
    x2 = round_even(c.x - sign * radius * vx / double(length));
    y2 = round_even(c.y - sign * radius * vy / double(length));
    return;
  }
  const float k = along ? u : t;
  float delta = k * k - (float(b.x - c.x) * float(b.x - c.x) + float(b.y - c.y) * float(b.y - c.y) -
                         float(r2)) / fn;
  if (delta < -5.0f) {
    x1 = y1 = x2 = y2 = no_solution;
    return;
  }
  if (delta < 0.0f) delta = 0.0f;
  const float s = std::sqrt(delta);
  x1 = round_even(b.x + (-k + s) * vx);
  y1 = round_even(b.y + (-k + s) * vy);
  x2 = round_even(b.x + (-k - s) * vx);
  y2 = round_even(b.y + (-k - s) * vy);
}

}  // namespace figure
