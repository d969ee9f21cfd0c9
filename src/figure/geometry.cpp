/*
 * Pure coordinate arithmetic for the board: rounding with halves to even, meeting points of lines
 * and circles, feet, circumcentres, tangent points, reflections, areas and distances. Many
 * routines come in two forms: one on exact_place doubles that rounds nothing, and a pixel form
 * that converts its places with exact, calls the exact form and rounds each result once through
 * round_even or pixel_place. Failure shows as a false or 0 return, and the int-output circle and
 * tangent forms then write no_solution to every output. Nothing here reads or writes the figure
 * tables.
 */
#include "figure/geometry.h"

#include <cmath>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <cstdlib>
#include <limits>

namespace figure {

// NaN and infinities give 0, and values at or past an int bound give that bound, so the long long
// and int casts below stay in range.
int round_even(double v) {
  if (!std::isfinite(v)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  if (v <= lo) return std::numeric_limits<int>::min();
  if (v >= hi) return std::numeric_limits<int>::max();
  // Computed by hand so that the result does not hang on the floating-point
  // rounding mode someone else may have set. The floor is taken through a
  // cast, which truncates whatever the mode: std::floor is a library call
  // on the baseline instruction set, and the prover rounds very often.
  const auto whole = static_cast<long long>(v);
  // A cast truncates toward zero, which lifts negative fractions, so a truncated value above v is
  // stepped down to reach the floor: for -2.5 the cast gives -2 and f becomes -3.
  const long long f = static_cast<double>(whole) > v ? whole - 1 : whole;
  const double diff = v - static_cast<double>(f);
  if (diff < 0.5) return static_cast<int>(f);
  if (diff > 0.5) return static_cast<int>(f + 1);
  // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (f = -3, odd)
  // gives -2.
  return f % 2 == 0 ? static_cast<int>(f) : static_cast<int>(f + 1);
}

place pixel_place(exact_place p) { return {round_even(p.x), round_even(p.y)}; }

bool round_to_pixel16(double v, int& out) {
  if (!std::isfinite(v)) return false;
  // The first test keeps far values away from round_even; the second is still needed because edge
  // halves round outward to even: 32767.5 gives 32768 and is refused, while -32768.5 gives -32768
  // and is kept.
  if (v < -32768.5 || v > 32767.5) return false;
  const int r = round_even(v);
  if (r < -32768 || r > 32767) return false;
  out = r;
  return true;
}

static int sign_of(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Worked in single precision. The ratio test treats a segment within about 45.6 degrees of the x
// axis as horizontal; otherwise the sign comes from y, 1 when p2 has the smaller y. Example: (0,0)
// to (3,-10) has length about 10.4 and ratio 0.29, so the result is sign(0 + 10) = 1; (0,0) to
// (2,3) is shorter than 4 and gives 0.
int segment_direction_sign(place p1, place p2) {
  const float dx = static_cast<float>(p2.x - p1.x);
  const float dy = static_cast<float>(p2.y - p1.y);
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length < 4.0f) return 0;
  if (std::fabs(dx) / length > 0.7f) return sign_of(dx);
  return sign_of(static_cast<double>(p1.y) - p2.y);
}

namespace {

constexpr double direction_tolerance = 0.02;

// |u·v| or |u×v| of the directions pq and ab within `tolerance` of their
// lengths' product.
bool within_tolerance(exact_place p, exact_place q, exact_place a, exact_place b, bool cross, double tolerance) {
  const double ux = q.x - p.x, uy = q.y - p.y, vx = b.x - a.x, vy = b.y - a.y;
  const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  const double product = cross ? ux * vy - uy * vx : ux * vx + uy * vy;
  // A zero length fails both tests through lengths > 0. The dot product measures the cosine, the
  // cross the sine: u = (100,0) and v = (1,100) give dot 100 against 0.02 × 10000.5 ≈ 200, so they
  // count as perpendicular, while their cross of 10000 is far from parallel.
  return lengths > 0 && std::fabs(product) <= tolerance * lengths;
}

}  // namespace

bool nearly_perpendicular(place p, place q, place a, place b) {
  return within_tolerance(exact(p), exact(q), exact(a), exact(b), false, direction_tolerance);
}

bool nearly_parallel(place p, place q, place a, place b) {
  return within_tolerance(exact(p), exact(q), exact(a), exact(b), true, direction_tolerance);
}

bool parallel_within(exact_place p, exact_place q, exact_place a, exact_place b, double sine) {
  return within_tolerance(p, q, a, b, true, sine);
}

bool nearly_parallel(exact_place p, exact_place q, exact_place a, exact_place b) {
  return within_tolerance(p, q, a, b, true, direction_tolerance);
}

bool intersect_two_lines(exact_place p1, exact_place p2, exact_place p3, exact_place p4, exact_place& out) {
  // Whole pixels give products well within a double's exact range, so that
  // parallel pixel lines are told exactly.
  const double b = (p2.x - p1.x) * (p4.y - p3.y);
  const double c = (p2.y - p1.y) * (p4.x - p3.x);
  // b and c are the two halves of the directions' cross product, so equal values mean parallel
  // lines or a line of zero length. k is the parameter along p1p2: p1 (0,0), p2 (10,0), p3 (5,-5),
  // p4 (5,5) give b = 100, c = 0, a = 50, k = 0.5 and the point (5,0).
  if (b == c) return false;
  const double a = (p3.x - p1.x) * (p4.y - p3.y) - (p3.y - p1.y) * (p4.x - p3.x);
  const double k = a / (b - c);
  out = {p1.x + k * (p2.x - p1.x), p1.y + k * (p2.y - p1.y)};
  return true;
}

bool intersect_two_lines(place p1, place p2, place p3, place p4, int& x, int& y) {
  exact_place m;
  if (!intersect_two_lines(exact(p1), exact(p2), exact(p3), exact(p4), m)) return false;
  x = round_even(m.x);
  y = round_even(m.y);
  return true;
}

bool intersect_parallel_or_perpendicular_lines(exact_place p, bool parallel1, exact_place a, exact_place b,
                                               exact_place q, bool parallel2, exact_place c, exact_place d,
                                               exact_place& out) {
  if (a == b) return false;
  // u is the direction of ab, turned a quarter when parallel1 is false; v is that of cd taken from
  // d to c, turned the same way. Solving p + u t = q − v s for t through the cross product with v
  // gives the numerator below over det = u × v.
  const double ux = parallel1 ? b.x - a.x : b.y - a.y;
  const double uy = parallel1 ? b.y - a.y : a.x - b.x;
  const double vx = parallel2 ? c.x - d.x : c.y - d.y;
  const double vy = parallel2 ? c.y - d.y : d.x - c.x;
  double t;
  const double det = ux * vy - uy * vx;
  if (det == 0.0) {
    // With parallel directions the step from p has |dx| + |dy| of exactly 20000: a (0,0), b
    // (100,0) with parallel1 give t = 200 and p + (20000, 0).
    t = 20000.0 / (std::fabs(b.x - a.x) + std::fabs(b.y - a.y));
  } else {
    t = ((q.x - p.x) * vy - (q.y - p.y) * vx) / det;
  }
  out = {p.x + ux * t, p.y + uy * t};
  return true;
}

bool intersect_parallel_or_perpendicular_lines(place p, bool parallel1, place a, place b, place q,
                                               bool parallel2, place c, place d, place& out) {
  // Any one zero among the twelve coordinates refuses, whichever place it belongs to.
  for (int v : {p.x, p.y, a.x, a.y, b.x, b.y, q.x, q.y, c.x, c.y, d.x, d.y})
    if (v == 0) return false;
  exact_place m;
  if (!intersect_parallel_or_perpendicular_lines(exact(p), parallel1, exact(a), exact(b), exact(q), parallel2,
                                                 exact(c), exact(d), m))
    return false;
  out = pixel_place(m);
  return true;
}

// Touch point of the circle (o, d) with the circle (c, rho), from unrounded
// centres and radii so that it lies on both circles; false on a zero divisor
// (two equal circles inside one another).
static bool touch_point(int cx, int cy, int rho, double ox, double oy, double d, place& t) {
  const double g = std::hypot(cx - ox, cy - oy);
  double k1, k2, div;  // t = (c k1 + o k2) / div
  // Apart, the touch point lies between the centres at rho from c; with the given circle inside,
  // it lies at d from o beyond c; with the other inside, at rho from c beyond o. Example: c (0,0),
  // rho 10, o (30,0), d 20 give (0·20 + 30·10) / 30 = 10, the place (10, 0).
  if (rho < g && d < g) {
    k1 = d, k2 = rho, div = rho + d;
  } else if (rho < d) {
    k1 = d, k2 = -rho, div = d - rho;
  } else {
    k1 = -d, k2 = rho, div = rho - d;
  }
  if (div == 0) return false;
  t = {round_even((cx * k1 + ox * k2) / div), round_even((cy * k1 + oy * k2) / div)};
  return true;
}

void tangent_circle_centres(int cx, int cy, int rho, place q, place r, tangent_circles& out,
                            int which) {
  place u = q, v = r;
  // The direction sign flips with the order of its places, so swapping q and r leaves u and v as
  // they were, unless the places lie under 4 pixels apart.
  if (segment_direction_sign(q, r) == -1) std::swap(u, v);
  // Unrounded centres and radii; each output is rounded once from them.
  double o1x, o1y, o2x, o2y, d1, d2;
  // A coordinate of v beyond 29999 takes this branch: both centres are q, with radii |e − rho| and
  // e + rho for the distance e from (cx, cy) to u.
  if (std::abs(v.x) > 29999 || std::abs(v.y) > 29999) {
    o1x = o2x = q.x;
    o1y = o2y = q.y;
    const double e = std::hypot(double(cx - u.x), double(cy - u.y));
    d1 = std::fabs(e - rho);
    d2 = e + rho;
  } else {
    // Otherwise each centre is m + z (ey, −ex) on the perpendicular bisector of uv, z being a root
    // of qa z² + qb z + qc = 0, and each radius is the distance from that centre to u.
    const double mx = (u.x + v.x) / 2.0, my = (u.y + v.y) / 2.0;
    const double ex = u.x - v.x, ey = u.y - v.y;
    const double f = ex * ex + ey * ey;
    const double o = double(cx - v.x) * (cx - v.x) + double(cy - v.y) * (cy - v.y);
    const double t = ex * (v.x - cx) + ey * (v.y - cy);
    const double big_f = ey * (v.x - cx) - ex * (v.y - cy);
    const double rho2 = double(rho) * rho;
    const double k = o + t - rho2;
    const double qa = 4.0 * (big_f * big_f - rho2 * f);
    const double qb = 4.0 * big_f * k;
    const double qc = k * k - rho2 * f;
    const double disc = qb * qb - 4.0 * qa * qc;
    // A discriminant that is not positive (NaN included, through the negated test), or qa = 0,
    // returns at once and leaves out as it was.
    if (!(disc > 0.0) || qa == 0.0) return;
    const double root = std::sqrt(disc);
    const double z1 = (-qb + root) / (2.0 * qa);
    const double z2 = (-qb - root) / (2.0 * qa);
    o1x = mx + z1 * ey, o1y = my - z1 * ex;
    o2x = mx + z2 * ey, o2y = my - z2 * ex;
    d1 = std::hypot(u.x - o1x, u.y - o1y);
    d2 = std::hypot(u.x - o2x, u.y - o2y);
  }
  out.o1 = {round_even(o1x), round_even(o1y)};
  out.o2 = {round_even(o2x), round_even(o2y)};
  out.d1 = round_even(d1);
  out.d2 = round_even(d2);
  // A which other than 1 or 2 leaves both touch points as they were; centres and radii are written
  // whenever the roots exist.
  if (which == 1) touch_point(cx, cy, rho, o1x, o1y, d1, out.t1);
  if (which == 2) touch_point(cx, cy, rho, o2x, o2y, d2, out.t2);
}

// Shoelace sum widened to 64 bits so that no product of two ints overflows: (0,0), (4,0), (0,3)
// give 12.
std::int64_t twice_signed_area(int x1, int y1, int x2, int y2, int x3, int y3) {
  return std::int64_t(x1) * y2 + std::int64_t(x2) * y3 + std::int64_t(y1) * x3 -
         std::int64_t(y1) * x2 - std::int64_t(y2) * x3 - std::int64_t(x1) * y3;
}

// The same twice-area expanded differently: for (0,0), (4,0), (0,3) twice is 12 and the result 6;
// an odd twice such as 5 rounds from 2.5 to the even 2.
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
  // The sign follows a − b: a (0,0), b (10,0) and p (3,4) give dx = −10, cross = −40 and distance
  // −40 / 10 = −4.
  const double cross = double(dx) * (p.y - a.y) - double(dy) * (p.x - a.x);
  distance = round_even(cross / std::sqrt(double(n)));
  return true;
}

bool foot_of_perpendicular_xy(exact_place p, exact_place a, exact_place b, exact_place& f) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double n = dx * dx + dy * dy;
  if (n == 0) return false;
  const double s = dx * (a.y - p.y) - dy * (a.x - p.x);
  // Moving p by s (−dy, dx) / n lands on the line: a (0,0), b (10,0), p (3,4) give s = −40 and the
  // foot (3, 0).
  f = {p.x - s * dy / n, p.y + s * dx / n};
  return true;
}

bool foot_of_perpendicular_xy(place p, place a, place b, place& f) {
  exact_place m;
  if (!foot_of_perpendicular_xy(exact(p), exact(a), exact(b), m)) return false;
  f = pixel_place(m);
  return true;
}

exact_place midpoint_position(exact_place p, exact_place q) { return {(p.x + q.x) / 2.0, (p.y + q.y) / 2.0}; }

// Both halves round to even: (0,0) and (3,1) give (1.5, 0.5) and then (2, 0).
place midpoint_position(place p, place q) { return pixel_place(midpoint_position(exact(p), exact(q))); }

bool weighted_point_position(exact_place p, exact_place q, double w_q, double w_p, exact_place& r) {
  const double sum = w_q + w_p;
  if (sum == 0) return false;
  // w_q weighs q and w_p weighs p: p (0,0), q (10,0), w_q 1, w_p 3 give (2.5, 0).
  r = {(w_p * p.x + w_q * q.x) / sum, (w_p * p.y + w_q * q.y) / sum};
  return true;
}

bool circumcentre_xy(exact_place p1, exact_place p2, exact_place p3, exact_place& centre, double& radius) {
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
  const double d = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
  // d is twice the signed area of the triangle, so collinear places give 0 and nothing is written;
  // the radius is measured to p1.
  if (d == 0) return false;
  const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  centre = {(s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / (2 * d),
            (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / (2 * d)};
  radius = std::hypot(x1 - centre.x, y1 - centre.y);
  return true;
}

bool circumcentre_xy(place p1, place p2, place p3, int& cx, int& cy, int& radius) {
  exact_place centre;
  double unrounded = 0;
  if (!circumcentre_xy(exact(p1), exact(p2), exact(p3), centre, unrounded)) return false;
  cx = round_even(centre.x);
  cy = round_even(centre.y);
  // The radius to the rounded centre, which is where the circle is drawn.
  radius = round_even(std::hypot(double(p1.x) - cx, double(p1.y) - cy));
  return true;
}

namespace {

// The meeting points of two circles whose centres lie `square` apart
// squared, taken `d` apart (drawn to a touching distance where asked).
// Heron's formula on the unrounded half perimeter gives the half chord; the
// chord lies along the true line of centres. Within the range the callers
// check the product is not negative but for rounding noise.
void circles_meeting(exact_place c1, double r1, exact_place c2, double r2, double d, double square, exact_place& m1,
                     exact_place& m2) {
  const double s = (r1 + r2 + d) / 2.0;
  const double q = s * (s - r1) * (s - r2) * (s - d);
  const double h = 2.0 * std::sqrt(std::max(0.0, q)) / d;
  // a is how far the chord's foot lies from c1 along the line of centres: c1 (0,0), r1 5, c2
  // (8,0), r2 5 give s = 9, q = 144, h = 3, a = 4 and the points (4, 3) and (4, −3).
  const double a = (square + r1 * r1 - r2 * r2) / (2.0 * d);
  const double centres = std::sqrt(square);
  const double ux = (c2.x - c1.x) / centres, uy = (c2.y - c1.y) / centres;
  const double fx = c1.x + a * ux, fy = c1.y + a * uy;
  m1 = {fx - uy * h, fy + ux * h};
  m2 = {fx + uy * h, fy - ux * h};
}

}  // namespace

int intersect_two_circles_xy(exact_place c1, double r1, exact_place c2, double r2, exact_place& m1,
                             exact_place& m2) {
  const double square = (c1.x - c2.x) * (c1.x - c2.x) + (c1.y - c2.y) * (c1.y - c2.y);
  double d = std::sqrt(square);
  const double noise = 1e-9 * (r1 + r2 + d);
  // Concentric circles meet nothing. The noise allowance lets near-touching circles through: radii
  // 5 and 5 at 10.000000001 apart pass with noise 2e-8, q is clamped to 0 and both points
  // coincide.
  if (d == 0 || d > r1 + r2 + noise || d < std::fabs(r1 - r2) - noise) return 0;
  circles_meeting(c1, r1, c2, r2, d, square, m1, m2);
  return 1;
}

int intersect_two_circles_xy(int cx1, int cy1, int r1, int cx2, int cy2, int r2, int& x1, int& y1,
                             int& x2, int& y2, std::int64_t& square, float& distance) {
  // A caller that passes a nonzero square keeps its own distance, which is what the tests below
  // use; this form makes no noise allowance.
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
  exact_place m1, m2;
  circles_meeting({double(cx1), double(cy1)}, r1, {double(cx2), double(cy2)}, r2, d, double(square), m1, m2);
  int ax, ay, bx, by;
  // Any coordinate that is not finite or does not fit 16 bits turns the whole result into no
  // solution, not only that coordinate.
  if (!round_to_pixel16(m1.x, ax) || !round_to_pixel16(m1.y, ay) || !round_to_pixel16(m2.x, bx) ||
      !round_to_pixel16(m2.y, by)) {
    x1 = y1 = x2 = y2 = no_solution;
    return 0;
  }
  x1 = ax, y1 = ay, x2 = bx, y2 = by;
  return 1;
}

bool reflect_in_line_of_centres(exact_place c1, exact_place c2, exact_place p, exact_place& out) {
  const double dx = c1.x - c2.x, dy = c1.y - c2.y;
  const double n = dx * dx + dy * dy;
  if (n == 0) return false;
  // k is twice the signed distance of p from the line over |c1c2|, so stepping by k (dy, −dx)
  // crosses the line and goes as far again: c1 (0,0), c2 (10,0), p (3,4) give k = −0.8 and (3,
  // −4).
  const double k = 2.0 * (dx * (p.y - c1.y) - dy * (p.x - c1.x)) / n;
  out = {p.x + dy * k, p.y - dx * k};
  return true;
}

int tangent_points_from_point(exact_place o, exact_place p, double r, exact_place& t1, exact_place& t2) {
  const double dx = p.x - o.x, dy = p.y - o.y;
  const double m = dx * dx + dy * dy;
  // The unrounded distance keeps the touch points on the circle.
  const double length = std::sqrt(m);
  // A negative radius, a p inside or on the circle, and p on o all give 0.
  if (r < 0 || r >= length) return 0;
  const double c = r / length;
  const double s = std::sqrt(m - r * r) / length;
  const double ux = dx / length, uy = dy / length;
  // c and s are the cosine and sine of the angle at o between op and each touch point, and the
  // unit vector from o to p is turned by it both ways: o (0,0), p (10,0), r 5 give c = 0.5, s ≈
  // 0.866 and (2.5, ±4.33).
  t1 = {o.x + r * (c * ux - s * uy), o.y + r * (s * ux + c * uy)};
  t2 = {o.x + r * (c * ux + s * uy), o.y + r * (-s * ux + c * uy)};
  return 1;
}

int tangent_points_from_point(place o, place p, int r, int& x1, int& y1, int& x2, int& y2) {
  exact_place t1, t2;
  if (tangent_points_from_point(exact(o), exact(p), r, t1, t2) == 0) {
    x1 = y1 = x2 = y2 = no_solution;
    return 0;
  }
  x1 = round_even(t1.x), y1 = round_even(t1.y);
  x2 = round_even(t2.x), y2 = round_even(t2.y);
  return 1;
}

bool intersect_line_circle_xy(exact_place b, bool along, exact_place q1, exact_place q2, exact_place c, double r2,
                              exact_place& m1, exact_place& m2, int mode) {
  const double dx = q2.x - q1.x, dy = q2.y - q1.y;
  const double n = dx * dx + dy * dy;
  // No direction, no line: there is nothing to meet.
  if (n == 0) return false;
  const double bx = b.x - c.x, by = b.y - c.y;
  // t·n and u·n are the cross and dot of b − c with d, so the foot from c lies at parameter −k
  // along the line's own direction, with k = u along and k = t across, the across direction being
  // (dy, −dx).
  const double t = (bx * dy - by * dx) / n;
  const double u = (bx * dx + by * dy) / n;
  if (mode > 2) {
    // Modes above 2 step to twice the foot's parameter: the place on the line as far beyond the
    // foot as b is before it, the line's second meeting with the circle about c through b.
    m1 = along ? exact_place{b.x - 2 * u * dx, b.y - 2 * u * dy} : exact_place{b.x - 2 * t * dy, b.y + 2 * t * dx};
    m2 = m1;
    return true;
  }
  // Direction of the line itself: d when along, n = (dy, -dx) across.
  const double vx = along ? dx : dy;
  const double vy = along ? dy : -dx;
  const double k = along ? u : t;
  // The line's distance from the centre against the radius, both in pixels:
  // a line that misses the circle by more than half a pixel meets nothing,
  // one within half a pixel touches it at the foot from the centre.
  const double off_centre = std::sqrt(std::max(0.0, bx * bx + by * by - k * k * n));
  const double circle_radius = std::sqrt(r2);
  if (off_centre > circle_radius + 0.5) return false;
  // Within the half-pixel allowance the clamp makes s 0 and both points fall on the foot. Example,
  // along: b (0,0), d (1,0), c (5,3), r2 25 give u = −5, off_centre 3, s = 4 and the points (9,0)
  // and (1,0).
  const double s = std::sqrt(std::max(0.0, r2 - off_centre * off_centre) / n);
  m1 = {b.x + (-k + s) * vx, b.y + (-k + s) * vy};
  m2 = {b.x + (-k - s) * vx, b.y + (-k - s) * vy};
  return true;
}

void intersect_line_circle_xy(place b, bool along, place q1, place q2, place c, double r2, int& x1,
                              int& y1, int& x2, int& y2, int mode) {
  exact_place m1, m2;
  if (!intersect_line_circle_xy(exact(b), along, exact(q1), exact(q2), exact(c), r2, m1, m2, mode)) {
    x1 = y1 = x2 = y2 = no_solution;
    return;
  }
  x1 = round_even(m1.x), y1 = round_even(m1.y);
  // The mirror of mode 3 and above writes the first point only.
  if (mode > 2) return;
  x2 = round_even(m2.x), y2 = round_even(m2.y);
}

int clamp_to_short(double v) {
  if (!std::isfinite(v)) return 0;
  if (v < -32768.0) return -32768;
  if (v > 32767.0) return 32767;
  // The cast truncates toward zero, so −2.7 gives −2.
  return int(v);
}

int thousandths_floor(double numerator, double denominator) {
  if (denominator == 0.0) return 0;
  const float t = float(numerator / denominator);
  // Quotient and product are taken in single precision before the floor: 1/3 gives 333 and −1/3
  // gives −334.
  return clamp_to_short(std::floor(1000.0f * t));
}

}  // namespace figure
