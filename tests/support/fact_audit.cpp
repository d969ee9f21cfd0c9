#include "support/fact_audit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "arith/add.h"
#include "arith/display_text.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/plain_operations.h"
#include "arith/subexpressions.h"
#include "arith/substitution.h"
#include "auxiliary/snapshot_stack.h"
#include "auxiliary/trial_log.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/goal_registry.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/angle_groups.h"
#include "facts/judgements/circle_quantities.h"
#include "facts/tables/coincidences.h"
#include "facts/lines/line_vectors.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/arc_stores.h"
#include "facts/tables/common_parts.h"
#include "facts/texts/angle_relation_text.h"
#include "facts/stores/isosceles_triangles.h"
#include "facts/terms/quadratic_equations.h"
#include "facts/terms/terms.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/arcs.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "prover/fact_text.h"
#include "rules/circumcircle_facts.h"
#include "rules/trisected_angles.h"
#include "rules/vector_values.h"
#include "support/premise_span.h"

namespace test_support {

namespace {

// How far a whole-pixel point may stand from where the geometry puts it.
constexpr double point_error = 0.75;
// Floors: a relation of lengths may be 1 % off, an angle 0.5°.
constexpr double relative_floor = 0.01;
constexpr double angle_floor = 0.5;
constexpr double pixel_floor = 1.0;

constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct vec {
  double x = 0, y = 0;
};
vec operator+(vec a, vec b) { return {a.x + b.x, a.y + b.y}; }
vec operator-(vec a, vec b) { return {a.x - b.x, a.y - b.y}; }
vec operator*(double k, vec a) { return {k * a.x, k * a.y}; }
double cross(vec a, vec b) { return a.x * b.y - a.y * b.x; }
double dot(vec a, vec b) { return a.x * b.x + a.y * b.y; }
double norm(vec a) { return std::hypot(a.x, a.y); }
double degrees(double radians) { return radians * 180 / pi; }
// The centre of the circle through three points; not a number for three
// points on one line.
vec circumcentre(vec a, vec b, vec c) {
  const vec u = b - a, v = c - a;
  const double d = 2 * cross(u, v);
  if (d == 0) return {nan, nan};
  const double uu = dot(u, u), vv = dot(v, v);
  return a + vec{(v.y * uu - u.y * vv) / d, (u.x * vv - v.x * uu) / d};
}

// The points' coordinates as the figure holds them, one point shifted while
// a check's spread is measured; the points a check reads are noted.
struct geometry {
  int moved = 0;
  vec shift;
  mutable std::set<int> read;
  // Every point a check asked for, placed or not.
  mutable std::set<int> asked;
  // Every angle a check asked for whose sides do not leave its vertex
  // through two other points, as "ADA".
  mutable std::set<std::array<int, 3>> degenerate_angles;

  vec at(int point) const {
    asked.insert(point);
    if (!figure::valid_point(point)) return {nan, nan};
    const auto& p = figure::point_at(point);
    if (p.x == figure::unplaced || p.x == figure::no_solution) return {nan, nan};
    read.insert(point);
    // The exact place where the point's construction kept one.
    const figure::exact_place e = figure::exact_place_of(point);
    vec v{e.x, e.y};
    return point == moved ? v + shift : v;
  }
  double length(int a, int b) const { return norm(at(a) - at(b)); }
  // The angle a-v-b in degrees, 0 to 180.
  double angle(int a, int v, int b) const {
    if (a == v || b == v || a == b) degenerate_angles.insert({a, v, b});
    const vec p = at(a) - at(v), q = at(b) - at(v);
    if (norm(p) == 0 || norm(q) == 0) return nan;
    return degrees(std::atan2(std::abs(cross(p, q)), dot(p, q)));
  }
  // Signed angle from direction ab to direction cd folded into (-90, 90].
  double line_angle(int a, int b, int c, int d) const {
    const vec p = at(b) - at(a), q = at(d) - at(c);
    if (norm(p) == 0 || norm(q) == 0) return nan;
    double t = degrees(std::atan2(cross(p, q), dot(p, q)));
    while (t > 90) t -= 180;
    while (t <= -90) t += 180;
    return t;
  }
  // Distance of p from the line through a and b.
  double off_line(int p, int a, int b) const {
    const vec base = at(b) - at(a);
    if (norm(base) == 0) return nan;
    return std::abs(cross(base, at(p) - at(a))) / norm(base);
  }
  double area(const std::vector<int>& polygon) const {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
      twice += cross(at(polygon[i]), at(polygon[(i + 1) % polygon.size()]));
    return std::abs(twice) / 2;
  }
  // A circle's centre and radius: through its first point when it has one.
  // A circle with no centre point is drawn about its first three points
  // where they give its radius within a pixel, as the figure takes it.
  // That is decided at the figure's own places: a point moved to measure
  // a check's spread moves the circle with it rather than leaving the
  // circle at its record.
  std::pair<vec, double> circle(int c) const {
    if (!figure::valid_circle(c)) return {{nan, nan}, nan};
    const auto& k = figure::circle_at(c);
    vec centre = k.centre > 0 ? at(k.centre) : vec{double(k.cx), double(k.cy)};
    if (k.centre <= 0 && k.points_on.count >= 3 && geometry{}.through_first_three(k))
      centre = circumcentre(at(k.points_on.at(1)), at(k.points_on.at(2)), at(k.points_on.at(3)));
    const int on = k.points_on.first();
    return {centre, on > 0 && on != k.centre ? norm(at(on) - centre) : double(k.radius)};
  }

 private:
  bool through_first_three(const figure::circle_layer_rec& k) const {
    const vec through = circumcentre(at(k.points_on.at(1)), at(k.points_on.at(2)), at(k.points_on.at(3)));
    return std::abs(norm(at(k.points_on.at(1)) - through) - k.radius) <= 1.0;
  }
};

enum class unit { relative, degrees, pixels, number };

// What a check finds: how far the figure is from the fact (0 when it
// holds exactly), in its unit, and the least tolerance that unit allows.
struct measure {
  double residual = nan;
  double floor = 0;
  unit in = unit::relative;
};

using check = std::function<measure(const geometry&)>;

// a against b as a fraction of the larger; both should be positive.
double relative(double a, double b) {
  const double larger = std::max(std::abs(a), std::abs(b));
  return larger == 0 ? 0 : (a - b) / larger;
}

measure relative_measure(double a, double b, double floor = relative_floor) { return {relative(a, b), floor, unit::relative}; }
measure degree_measure(double residual, double floor = angle_floor) { return {residual, floor, unit::degrees}; }
measure pixel_measure(double residual, double reference) {
  return {residual, std::max(pixel_floor, relative_floor / 2 * reference), unit::pixels};
}

struct verdict {
  bool degenerate = false;
  bool holds = true;
  double residual = 0;
  unit in = unit::relative;
};

// The check at the figure's coordinates, against the larger of its floor
// and what moving each point it reads by `point_error` in x and in y can
// change.
verdict judge(const check& c) {
  const geometry figure_itself;
  const measure m = c(figure_itself);
  if (!std::isfinite(m.residual)) return {true, true, 0, m.in};
  double spread = 0;
  for (const int point : figure_itself.read) {
    for (const vec axis : {vec{1, 0}, vec{0, 1}}) {
      double worst = 0;
      for (const double sign : {-1.0, 1.0}) {
        geometry moved;
        moved.moved = point;
        moved.shift = (sign * point_error) * axis;
        const double r = c(moved).residual;
        if (std::isfinite(r)) worst = std::max(worst, std::abs(r - m.residual));
      }
      spread += worst;
    }
  }
  const bool holds = std::abs(m.residual) <= std::max(m.floor, spread);
  return {false, holds, m.residual, m.in};
}

std::string off_text(const verdict& v) {
  char text[64];
  switch (v.in) {
    case unit::relative: std::snprintf(text, sizeof text, "%.0f %% off", 100 * std::abs(v.residual)); break;
    case unit::degrees: std::snprintf(text, sizeof text, "%.1f° off", std::abs(v.residual)); break;
    case unit::pixels: std::snprintf(text, sizeof text, "%.1f px off", std::abs(v.residual)); break;
    case unit::number: std::snprintf(text, sizeof text, "off by %.3g", std::abs(v.residual)); break;
  }
  return text;
}

// A value string as a number, pi put in; none for a value with a letter
// in it.
std::optional<double> number_of(std::string value) {
  double number = 0;
  if (value.find('\\') != std::string::npos) value = arith::substitute_unknown(value, "\\", "3.14159265358979");
  if (value.empty() || arith::value_to_number(value, number) != -1 || !std::isfinite(number)) return std::nullopt;
  return number;
}

// A coefficient as the texts write it: empty for 1.
std::optional<double> coefficient_of(const std::string& value) { return value.empty() ? 1.0 : number_of(value); }

// A value, or a coefficient, as the figure gives it: a number, or a value
// in x with x's drawn value put in, so that it follows the points a check
// moves.
using amount = std::function<double(const geometry&)>;

// The unknown "x" of a computation problem as the figure draws it: the
// length or area the search set x for, in units through the scale; null
// while no x is set.
amount drawn_x;

amount constant(double number) {
  return [number](const geometry&) { return number; };
}

std::optional<double> with_x(const std::string& value, double x) {
  return number_of(arith::substitute_unknown(value, "x", arith::format_number(x)));
}

// None for a value with a letter the figure gives no number.
std::optional<amount> amount_of(const std::string& value) {
  if (const auto number = number_of(value)) return constant(*number);
  if (!drawn_x || arith::value_contains_text(value, "x", 1) == 0 || !with_x(value, drawn_x(geometry{})))
    return std::nullopt;
  return [value, x = drawn_x](const geometry& g) { return with_x(value, x(g)).value_or(nan); };
}

std::optional<amount> coefficient_amount(const std::string& value) {
  return value.empty() ? amount_of("1") : amount_of(value);
}

// What a record claims: its checks, or why it cannot be checked.
struct claim {
  claim() = default;
  claim(std::vector<check> c) : checks(std::move(c)) {}

  std::vector<check> checks;
  std::string unchecked;  // empty when checked
};

claim cannot(const std::string& why) {
  claim c;
  c.unchecked = why;
  return c;
}

// ---------------------------------------------------------------------------
// The scale: units of length per pixel, fitted from the given lengths.

struct scale_rec {
  std::function<double(const geometry&)> units_per_pixel;
};

std::optional<scale_rec> scale;

bool given(const facts::reason_head_rec& head) {
  return head.premise_count == 0 || head.premise_count >= facts::given_premise_count_floor;
}

std::optional<double> length_value(const facts::segment_length_layer_rec& l) {
  const auto current = number_of(l.current_value);
  return current ? current : number_of(l.value);
}

// The length records with a number for a value, given ones alone when
// `given_only`; the one whose units per pixel is the median is the
// reference.
std::optional<scale_rec> scale_from_lengths(bool given_only) {
  std::vector<std::pair<double, int>> candidates;
  const geometry g;
  for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
    const auto& l = facts::segment_lengths_table::live(r);
    if (facts::segment_facts.segment_lengths[r].tail.status == facts::status_deleted) continue;
    if (given_only && !given(l.head)) continue;
    const auto value = length_value(l);
    const double pixels = g.length(l.points[0], l.points[1]);
    if (!value || *value <= 0 || !(pixels > 0)) continue;
    candidates.emplace_back(*value / pixels, r);
  }
  if (candidates.empty()) return std::nullopt;
  std::sort(candidates.begin(), candidates.end());
  const int r = candidates[candidates.size() / 2].second;
  const auto& l = facts::segment_lengths_table::live(r);
  const double value = *length_value(l);
  const int a = l.points[0], b = l.points[1];
  return scale_rec{[value, a, b](const geometry& g) { return value / g.length(a, b); }};
}

std::optional<scale_rec> scale_from_given_areas() {
  for (int r = 1; r <= figure::table_counts.areas_count; ++r) {
    const auto& area = facts::areas_table::live(r);
    const auto value = number_of(area.value);
    if (!given(area.head) || !value || *value <= 0 || area.component_kind != facts::kind_triangle) continue;
    const auto vertices = facts::triangles_table::live(area.component).vertices;
    const double v = *value;
    return scale_rec{[v, vertices](const geometry& g) {
      return std::sqrt(v / g.area({vertices[0], vertices[1], vertices[2]}));
    }};
  }
  return std::nullopt;
}

void fit_scale() {
  scale = scale_from_lengths(true);
  if (!scale) scale = scale_from_given_areas();
  if (!scale) scale = scale_from_lengths(false);
}

// ---------------------------------------------------------------------------
// Checks of the common relations.

check equal_lengths(int a, int b, int c, int d, const amount& ratio = constant(1)) {
  return [=](const geometry& g) { return relative_measure(g.length(a, b), ratio(g) * g.length(c, d)); };
}

check angle_size(int a, int v, int b, double size) {
  return [=](const geometry& g) { return degree_measure(g.angle(a, v, b) - size); };
}

check parallel(int a, int b, int c, int d) {
  return [=](const geometry& g) { return degree_measure(g.line_angle(a, b, c, d)); };
}

check perpendicular(int a, int b, int c, int d) {
  return [=](const geometry& g) { return degree_measure(90 - std::abs(g.line_angle(a, b, c, d))); };
}

check on_line(int p, int a, int b) {
  return [=](const geometry& g) { return pixel_measure(g.off_line(p, a, b), g.length(a, b)); };
}

check midpoint(int a, int m, int b) {
  return [=](const geometry& g) { return pixel_measure(norm(g.at(m) - 0.5 * (g.at(a) + g.at(b))), g.length(a, b)); };
}

// The ends of a figure line; none for no line.
std::optional<std::pair<int, int>> line_ends(int line) {
  if (!figure::valid_line(line)) return std::nullopt;
  const auto& l = figure::line_at(line);
  if (l.end1 == 0 || l.end2 == 0 || l.end1 == l.end2) return std::nullopt;
  return std::pair(l.end1, l.end2);
}

// The size of a figure angle in degrees.
double angle_of(const geometry& g, int angle) {
  angle = std::abs(angle);
  if (angle < 1 || angle > figure::table_counts.angles_count) return nan;
  const auto& a = figure::angle_at(angle);
  return g.angle(a.first_point, a.vertex, a.second_point);
}

bool valid_angle(int angle) { return std::abs(angle) >= 1 && std::abs(angle) <= figure::table_counts.angles_count; }

// A fact as the prover words it.
std::string fact_sentence(int kind, int r) {
  prover::fact_text_target target;
  target.write_row = false;
  return prover::fact_text(kind, r, 0, target);
}

// The same for a record its table holds; empty for one it does not.
std::string held_fact_sentence(int kind, int r) {
  const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
  return table != nullptr && r >= 1 && r <= table->index.count() ? fact_sentence(kind, r) : std::string();
}

// Σ c·(segment) = value over segments given as point pairs, with the value
// in units of length (so through the scale) unless it is 0.
claim length_sum(const std::vector<std::pair<int, int>>& segments, const std::vector<std::string>& coefficients,
                 const std::string& value) {
  std::vector<amount> c;
  for (const auto& k : coefficients) {
    const auto number = coefficient_amount(k);
    if (!number) return cannot("coefficient not a number");
    c.push_back(*number);
  }
  const auto v = amount_of(value);
  if (!v) return cannot("value not a number");
  const bool zero = number_of(value) == 0.0;
  if (!zero && !scale) return cannot("no scale");
  const auto units = scale ? scale->units_per_pixel : nullptr;
  return {{[=, v = *v](const geometry& g) {
    // Both sides kept positive: terms with a minus and a negative value
    // change sides.
    const double k = zero ? 1 : units(g), value = v(g);
    double left = std::max(-value, 0.0), right = std::max(value, 0.0);
    for (size_t i = 0; i < segments.size(); ++i) {
      const double term = c[i](g) * k * g.length(segments[i].first, segments[i].second);
      (term >= 0 ? left : right) += std::abs(term);
    }
    return relative_measure(left, right);
  }}};
}

// A length or area against its value through the scale (`power` 1 or 2).
check scaled(std::function<double(const geometry&)> pixels, const amount& value, int power) {
  const auto units = scale->units_per_pixel;
  return [=](const geometry& g) {
    return relative_measure(pixels(g) * std::pow(units(g), power), value(g), power * relative_floor);
  };
}

// ---------------------------------------------------------------------------
// The claims of each fact kind.

claim collinear_claim(int r) {
  const auto p = facts::collinear_points_table::live(r).fact_points;
  const geometry g;
  // The third point against the line of the two farthest apart.
  std::array<int, 3> order{0, 1, 2};
  double longest = -1;
  for (const auto& [i, j, k] : {std::array{0, 1, 2}, std::array{0, 2, 1}, std::array{1, 2, 0}}) {
    const double d = g.length(p[i], p[j]);
    if (d > longest) longest = d, order = {i, j, k};
  }
  return {{on_line(p[order[2]], p[order[0]], p[order[1]])}};
}

// Four points on one circle: the two others see the chord of the two
// farthest apart at equal angles from one side, supplementary ones from
// both.
check concyclic(const std::array<int, 4>& p) {
  const geometry g;
  std::array<int, 4> chord{0, 1, 2, 3};
  double longest = -1;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const double d = g.length(p[i], p[j]);
      if (d <= longest) continue;
      longest = d;
      int k = 0;
      std::array<int, 2> others{};
      for (int m = 0; m < 4; ++m)
        if (m != i && m != j) others[k++] = m;
      chord = {i, j, others[0], others[1]};
    }
  const int a = p[chord[0]], b = p[chord[1]], c = p[chord[2]], d = p[chord[3]];
  const bool same_side = cross(g.at(b) - g.at(a), g.at(c) - g.at(a)) * cross(g.at(b) - g.at(a), g.at(d) - g.at(a)) > 0;
  return [=](const geometry& h) {
    const double first = h.angle(a, c, b), second = h.angle(a, d, b);
    return degree_measure(same_side ? first - second : first + second - 180, 2 * angle_floor);
  };
}

claim concyclic_claim(int r) { return {{concyclic(facts::concyclic_points_table::live(r).points)}}; }

claim parallel_claim(int r) {
  const auto& f = facts::parallel_lines_table::live(r);
  const auto l1 = line_ends(f.lines[0]), l2 = line_ends(f.lines[1]);
  if (!l1 || !l2) return cannot("no line");
  return {{parallel(l1->first, l1->second, l2->first, l2->second)}};
}

claim perpendicular_claim(int r) {
  const auto& f = facts::perpendicular_lines_table::live(r);
  const auto l1 = line_ends(f.lines[0]), l2 = line_ends(f.lines[1]);
  if (!l1 || !l2) return cannot("no line");
  claim c{{perpendicular(l1->first, l1->second, l2->first, l2->second)}};
  if (f.foot > 0) {
    c.checks.push_back(on_line(f.foot, l1->first, l1->second));
    c.checks.push_back(on_line(f.foot, l2->first, l2->second));
  }
  return c;
}

claim ratio_claim(int r) {
  const auto& f = facts::segment_ratios_table::live(r);
  const auto v = amount_of(f.value);
  if (!v) return cannot("value not a number");
  return {{equal_lengths(f.points[0], f.points[1], f.points[2], f.points[3], *v)}};
}

claim proportion_claim(int r) {
  const auto e = facts::proportional_segments_table::live(r).ends;
  return {{[=](const geometry& g) {
    return relative_measure(g.length(e[0], e[1]) * g.length(e[6], e[7]), g.length(e[2], e[3]) * g.length(e[4], e[5]));
  }}};
}

claim midpoint_claim(int r) {
  const auto e = facts::midpoints_table::live(r).ends;
  return {{midpoint(e[0], e[1], e[2])}};
}

claim equal_segments_claim(int r) {
  const auto p = facts::equal_segments_table::live(r).points;
  return {{equal_lengths(p[0], p[1], p[2], p[3])}};
}

claim length_claim(int r) {
  const auto& f = facts::segment_lengths_table::live(r);
  const auto number = length_value(f);
  const auto v = number ? constant(*number) : amount_of(f.current_value.empty() ? f.value : f.current_value);
  if (!v) return cannot("value not a number");
  if (!scale) return cannot("no scale");
  const int a = f.points[0], b = f.points[1];
  return {{scaled([a, b](const geometry& g) { return g.length(a, b); }, *v, 1)}};
}

claim angle_relation_claim(int r) {
  const auto& f = facts::angle_relation_at(r);
  const std::array<int, 3> angles{f.angle1, f.angle2, f.angle3};
  std::array<double, 3> k{};
  for (int i = 0; i < 3; ++i) {
    const auto number = coefficient_of(f.coefficients[i]);
    if (!number) return cannot("coefficient not a number");
    k[i] = angles[i] == 0 ? 0 : *number;
    if (k[i] != 0 && !valid_angle(angles[i])) return cannot("no angle");
  }
  const auto v = number_of(f.value);
  if (!v) return cannot("value not a number");
  const double floor = angle_floor * std::max(1.0, std::abs(k[0]) + std::abs(k[1]) + std::abs(k[2]));
  return {{[=](const geometry& g) {
    double sum = 0;
    for (int i = 0; i < 3; ++i)
      if (k[i] != 0) sum += k[i] * angle_of(g, angles[i]);
    return degree_measure(sum - *v, floor);
  }}};
}

// The vertices of a triangle pair's second triangle in the order of the
// first's stored vertices.
std::pair<std::array<int, 3>, std::array<int, 3>> corresponding(const facts::triangle_pair_layer_rec& pair) {
  std::array<int, 3> second{}, angles{}, sides{}, indices{};
  facts::triangle_parts_by_case(pair.triangles[1], pair.code, second, angles, sides, indices);
  return {facts::triangles_table::live(pair.triangles[0]).vertices, second};
}

bool valid_triangle(int t) { return t >= 1 && t <= figure::table_counts.triangles_count; }

template <typename Table>
claim triangle_pair_claim(int r, bool congruent) {
  const auto& pair = Table::live(r);
  if (!valid_triangle(pair.triangles[0]) || !valid_triangle(pair.triangles[1])) return cannot("no triangle");
  const auto correspondence = corresponding(pair);
  const std::array<int, 3>& s = correspondence.first;
  const std::array<int, 3>& t = correspondence.second;
  if (t[0] == 0) return cannot("no correspondence");
  claim c;
  constexpr std::array<std::pair<int, int>, 3> sides{{{0, 1}, {1, 2}, {0, 2}}};
  if (congruent) {
    for (const auto& [i, j] : sides) c.checks.push_back(equal_lengths(s[i], s[j], t[i], t[j]));
    return c;
  }
  for (const auto& side : {sides[1], sides[2]}) {
    const int i = side.first, j = side.second;
    c.checks.push_back([=](const geometry& g) {
      return relative_measure(g.length(s[0], s[1]) * g.length(t[i], t[j]), g.length(t[0], t[1]) * g.length(s[i], s[j]));
    });
  }
  return c;
}

// A quadrilateral's vertices in order round it.
std::optional<std::array<int, 4>> quadrilateral(int q) {
  if (q < 1 || q > figure::table_counts.quadrilaterals_count) return std::nullopt;
  return facts::quadrilateral_at(q).vertices;
}

std::vector<check> parallelogram_checks(const std::array<int, 4>& v) {
  const auto [a, b, c, d] = v;
  return {parallel(a, b, d, c), parallel(b, c, a, d)};
}

enum class quadrilateral_class { parallelogram, rhombus, rectangle, square };

claim class_claim(int q, quadrilateral_class kind) {
  const auto v = quadrilateral(q);
  if (!v) return cannot("no quadrilateral");
  const auto [a, b, c, d] = *v;
  claim claimed{parallelogram_checks(*v)};
  if (kind == quadrilateral_class::rhombus || kind == quadrilateral_class::square)
    claimed.checks.push_back(equal_lengths(a, b, b, c));
  if (kind == quadrilateral_class::rectangle || kind == quadrilateral_class::square)
    claimed.checks.push_back(angle_size(a, b, c, 90));
  return claimed;
}

template <typename Table>
claim class_table_claim(int r, quadrilateral_class kind) {
  return class_claim(Table::live(r).quadrilateral, kind);
}

claim trapezoid_claim(int r) {
  const auto& f = facts::trapezoids_table::live(r);
  const auto [a, b, c, d] = f.vertices;
  claim claimed{{parallel(a, b, d, c)}};
  const auto v = quadrilateral(f.quadrilateral);
  if (v && facts::quadrilateral_at(f.quadrilateral).class_code == facts::class_isosceles_trapezoid)
    claimed.checks.push_back(equal_lengths(a, d, b, c));
  return claimed;
}

claim regular_polygon_claim(int r) {
  const auto& f = facts::regular_polygons_table::live(r);
  const int n = f.vertex_count;
  if (n < 3 || n > facts::max_regular_polygon_vertices) return cannot("vertex count");
  const auto& v = f.vertices;
  const double interior = 180.0 * (n - 2) / n;
  claim c;
  for (int i = 0; i < n; ++i) {
    const int previous = v[(i + n - 1) % n], here = v[i], next = v[(i + 1) % n];
    if (i > 0) c.checks.push_back(equal_lengths(here, next, v[0], v[1]));
    c.checks.push_back(angle_size(previous, here, next, interior));
  }
  return c;
}

// The minor arc's length in pixels.
double arc_length(const geometry& g, int arc) {
  if (arc < 1 || arc > figure::table_counts.arcs_count) return nan;
  const auto& a = figure::arc_at(arc);
  const auto [centre, radius] = g.circle(a.circle);
  const vec p = g.at(a.first_end) - centre, q = g.at(a.second_end) - centre;
  return radius * std::atan2(std::abs(cross(p, q)), dot(p, q));
}

claim equal_arcs_claim(int r) {
  const auto& f = facts::equal_arcs_table::live(r);
  const int first = f.first_arc, second = f.second_arc;
  return {{[=](const geometry& g) { return relative_measure(arc_length(g, first), arc_length(g, second)); }}};
}

// The circle's centre point lies as far from each of the three points.
claim circumcircle_claim(int r) {
  const auto& f = rules::circumcircles_table::live(r);
  if (!figure::valid_circle(f.circle)) return cannot("no circle");
  const int o = figure::circle_at(f.circle).centre;
  if (o <= 0) return cannot("no centre");
  const auto p = f.points;
  return {{equal_lengths(o, p[0], o, p[1]), equal_lengths(o, p[0], o, p[2])}};
}

claim tangent_claim(int r) {
  const auto& f = facts::tangents_table::live(r);
  const auto line = line_ends(f.line);
  if (!line) return cannot("no line");
  const int a = line->first, b = line->second;
  claim c;
  for (int i = 0; i < 2; ++i) {
    const int circle = f.circles[i];
    if (circle == 0) continue;
    const int touch = f.touch_points[i];
    c.checks.push_back([=](const geometry& g) {
      const auto [centre, radius] = g.circle(circle);
      const vec base = g.at(b) - g.at(a);
      const double distance = std::abs(cross(base, centre - g.at(a))) / norm(base);
      return pixel_measure(distance - radius, 2 * radius);
    });
    if (touch == 0) continue;
    c.checks.push_back(on_line(touch, a, b));
    c.checks.push_back([=](const geometry& g) {
      const auto [centre, radius] = g.circle(circle);
      return pixel_measure(norm(g.at(touch) - centre) - radius, 2 * radius);
    });
  }
  return c;
}

claim segment_sum_claim(int r) {
  const auto& f = facts::segment_sums_table::live(r);
  const auto& p = f.points;
  return length_sum({{p[0], p[1]}, {p[2], p[3]}}, {f.coefficients[0], f.coefficients[1]}, f.value);
}

claim segment_relation_claim(int r) {
  const auto& f = facts::segment_relations_table::live(r);
  const auto& p = f.points;
  std::vector<std::pair<int, int>> segments;
  std::vector<std::string> coefficients;
  for (int i = 0; i < 3; ++i) {
    if (f.coefficients[i] == "0" || p[2 * i] == 0) continue;
    segments.emplace_back(p[2 * i], p[2 * i + 1]);
    coefficients.push_back(f.coefficients[i]);
  }
  return length_sum(segments, coefficients, f.value);
}

claim double_segment_sum_claim(int r) {
  const auto& p = facts::segment_facts.double_segment_sums[r].layers[figure::live_layer].points;
  return length_sum({{p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}}, {"1", "1", "-2"}, "0");
}

claim perpendicular_bisector_claim(int r) {
  const auto& f = facts::perpendicular_bisectors_table::live(r);
  claim c{{equal_lengths(f.point, f.end1, f.point, f.end2)}};
  if (f.foot > 0) c.checks.push_back(midpoint(f.end1, f.foot, f.end2));
  if (const auto bisector = line_ends(f.bisector)) {
    c.checks.push_back(perpendicular(bisector->first, bisector->second, f.end1, f.end2));
    if (f.foot > 0) c.checks.push_back(on_line(f.foot, bisector->first, bisector->second));
  }
  return c;
}

template <typename Table>
claim isosceles_claim(int r, bool right) {
  const auto& f = Table::live(r);
  if (!valid_triangle(f.triangle)) return cannot("no triangle");
  std::array<int, 3> v{}, angles{}, sides{}, indices{};
  facts::triangle_parts_by_case(f.triangle, f.apex_case, v, angles, sides, indices);
  if (v[0] == 0) return cannot("no apex");
  claim c{{equal_lengths(v[0], v[1], v[0], v[2])}};
  if (right) c.checks.push_back(angle_size(v[1], v[0], v[2], 90));
  return c;
}

// The vertices of an area component; empty for none.
std::vector<int> component_vertices(int kind, int number) {
  if (kind == facts::kind_triangle && valid_triangle(number)) {
    const auto& v = facts::triangles_table::live(number).vertices;
    return {v[0], v[1], v[2]};
  }
  if (const auto q = kind == facts::kind_quadrilateral ? quadrilateral(number) : std::nullopt)
    return {(*q)[0], (*q)[1], (*q)[2], (*q)[3]};
  return {};
}

// An x the conditions hold: the one x at which every given length in x
// comes out as drawn, within what a hand-drawn figure is off by; none when
// the lengths leave more than one, or none. It follows the points through
// the first of those lengths, to first order.
void find_typed_unknown() {
  struct given_length {
    std::string value;
    int a = 0, b = 0;
  };
  std::vector<given_length> lengths;
  for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
    const auto& l = facts::segment_lengths_table::live(r);
    if (facts::segment_facts.segment_lengths[r].tail.status == facts::status_deleted || !given(l.head)) continue;
    if (arith::value_contains_text(l.value, "x", 1) != 0) lengths.push_back({l.value, l.points[0], l.points[1]});
  }
  if (lengths.empty()) return;
  const auto units = scale->units_per_pixel;
  const auto drawn = [units](const given_length& l, const geometry& g) { return g.length(l.a, l.b) * units(g); };
  const geometry figure_itself;
  std::vector<double> xs;
  for (const double x : arith::unknown_values_giving(lengths[0].value, "x", drawn(lengths[0], figure_itself))) {
    const bool fits = std::all_of(lengths.begin() + 1, lengths.end(), [&](const given_length& l) {
      const auto at = with_x(l.value, x);
      return at && std::abs(relative(*at, drawn(l, figure_itself))) <= 0.15;
    });
    if (fits && (xs.empty() || std::abs(relative(xs.back(), x)) > 1e-3)) xs.push_back(x);
  }
  if (xs.size() != 1) return;
  const double x0 = xs[0], h = 0.01 * std::max(1.0, std::abs(x0));
  const auto above = with_x(lengths[0].value, x0 + h), below = with_x(lengths[0].value, x0 - h);
  if (!above || !below || *above == *below) return;
  const double slope = (*above - *below) / (2 * h), d0 = drawn(lengths[0], figure_itself);
  const given_length first = lengths[0];
  drawn_x = [=](const geometry& g) { return x0 + (drawn(first, g) - d0) / slope; };
}

// The length or area the search set the unknown "x" for: the element that
// sets it names the fact that holds x; or else an x the conditions hold.
// Measured through the scale.
void find_unknown() {
  drawn_x = nullptr;
  if (!scale) return;
  const auto units = scale->units_per_pixel;
  const auto& texts = facts::auxiliary_element_data.auxiliary_element_texts;
  for (int n = 1; n <= figure::table_counts.auxiliary_elements_count && n < int(texts.size()); ++n) {
    const int record = texts[n].fact_number;
    if (texts[n].kind == facts::kind_segment_lengths && record >= 1 &&
        record <= figure::table_counts.segment_lengths_count) {
      const auto& length = facts::segment_lengths_table::live(record);
      if (length.value != "x") continue;
      const int a = length.points[0], b = length.points[1];
      drawn_x = [a, b, units](const geometry& g) { return g.length(a, b) * units(g); };
      return;
    }
    if (texts[n].kind == facts::kind_areas && record >= 1 && record <= figure::table_counts.areas_count) {
      const auto& area = facts::areas_table::live(record);
      const auto vertices = component_vertices(area.component_kind, area.component);
      if (area.initial_value != "x" || vertices.empty()) continue;
      drawn_x = [vertices, units](const geometry& g) { return g.area(vertices) * units(g) * units(g); };
      return;
    }
  }
  find_typed_unknown();
}

claim area_claim(int r) {
  const auto& f = facts::areas_table::live(r);
  const auto vertices = component_vertices(f.component_kind, f.component);
  if (vertices.empty()) return cannot("no figure");
  const auto v = amount_of(f.value);
  if (!v) return cannot("value not a number");
  if (!scale) return cannot("no scale");
  return {{scaled([vertices](const geometry& g) { return g.area(vertices); }, *v, 2)}};
}

claim area_relation_claim(int r) {
  const auto& f = facts::area_relations_table::live(r);
  const auto first = component_vertices(f.components[0].kind, f.components[0].number);
  const auto second = component_vertices(f.components[1].kind, f.components[1].number);
  if (first.empty() || second.empty()) return cannot("no figure");
  const auto v = amount_of(f.value);
  if (!v) return cannot("value not a number");
  return {{[=, value = *v](const geometry& g) {
    return relative_measure(g.area(first), value(g) * g.area(second), 2 * relative_floor);
  }}};
}

claim perimeter_claim(int r) {
  const auto& f = facts::triangle_perimeters_table::live(r);
  if (!valid_triangle(f.triangle)) return cannot("no triangle");
  const auto v = amount_of(f.value);
  if (!v) return cannot("value not a number");
  if (!scale) return cannot("no scale");
  const auto p = facts::triangles_table::live(f.triangle).vertices;
  return {{scaled([p](const geometry& g) { return g.length(p[0], p[1]) + g.length(p[1], p[2]) + g.length(p[2], p[0]); },
                  *v, 1)}};
}

template <typename Table>
claim circle_quantity_claim(int r, bool area) {
  const auto& f = Table::live(r);
  const auto v = amount_of(f.value);
  if (!v) return cannot("value not a number");
  if (!scale) return cannot("no scale");
  const int circle = f.circle;
  return {{scaled(
      [circle, area](const geometry& g) {
        const double radius = g.circle(circle).second;
        return area ? pi * radius * radius : 2 * pi * radius;
      },
      *v, area ? 2 : 1)}};
}

claim sector_area_claim(int r) {
  const auto& f = facts::sector_areas_table::live(r);
  const auto v = amount_of(f.value);
  if (!v) return cannot("value not a number");
  if (!scale) return cannot("no scale");
  const auto p = f.points;
  const auto units = scale->units_per_pixel;
  // The sector of the smaller angle, or of the larger.
  return {{[=, v = *v](const geometry& g) {
    const double value = v(g);
    const double radius = g.length(p[0], p[1]);
    const double angle = g.angle(p[0], p[1], p[2]) * pi / 180;
    const double k = units(g) * units(g) * radius * radius / 2;
    const measure smaller = relative_measure(k * angle, value, 2 * relative_floor);
    const measure larger = relative_measure(k * (2 * pi - angle), value, 2 * relative_floor);
    return std::abs(smaller.residual) <= std::abs(larger.residual) ? smaller : larger;
  }}};
}

claim trig_claim(int r) {
  const auto& f = facts::trig_values_table::live(r);
  if (!valid_angle(f.angle)) return cannot("no angle");
  claim c;
  const int angle = f.angle;
  const std::array<std::pair<const std::string*, double (*)(double)>, 4> functions{{
      {&f.sine, [](double t) { return std::sin(t); }},
      {&f.cosine, [](double t) { return std::cos(t); }},
      {&f.tangent, [](double t) { return std::tan(t); }},
      {&f.cotangent, [](double t) { return 1 / std::tan(t); }},
  }};
  for (const auto& [text, function] : functions) {
    if (text->empty()) continue;
    const auto v = amount_of(*text);
    if (!v) return cannot("value not a number");
    const auto of = function;
    c.checks.push_back([=, value = *v](const geometry& g) {
      const double t = angle_of(g, angle) * pi / 180, step = angle_floor * pi / 180;
      // The floor: what 0.5° changes the function by.
      return measure{of(t) - value(g), std::abs(of(t + step) - of(t)), unit::number};
    });
  }
  return c;
}

// A term's value with the power of length it carries (1 a length, 2 an
// area, 0 a number or an angle in degrees); none when it holds something
// the audit cannot evaluate.
struct term_value {
  double value = nan;
  int power = 0;
};

std::optional<term_value> quantity_value(const geometry& g, const std::array<int, 2>& q, int depth);

std::optional<term_value> evaluate_term(const geometry& g, int term, int depth) {
  if (!facts::valid_term(term) || depth > 20) return std::nullopt;
  const auto& t = facts::term_at(term);
  const auto k1 = coefficient_of(t.coefficients[0]), k2 = coefficient_of(t.coefficients[1]);
  if (!k1 || !k2) return std::nullopt;
  const auto first = t.factor1 == std::array<int, 2>{} ? std::optional<term_value>(term_value{1, 0})
                                                       : quantity_value(g, t.factor1, depth + 1);
  if (!first) return std::nullopt;
  if (t.operator_char == facts::term_single) return term_value{*k1 * first->value, first->power};
  const auto second = quantity_value(g, t.factor2, depth + 1);
  if (!second) return std::nullopt;
  switch (t.operator_char) {
    case facts::term_product:
      return term_value{*k1 * first->value * *k2 * second->value, first->power + second->power};
    case facts::term_quotient:
      return term_value{*k1 * first->value / (*k2 * second->value), first->power - second->power};
    case facts::term_sum:
    case facts::term_difference: {
      if (first->power != second->power) return std::nullopt;
      const double sign = t.operator_char == facts::term_sum ? 1 : -1;
      return term_value{*k1 * first->value + sign * *k2 * second->value, first->power};
    }
    default:
      return std::nullopt;
  }
}

std::optional<term_value> quantity_value(const geometry& g, const std::array<int, 2>& q, int depth) {
  const auto [first, code] = q;
  if (first > 0 && code > 0) return term_value{g.length(first, code), 1};
  const double t = angle_of(g, first) * pi / 180;
  switch (code) {
    case facts::operand_is_term: return evaluate_term(g, first, depth);
    case facts::quantity_sine: return term_value{std::sin(t), 0};
    case facts::quantity_cosine: return term_value{std::cos(t), 0};
    case facts::quantity_tangent: return term_value{std::tan(t), 0};
    case facts::quantity_cotangent: return term_value{1 / std::tan(t), 0};
    case facts::quantity_angle: return term_value{angle_of(g, first), 0};
    case facts::quantity_triangle_area: {
      if (!valid_triangle(first)) return std::nullopt;
      const auto& v = facts::triangles_table::live(first).vertices;
      return term_value{g.area({v[0], v[1], v[2]}), 2};
    }
    default:
      return std::nullopt;
  }
}

// Σ k·term = constant, each term through the scale by its power of length.
claim term_sum_claim(const std::vector<std::pair<amount, int>>& terms, const amount& right_side) {
  const geometry g;
  int power = -1, highest = 0;
  bool mixed = false;
  for (const auto& [k, term] : terms) {
    const auto value = evaluate_term(g, term, 0);
    if (!value) return cannot("term not evaluated");
    mixed = mixed || (power >= 0 && value->power != power);
    power = value->power;
    highest = std::max(highest, power);
  }
  // Terms of one kind equal to 0 need no scale; else each term takes the
  // scale to its own power (a length and a squared length in x, say).
  const bool scaled = highest > 0 && (mixed || right_side(g) != 0);
  if (scaled && !scale) return cannot("no scale");
  const auto units = scale ? scale->units_per_pixel : nullptr;
  return {{[=](const geometry& h) {
    const double constant = right_side(h);
    double left = std::max(-constant, 0.0), right = std::max(constant, 0.0);
    for (const auto& [c, term] : terms) {
      const auto value = evaluate_term(h, term, 0);
      const double k = scaled && value ? std::pow(units(h), value->power) : 1;
      const double part = c(h) * k * (value ? value->value : nan);
      (part >= 0 ? left : right) += std::abs(part);
    }
    return relative_measure(left, right, std::max(highest, 1) * relative_floor);
  }}};
}

// ---------------------------------------------------------------------------
// Vectors of the vector method: a value a·u + b·v names the vector a·U + b·V,
// U and V the base vectors whose values were posed as "u" and "v".

using point_pair = std::pair<int, int>;

// A line vector from its first point to its second.
std::optional<point_pair> line_vector_ends(int vector) {
  if (vector < 1 || vector > figure::table_counts.line_vectors_count) return std::nullopt;
  const auto& points = facts::line_vectors[vector].layers[figure::live_layer].points;
  return point_pair{points[0], points[1]};
}

// The vector a base letter was posed for: the value resting on the
// auxiliary element that poses it.
std::optional<point_pair> base_vector(const std::string& letter) {
  for (int r = 1; r <= figure::table_counts.vector_values_count; ++r) {
    const auto& f = rules::vector_values_table::live(r);
    if (f.head.premise_count != 1 || f.head.premises[0].kind != facts::kind_auxiliary_element_texts) continue;
    const auto ends = line_vector_ends(f.vector);
    if (ends && f.value == letter) return ends;
    if (ends && f.value == "-" + letter) return point_pair{ends->second, ends->first};
  }
  return std::nullopt;
}

// A value in u and v: its two coefficients and its plain number.
struct vector_parts {
  double u = 0, v = 0, number = 0;
};

std::optional<vector_parts> parts_of(const std::string& value) {
  const auto at = [&value](const char* u, const char* v) {
    return number_of(arith::substitute_unknown(arith::substitute_unknown(value, "u", u), "v", v));
  };
  const auto none = at("0", "0"), u = at("1", "0"), v = at("0", "1");
  if (!none || !u || !v) return std::nullopt;
  return vector_parts{*u - *none, *v - *none, *none};
}

// Σ k·(vector) = value: the vectors with their factors, the value in u and
// v. A plain number in the value names no vector and is claimed false.
claim vector_sum_claim(const std::vector<std::pair<double, point_pair>>& terms, const std::string& value) {
  const auto parts = parts_of(value);
  if (!parts) return cannot("value not in u and v");
  const auto u = base_vector("u"), v = base_vector("v");
  if ((parts->u != 0 && !u) || (parts->v != 0 && !v)) return cannot("no base vector");
  const vector_parts p = *parts;
  return {{[=](const geometry& g) {
    const auto along = [&g](const point_pair& ends) { return g.at(ends.second) - g.at(ends.first); };
    vec left{0, 0};
    double longest = 0;
    for (const auto& [k, ends] : terms) {
      left = left + k * along(ends);
      longest = std::max(longest, std::abs(k) * norm(along(ends)));
    }
    vec right{0, 0};
    if (p.u != 0) right = right + p.u * along(*u);
    if (p.v != 0) right = right + p.v * along(*v);
    const double number_off = p.number != 0 ? 1e9 : 0;
    return pixel_measure(norm(left - right) + number_off, std::max(longest, norm(right)));
  }}};
}

claim vector_claim(int vector, const std::string& value) {
  const auto ends = line_vector_ends(vector);
  if (!ends) return cannot("no line vector");
  return vector_sum_claim({{1.0, *ends}}, value);
}

claim vector_value_claim(int r) {
  const auto& f = rules::vector_values_table::live(r);
  return vector_claim(f.vector, f.value);
}

bool vector_term(int term) {
  if (term <= 0 || !facts::valid_term(term)) return false;
  const auto& t = facts::term_at(term);
  return t.operator_char == facts::term_single && t.factor1[1] == facts::quantity_vector;
}

// An equation over vectors: its numbers are values in u and v.
claim vector_equation_claim(const facts::equation_layer_rec& f) {
  std::vector<std::pair<double, point_pair>> terms;
  std::string right = f.constant;
  for (int i = 0; i < 4; ++i) {
    const int t = f.term_numbers[i];
    if (t == 0) {
      if (!f.coefficients[i].empty() && f.coefficients[i] != "0") right = arith::subtract(right, f.coefficients[i]);
      continue;
    }
    if (!vector_term(t)) return cannot("vectors with other quantities");
    const auto k = coefficient_of(f.coefficients[i]);
    const auto ends = line_vector_ends(facts::term_at(t).factor1[0]);
    if (!k || !ends) return cannot("coefficient not a number");
    terms.emplace_back(*k, *ends);
  }
  return vector_sum_claim(terms, right);
}

claim equation_claim(int r) {
  const auto& f = facts::equations_table::live(r);
  // An expression whose value a conclusion asks for claims nothing yet.
  if (f.constant.empty()) return cannot("value asked");
  for (const int t : f.term_numbers)
    if (vector_term(t)) return vector_equation_claim(f);
  auto constant = amount_of(f.constant);
  if (!constant) return cannot("value not a number");
  std::vector<std::pair<amount, int>> terms;
  for (int i = 0; i < 4; ++i) {
    const bool number = f.term_numbers[i] == 0;
    if (number && (f.coefficients[i].empty() || f.coefficients[i] == "0")) continue;
    const auto k = coefficient_amount(f.coefficients[i]);
    if (!k) return cannot("coefficient not a number");
    // A number without a term (an expression's known part) moves right.
    if (number)
      constant = [right = *constant, part = *k](const geometry& g) { return right(g) - part(g); };
    else
      terms.emplace_back(*k, f.term_numbers[i]);
  }
  return term_sum_claim(terms, *constant);
}

// An equation in x, a·x² + b·x + c = 0, with x as the figure draws it.
claim quadratic_equation_claim(int r) {
  const auto& f = facts::quadratic_equations_table::live(r);
  if (!drawn_x) return cannot("x not drawn");
  std::array<amount, 3> k;
  const std::array<const std::string*, 3> texts{&f.a, &f.b, &f.c};
  for (int i = 0; i < 3; ++i) {
    const auto value = amount_of(texts[i]->empty() ? "0" : *texts[i]);
    if (!value) return cannot("coefficient not a number");
    k[i] = *value;
  }
  return {{[k, x = drawn_x](const geometry& g) {
    const double at = x(g);
    double left = 0, right = 0;
    for (const double part : {k[0](g) * at * at, k[1](g) * at, k[2](g)}) (part >= 0 ? left : right) += std::abs(part);
    return relative_measure(left, right, 2 * relative_floor);
  }}};
}

claim common_angle_claim(int r) {
  const int angle = facts::common_angles_table::live(r).angle;
  return {{[angle](const geometry& g) {
    // A proper angle: neither 0° nor 180°.
    const double size = angle_of(g, angle);
    return degree_measure(size > 0 && size < 180 ? 0 : 180);
  }}};
}

claim common_side_claim(int r) {
  const auto p = facts::common_sides_table::live(r).points;
  return {{[p](const geometry& g) { return pixel_measure(g.length(p[0], p[1]) > 0 ? 0 : 1000, 0); }}};
}

// The claims of the declared fact kinds, each with the table it reads; a
// declared kind missing here, or declared with another table (a test's
// own), is listed as unchecked.
struct kind_claim {
  const facts::fact_kind_rec* table;
  claim (*of)(int record);
};

template <typename Table>
kind_claim claim_of(claim (*of)(int)) {
  return {&Table::kind, of};
}

const std::map<int, kind_claim>& kind_claims() {
  using namespace prover;
  using namespace facts;
  static const std::map<int, kind_claim> claims = {
      {facts::kind_collinear_points, claim_of<collinear_points_table>(collinear_claim)},
      {facts::kind_concyclic_points, claim_of<concyclic_points_table>(concyclic_claim)},
      {facts::kind_common_angles, claim_of<common_angles_table>(common_angle_claim)},
      {facts::kind_parallel_lines, claim_of<parallel_lines_table>(parallel_claim)},
      {facts::kind_perpendicular_lines, claim_of<perpendicular_lines_table>(perpendicular_claim)},
      {facts::kind_segment_ratios, claim_of<segment_ratios_table>(ratio_claim)},
      {facts::kind_proportional_segments, claim_of<proportional_segments_table>(proportion_claim)},
      {facts::kind_midpoints, claim_of<midpoints_table>(midpoint_claim)},
      {facts::kind_congruent_triangles, claim_of<congruent_triangles_table>([](int r) {
         return triangle_pair_claim<congruent_triangles_table>(r, true);
       })},
      {facts::kind_similar_triangles,
       claim_of<similar_triangles_table>([](int r) { return triangle_pair_claim<similar_triangles_table>(r, false); })},
      {facts::kind_equal_segments, claim_of<equal_segments_table>(equal_segments_claim)},
      {facts::kind_trapezoids, claim_of<trapezoids_table>(trapezoid_claim)},
      {facts::kind_common_sides, claim_of<common_sides_table>(common_side_claim)},
      {facts::kind_segment_relations, claim_of<segment_relations_table>(segment_relation_claim)},
      {facts::kind_segment_lengths, claim_of<segment_lengths_table>(length_claim)},
      {facts::kind_angle_relations, claim_of<angle_relations_table>(angle_relation_claim)},
      {facts::kind_equal_arcs, claim_of<equal_arcs_table>(equal_arcs_claim)},
      {facts::kind_tangents, claim_of<tangents_table>(tangent_claim)},
      {facts::kind_circumcircles, claim_of<rules::circumcircles_table>(circumcircle_claim)},
      {facts::kind_segment_sums, claim_of<segment_sums_table>(segment_sum_claim)},
      {facts::kind_area_relations, claim_of<area_relations_table>(area_relation_claim)},
      {facts::kind_regular_polygons, claim_of<regular_polygons_table>(regular_polygon_claim)},
      {facts::kind_isosceles_triangles,
       claim_of<isosceles_triangles_table>([](int r) { return isosceles_claim<isosceles_triangles_table>(r, false); })},
      {facts::kind_isosceles_right_triangles, claim_of<isosceles_right_triangles_table>([](int r) {
         return isosceles_claim<isosceles_right_triangles_table>(r, true);
       })},
      {facts::kind_parallelograms, claim_of<parallelograms_table>([](int r) {
         return class_table_claim<parallelograms_table>(r, quadrilateral_class::parallelogram);
       })},
      {facts::kind_rhombi,
       claim_of<rhombi_table>([](int r) { return class_table_claim<rhombi_table>(r, quadrilateral_class::rhombus); })},
      {facts::kind_rectangles, claim_of<rectangles_table>([](int r) {
         return class_table_claim<rectangles_table>(r, quadrilateral_class::rectangle);
       })},
      {facts::kind_areas, claim_of<areas_table>(area_claim)},
      {facts::kind_circle_areas,
       claim_of<circle_areas_table>([](int r) { return circle_quantity_claim<circle_areas_table>(r, true); })},
      {facts::kind_sector_areas, claim_of<sector_areas_table>(sector_area_claim)},
      {facts::kind_triangle_perimeters, claim_of<triangle_perimeters_table>(perimeter_claim)},
      {facts::kind_circle_circumferences, claim_of<circle_circumferences_table>([](int r) {
         return circle_quantity_claim<circle_circumferences_table>(r, false);
       })},
      {facts::kind_perpendicular_bisectors, claim_of<perpendicular_bisectors_table>(perpendicular_bisector_claim)},
      {facts::kind_trig_values, claim_of<facts::trig_values_table>(trig_claim)},
      {facts::kind_equations, claim_of<equations_table>(equation_claim)},
      {facts::kind_quadratic_equations, claim_of<facts::quadratic_equations_table>(quadratic_equation_claim)},
      {facts::kind_vector_values, claim_of<rules::vector_values_table>(vector_value_claim)},
  };
  return claims;
}

// ---------------------------------------------------------------------------
// The walk.

struct auditor {
  audit_result result;

  void unchecked(const std::string& table, const std::string& why) { ++result.unchecked[table + " (" + why + ")"]; }

  // Judges a claim; a false one is reported with `text` and its rule (0
  // for a given fact, below 0 for a record that keeps no reason).
  void judge_claim(const std::string& table, const claim& c, const std::function<std::string()>& text, int rule) {
    if (!c.unchecked.empty()) return unchecked(table, c.unchecked);
    std::optional<verdict> worst;
    bool degenerate = false;
    for (const check& each : c.checks) {
      const verdict v = judge(each);
      degenerate = degenerate || v.degenerate;
      if (!v.holds && (!worst || std::abs(v.residual) > std::abs(worst->residual))) worst = v;
    }
    if (worst) {
      const std::string cited = rule > 0 ? " (rule " + std::to_string(rule) + ")" : rule == 0 ? " (given)" : "";
      result.false_facts.push_back(text() + cited + ": " + off_text(*worst));
    } else if (degenerate) {
      unchecked(table, "degenerate figure");
    } else {
      ++result.checked;
    }
  }

  void fact_kinds() {
    for (int kind = 0; kind < facts::kind_code_count; ++kind) {
      const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
      if (table == nullptr) continue;
      const auto found = kind_claims().find(kind);
      const bool checked = found != kind_claims().end() && found->second.table == table;
      for (int r = 1; r <= table->index.count(); ++r) {
        if (table->tail(r).status == facts::status_deleted) continue;
        if (!checked) {
          unchecked(table->index.name, "no check");
          continue;
        }
        judge_claim(table->index.name, found->second.of(r), [kind, r] { return fact_sentence(kind, r); },
                    table->head(r).rule);
      }
    }
  }

  // The fact tables that keep no sort order and are not declared as kinds.
  void undeclared_tables() {
    // A division of an angle into three equal parts: each part a third of
    // the whole.
    for (int r = 1; r <= figure::table_counts.angle_list_count; ++r) {
      const rules::trisected_angle_layer_rec& division = rules::trisected_angle_at(r);
      if (division.vertex_point == 0) continue;
      claim thirds;
      for (const int part : division.part_angles)
        thirds.checks.push_back([whole = division.whole_angle, part](const geometry& g) {
          return degree_measure(3 * angle_of(g, part) - angle_of(g, whole), 3 * angle_floor);
        });
      judge_claim("trisected_angles", thirds,
                  [&division] { return facts::angle_name(division.whole_angle) + " trisected"; }, division.head.rule);
    }
    auto& squares = facts::quadrilateral_facts.squares;
    for (int r = 1; r <= figure::table_counts.squares_count; ++r) {
      if (squares[r].tail.status == facts::status_deleted) continue;
      const auto& layer = squares[r].layers[figure::live_layer];
      judge_claim(
          "squares", class_claim(layer.quadrilateral, quadrilateral_class::square),
          [r] { return fact_sentence(facts::kind_squares, r); }, layer.head.rule);
    }
    auto& sums = facts::segment_facts.double_segment_sums;
    for (int r = 1; r <= figure::table_counts.double_segment_sums_count; ++r) {
      if (sums[r].tail.status == facts::status_deleted) continue;
      judge_claim(
          "double_segment_sums", double_segment_sum_claim(r),
          [r] { return fact_sentence(facts::kind_double_segment_sums, r); },
          sums[r].layers[figure::live_layer].head.rule);
    }
  }

  // The rule of the angle relation that gave an angle its size.
  static int angle_rule(int relation) {
    if (relation < 1 || relation > figure::table_counts.angle_relations_count) return -1;
    return facts::angle_relation_at(relation).head.rule;
  }

  // Sizes the figure's angles keep once known.
  void angle_sizes() {
    for (int a = 1; a <= figure::table_counts.angles_count; ++a) {
      const auto& angle = figure::angle_at(a);
      if (angle.value.empty() || angle.status == facts::status_deleted) continue;
      const auto v = number_of(angle.value);
      const auto text = [a, &angle] { return facts::angle_name(a) + "=" + facts::angle_value_text(angle.value); };
      judge_claim("angles", v ? claim{{angle_size(angle.first_point, angle.vertex, angle.second_point, *v)}}
                              : cannot("value not a number"),
                  text, angle_rule(angle.value_relation));
    }
  }

  // What the triangles keep of their sides' ratios, perimeter and area.
  void triangle_elements() {
    for (int t = 1; t <= figure::table_counts.triangles_count; ++t) {
      const auto& triangle = facts::triangles_table::live(t);
      const auto& v = triangle.vertices;
      std::string name = "△";
      for (int p : v) name += figure::point_at(p).name;
      for (int k = 0; k < 3; ++k) {
        const std::string& ratio = triangle.side_ratio_texts[k];
        if (ratio.empty()) continue;
        const auto r = amount_of(ratio);
        const int a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
        const auto text = [&, a, b, c] {
          return name + ": " + figure::point_at(a).name + figure::point_at(b).name + "/" + figure::point_at(a).name +
                 figure::point_at(c).name + "=" + ratio;
        };
        judge_claim("triangles (side ratio)", r ? claim{{equal_lengths(a, b, a, c, *r)}} : cannot("value not a number"),
                    text, -1);
      }
      const auto length_claim_of = [&](const std::string& value, int power) -> claim {
        const auto number = amount_of(value);
        if (!number) return cannot("value not a number");
        if (!scale) return cannot("no scale");
        const auto pixels = [v, power](const geometry& g) {
          return power == 2 ? g.area({v[0], v[1], v[2]})
                            : g.length(v[0], v[1]) + g.length(v[1], v[2]) + g.length(v[2], v[0]);
        };
        return {{scaled(pixels, *number, power)}};
      };
      if (!triangle.perimeter.empty())
        judge_claim("triangles (perimeter)", length_claim_of(triangle.perimeter, 1),
                    [&] { return name + ": perimeter=" + triangle.perimeter; }, -1);
      if (!triangle.area.empty())
        judge_claim("triangles (area)", length_claim_of(triangle.area, 2),
                    [&] { return name + ": area=" + triangle.area; }, -1);
    }
  }

  // The sizes the angle groups keep for the angles of their two lines.
  void angle_group_sizes() {
    for (int group = 1; group <= figure::table_counts.angle_groups_count; ++group) {
      const auto& g = facts::angle_group_at(group);
      if (g.group_value.empty()) continue;
      const auto v = number_of(g.group_value);
      claim c = v ? claim{} : cannot("value not a number");
      if (v)
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
          const int angle = g.quadrant_angles[quadrant];
          if (!valid_angle(angle)) continue;
          const auto& a = figure::angle_at(angle);
          c.checks.push_back(angle_size(a.first_point, a.vertex, a.second_point, quadrant % 2 == 0 ? *v : 180 - *v));
        }
      if (v && c.checks.empty()) c = cannot("no angle");
      const auto text = [&g] {
        return facts::angle_name(g.quadrant_angles[g.representative_quadrant < 0 ? 0 : g.representative_quadrant]) +
               " and its group=" + facts::angle_value_text(g.group_value);
      };
      judge_claim("angle_groups", c, text, g.value_reason.rule);
    }
  }

  // The points the lines and circles hold: the prover adds points to them
  // and merges lines.
  void incidences() {
    for (int line = 1; line <= figure::table_counts.lines_count; ++line) {
      const auto& l = figure::line_at(line);
      const auto ends = line_ends(line);
      if (l.merged == figure::merged_line_mark || !ends) continue;
      for (int i = 1; i <= l.points_on.count; ++i) {
        const int p = l.points_on.at(i);
        const auto text = [&] {
          return "line " + figure::point_at(ends->first).name + figure::point_at(ends->second).name + " through " +
                 figure::point_at(p).name + " (point " + std::to_string(p) + ")";
        };
        judge_claim("lines", claim{{on_line(p, ends->first, ends->second)}}, text, -1);
      }
    }
    for (int circle = 1; circle <= figure::table_counts.circles_count; ++circle) {
      const auto& k = figure::circle_at(circle);
      for (int i = 1; i <= k.points_on.count; ++i) {
        const int p = k.points_on.at(i);
        const auto text = [&] { return "circle " + std::to_string(circle) + " through " + figure::point_at(p).name; };
        judge_claim("circles", claim{{[circle, p](const geometry& g) {
                      const auto [centre, radius] = g.circle(circle);
                      return pixel_measure(norm(g.at(p) - centre) - radius, 2 * radius);
                    }}},
                    text, -1);
      }
    }
  }

  // Points found to be one.
  void coincidences() {
    for (int r = 1; r <= figure::table_counts.coincidences_count; ++r) {
      const auto& c = facts::coincidences[r].layers[figure::live_layer];
      const int p = c.pair[0], q = c.pair[1];
      const auto text = [p, q] { return figure::point_at(p).name + "=" + figure::point_at(q).name + " (one point)"; };
      judge_claim("coincidences", claim{{[p, q](const geometry& g) { return pixel_measure(g.length(p, q), 0); }}}, text,
                  c.reason.rule);
    }
  }

  // The values the terms of the equations keep once known.
  void term_values() {
    for (int t = 1; facts::valid_term(t); ++t) {
      const auto& term = facts::term_at(t);
      if (term.value.empty()) continue;
      const auto v = amount_of(term.value);
      const claim claimed = vector_term(t) ? vector_claim(term.factor1[0], term.value)
                            : v            ? term_sum_claim({{constant(1), t}}, *v)
                                           : cannot("value not a number");
      judge_claim("terms", claimed,
                  [t, &term] { return rules_term_text(t) + "=" + term.value; }, term.value_premises.rule);
    }
  }

  // A reached conclusion of equal segments holds as the pupil stated it:
  // the fact that reached it is audited on its own, and a goal filed as
  // another equality would pass through a true fact.
  void reached_conclusions() {
    const auto& registry = facts::goal_registry;
    for (int i = 0; i < figure::table_counts.conclusions_count && i < facts::goal_capacity; ++i) {
      if (registry.conclusion_status[0][i] == 0 || registry.conclusion_kinds[i] != facts::kind_equal_segments) continue;
      const auto p = registry.conclusion_equal_segments[i][facts::goal_stated_layer].points;
      if (std::find(p.begin(), p.end(), 0) != p.end()) continue;
      judge_claim(
          "conclusions", claim{{equal_lengths(p[0], p[1], p[2], p[3])}},
          [i, p] {
            std::string text = "conclusion " + std::to_string(i + 1) + ": ";
            for (int k = 0; k < 4; ++k) text += (k == 2 ? "=" : "") + figure::point_at(p[k]).name;
            return text;
          },
          -1);
    }
  }

  // Every derived length against what its cited premises give: they name
  // both ends of its segment; where equal segments and midpoints link it to
  // a cited length, that length's value carried over (halved or doubled)
  // is the stored one; premises that are lengths, equalities, sums and
  // midpoints without x give no value in x; and the relations the premises
  // state among lengths fix its segment. A reason that does not give the
  // stored value may still stand with it in the figure (x at its drawn
  // value), so the figure alone would pass it.
  void carried_lengths() {
    for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
      if (facts::segment_facts.segment_lengths[r].tail.status == facts::status_deleted) continue;
      const auto& f = facts::segment_lengths_table::live(r);
      if (f.head.premise_count < 1 || f.head.premise_count > facts::premise_capacity) continue;
      const std::string fault = length_reason_fault(f, facts::segment_facts.segment_lengths[r].tail);
      if (fault.empty()) {
        ++result.checked;
        continue;
      }
      std::string cited;
      for (int i = 0; i < f.head.premise_count; ++i)
        cited += (i == 0 ? "" : "; ") + held_fact_sentence(f.head.premises[i].kind, f.head.premises[i].record);
      result.false_facts.push_back(fact_sentence(facts::kind_segment_lengths, r) + " (rule " +
                                   std::to_string(f.head.rule) + "): " + fault + " (cited: " + cited + ")");
    }
  }

  // The figure's scale as drawn; not a number without one.
  static double units_per_pixel() { return scale ? scale->units_per_pixel(geometry{}) : nan; }

  // What is wrong with a length's reason, as the audit words it; empty
  // when nothing is. A length the problem states through a relation of
  // lengths known before it (a perimeter given after two sides) is shown
  // as given: what fixes it is the problem's row, not its premises.
  static std::string length_reason_fault(const facts::segment_length_layer_rec& f, const facts::fact_tail_rec& tail) {
    if (const auto named = premise_point_names(f.head))
      for (const int end : f.points)
        if (figure::valid_point(end) && !named->count(figure::point_at(end).name))
          return "its premises never name " + figure::point_at(end).name;
    if (const auto carried = carried_value(f)) {
      if (same_length_value(f.value, *carried)) return "";
      return "its premises give " + arith::value_to_display_text(*carried);
    }
    if (holds_x(f.value) && linear_premises_without_x(f.head)) return "its premises give no value in x";
    if (tail.step_number < 0) return "";
    if (const span_finding span = length_span(f, units_per_pixel()); span.verdict == span_verdict::not_given)
      return "its premises leave " + span.why + " free";
    return "";
  }

  // Every derived equation with a constant against what its cited premises
  // give: an equation whose terms are lengths follows from the relations
  // its premises and the figure's lines give, or names a length that they
  // leave free.
  void given_equations() {
    for (int r = 1; r <= figure::table_counts.equations_count; ++r) {
      const facts::fact_tail_rec& tail = facts::equations_table::kind.tail(r);
      if (tail.status == facts::status_deleted || tail.step_number < 0) continue;
      const auto& f = facts::equations_table::live(r);
      const span_finding span = equation_span(f, units_per_pixel());
      if (span.verdict == span_verdict::unread) continue;
      if (span.verdict == span_verdict::given) {
        ++result.checked;
        continue;
      }
      std::string cited;
      for (int i = 0; i < f.head.premise_count; ++i)
        cited += (i == 0 ? "" : "; ") + held_fact_sentence(f.head.premises[i].kind, f.head.premises[i].record);
      result.false_facts.push_back(fact_sentence(facts::kind_equations, r) + " (rule " + std::to_string(f.head.rule) +
                                   "): its premises leave " + span.why + " free (cited: " + cited + ")");
    }
  }

  // The names of the points the premises' sentences name: a capital letter
  // with the digits and primes that follow it. None when a premise has no
  // sentence of its own to read.
  static std::optional<std::set<std::string>> premise_point_names(const facts::reason_head_rec& head) {
    std::set<std::string> names;
    for (int i = 0; i < head.premise_count; ++i) {
      const std::string text = held_fact_sentence(head.premises[i].kind, head.premises[i].record);
      if (text.empty()) return std::nullopt;
      for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] < 'A' || text[k] > 'Z') continue;
        size_t end = k + 1;
        while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '\'')) ++end;
        names.insert(text.substr(k, end - k));
      }
    }
    return names;
  }

  static bool holds_x(const std::string& value) { return arith::value_contains_text(value, "x", 1) != 0; }

  static bool same_length_value(const std::string& a, const std::string& b) {
    if (a == b || arith::value_to_display_text(a) == arith::value_to_display_text(b)) return true;
    int approximate = 0;
    if (arith::subtract_value(a, b, arith::simplified, approximate) == "0") return true;
    // Values shown with roots compare through their squares.
    return arith::multiply_value(a, a, arith::simplified, approximate) ==
           arith::multiply_value(b, b, arith::simplified, approximate);
  }

  using segment_key = std::pair<int, int>;
  static segment_key key_of(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

  // The value the cited equal segments and midpoints carry to the length's
  // segment from a cited length, when they link it to one: each link keeps
  // the factor of segment to segment (a half of a midpoint's whole is 1/2).
  static std::optional<std::string> carried_value(const facts::segment_length_layer_rec& f) {
    const auto& head = f.head;
    // Links from segment to segment with the factor of the second to the first.
    std::map<segment_key, std::vector<std::pair<segment_key, std::string>>> links;
    std::map<segment_key, std::string> cited;
    const auto link = [&links](segment_key a, segment_key b, const std::string& b_per_a) {
      links[a].push_back({b, b_per_a});
      links[b].push_back({a, arith::divide("1", b_per_a)});
    };
    for (int i = 0; i < head.premise_count; ++i) {
      const facts::premise_rec& p = head.premises[i];
      if (p.kind == facts::kind_segment_lengths && p.record >= 1 &&
          p.record <= figure::table_counts.segment_lengths_count) {
        const auto& l = facts::segment_lengths_table::live(p.record);
        cited[key_of(l.points[0], l.points[1])] = l.value;
      } else if (p.kind == facts::kind_equal_segments && p.record >= 1 &&
                 p.record <= figure::table_counts.equal_segments_count) {
        const auto& e = facts::equal_segments_table::live(p.record).points;
        link(key_of(e[0], e[1]), key_of(e[2], e[3]), "1");
      } else if (p.kind == facts::kind_midpoints && p.record >= 1 &&
                 p.record <= figure::table_counts.midpoints_count) {
        const auto& m = facts::midpoints_table::live(p.record).ends;
        const segment_key whole = key_of(m[0], m[2]);
        link(key_of(m[0], m[1]), key_of(m[1], m[2]), "1");
        link(key_of(m[0], m[1]), whole, "2");
      }
    }
    // Breadth first from the length's own segment, with each segment's
    // length as a multiple of it.
    const segment_key own = key_of(f.points[0], f.points[1]);
    std::map<segment_key, std::string> per_own{{own, "1"}};
    std::vector<segment_key> queue{own};
    for (size_t next = 0; next < queue.size(); ++next) {
      const segment_key s = queue[next];
      if (s != own && cited.count(s)) return arith::divide(cited.at(s), per_own.at(s));
      for (const auto& [t, factor] : links[s]) {
        if (per_own.count(t)) continue;
        per_own[t] = arith::multiply(per_own.at(s), factor);
        queue.push_back(t);
      }
    }
    return std::nullopt;
  }

  // Premises of lengths, equal segments, midpoints, points on a line and
  // sums of segments, none of whose values holds x: what they give is
  // built from their values by adding and scaling, so it holds no x.
  static bool linear_premises_without_x(const facts::reason_head_rec& head) {
    for (int i = 0; i < head.premise_count; ++i) {
      const facts::premise_rec& p = head.premises[i];
      switch (p.kind) {
        case facts::kind_equal_segments:
        case facts::kind_midpoints:
        case facts::kind_collinear_points: break;
        case facts::kind_segment_lengths:
          if (p.record < 1 || p.record > figure::table_counts.segment_lengths_count ||
              holds_x(facts::segment_lengths_table::live(p.record).value))
            return false;
          break;
        case facts::kind_segment_sums:
          if (p.record < 1 || p.record > figure::table_counts.segment_sums_count) return false;
          if (const auto& sum = facts::segment_sums_table::live(p.record);
              holds_x(sum.value) || holds_x(sum.coefficients[0]) || holds_x(sum.coefficients[1]))
            return false;
          break;
        default: return false;
      }
    }
    return true;
  }

  static std::string rules_term_text(int t) {
    return prover::fact_text(facts::kind_terms, t, 0, {false, false, 0, true});
  }
};

// ---------------------------------------------------------------------------
// The invariants of the tables, whatever the figure.

// A point the figure holds: one of its points, or a helper point placed
// beyond them.
bool point_exists(int point) {
  if (!figure::valid_point(point)) return false;
  return point <= figure::table_counts.points_count || figure::point_at(point).x != figure::unplaced;
}

std::string point_name(int point) {
  return figure::valid_point(point) ? figure::point_at(point).name : "#" + std::to_string(point);
}

// A fact of a reason as the prover words it, with its kind, record and rule.
std::string reason_text(std::pair<int, int> fact) {
  const auto [kind, record] = fact;
  facts::reason_rec block;
  facts::fact_reason(kind, record, block, false, facts::reason_access::read);
  return held_fact_sentence(kind, record) + " [" + std::to_string(kind) + "/" +
         std::to_string(record) + " rule " + std::to_string(block.head.rule) + "]";
}

// Two angle numbers for one angle: one stands for the other since a line
// merge, or both leave one vertex through the same two points or rays.
bool same_angle(int a, int b) {
  const auto standing = [](int angle) {
    for (int step = 0; step < 64 && figure::angle_at(angle).replaced_by != 0; ++step)
      angle = figure::angle_at(angle).replaced_by;
    return angle;
  };
  a = std::abs(a);
  b = std::abs(b);
  if (a == b) return true;
  if (!valid_angle(a) || !valid_angle(b)) return false;
  if (standing(a) == standing(b)) return true;
  const auto& x = figure::angle_at(a);
  const auto& y = figure::angle_at(b);
  if (x.vertex != y.vertex) return false;
  const std::set<int> x_points{x.first_point, x.second_point}, y_points{y.first_point, y.second_point};
  const std::set<std::pair<int, int>> x_rays{{x.first_line, x.first_forward}, {x.second_line, x.second_forward}};
  const std::set<std::pair<int, int>> y_rays{{y.first_line, y.first_forward}, {y.second_line, y.second_forward}};
  return x_points == y_points || x_rays == y_rays;
}

std::string point_text(int point) {
  const std::string name = figure::valid_point(point) ? figure::point_at(point).name : std::string();
  return "point " + std::to_string(point) + (name.empty() ? "" : " " + name);
}

// A premise names a record its table holds; a table the audit cannot read
// (of a kind declared by nobody) is trusted.
bool premise_held(const facts::premise_rec& premise) {
  if (premise.kind == facts::kind_auxiliary_element_texts || premise.kind == facts::kind_auxiliary_elements)
    return premise.record >= 1 && premise.record <= figure::table_counts.auxiliary_elements_count;
  const facts::fact_kind_rec* table = facts::declared_fact_kind(premise.kind);
  if (table == nullptr) return true;
  const int record = std::abs(premise.record);
  return record >= 1 && record <= table->index.count();
}

bool derived_reason(const facts::reason_head_rec& head) {
  return head.premise_count >= 1 && head.premise_count < facts::given_premise_count_floor;
}

// An unchecked claim whose line, angle, circle or triangle the tables lost.
bool lost_part(const std::string& unchecked) {
  static const std::set<std::string> lost = {"no angle", "no line", "no circle", "no triangle"};
  return lost.count(unchecked) != 0;
}

struct invariant_walk {
  std::vector<std::string> faults;

  void fault(const std::string& text) { faults.push_back(text); }

  // The points each fact's checks ask for; a fact the audit cannot check
  // for want of its line, angle or part names one the tables lost.
  void fact_points() {
    for (const auto& [kind, of] : kind_claims()) {
      const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
      if (table == nullptr || table != of.table) continue;
      for (int r = 1; r <= table->index.count(); ++r) {
        if (table->tail(r).status == facts::status_deleted) continue;
        const claim c = of.of(r);
        if (lost_part(c.unchecked)) {
          fault(std::string(table->index.name) + " record " + std::to_string(r) + ": " + c.unchecked);
          continue;
        }
        const geometry g;
        for (const check& each : c.checks) each(g);
        // Point 0 stands for none where a record may lack a point.
        for (const int point : g.asked)
          if (point != 0 && !point_exists(point))
            fault(std::string(table->index.name) + " record " + std::to_string(r) + " names " + point_text(point));
        for (const auto& [a, v, b] : g.degenerate_angles)
          fault(std::string(table->index.name) + " record " + std::to_string(r) + " names the angle " +
                point_name(a) + point_name(v) + point_name(b) + ": " + fact_sentence(kind, r));
      }
    }
  }

  // An angle has two sides from its vertex through two points on two lines,
  // and the tables hold it once: a standing angle (one no line merge
  // replaced) is the only one at its vertex with its two rays.
  void angles() {
    std::set<std::array<int, 5>> standing;
    for (int a = 1; a <= figure::table_counts.angles_count; ++a) {
      const auto& angle = figure::angle_at(a);
      if (angle.status == facts::status_deleted) continue;
      const std::string text = "angle " + std::to_string(a) + " " + facts::angle_name(a);
      if (angle.replaced_by == 0 &&
          !standing.insert({angle.vertex, angle.first_line, angle.first_forward, angle.second_line, angle.second_forward})
               .second)
        fault(text + ": stored twice");
      if (angle.first_point == angle.second_point || angle.first_line == angle.second_line)
        fault(text + ": both sides on one ray or line");
      for (const int point : {angle.first_point, angle.vertex, angle.second_point})
        if (!point_exists(point)) fault(text + " names " + point_text(point));
      for (const int line : {angle.first_line, angle.second_line})
        if (!figure::valid_line(line)) fault(text + " names line " + std::to_string(line));
    }
  }

  // A relation names each of its angles once: the same angle twice, under
  // one number or two, is a relation of one angle not brought to its form.
  void angle_relations() {
    for (int r = 1; r <= figure::table_counts.angle_relations_count; ++r) {
      if (facts::angle_relations_table::kind.tail(r).status == facts::status_deleted) continue;
      const auto& f = facts::angle_relation_at(r);
      const std::array<int, 3> angles{f.angle1, f.angle2, f.angle3};
      for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
          if (angles[i] != 0 && angles[j] != 0 && same_angle(angles[i], angles[j]))
            fault("angle_relations record " + std::to_string(r) + " names one angle twice (angles " +
                  std::to_string(angles[i]) + " and " + std::to_string(angles[j]) + "): " +
                  fact_sentence(facts::kind_angle_relations, r) + " (rule " + std::to_string(f.head.rule) + ")");
    }
  }

  // No reason reaches its own fact, directly or through the reasons of its
  // premises: a proof would go round without end.
  void reason_cycles() {
    using node = std::pair<int, int>;
    std::map<node, int> state;  // 1 on the walk's path, 2 done
    const auto premises_of = [](node fact) {
      facts::reason_rec block;
      facts::fact_reason(fact.first, fact.second, block, false, facts::reason_access::read);
      std::vector<node> cited;
      if (derived_reason(block.head))
        for (int i = 0; i < block.head.premise_count; ++i)
          if (block.head.premises[i].record != 0)
            cited.push_back({block.head.premises[i].kind, block.head.premises[i].record});
      return cited;
    };
    struct frame {
      node fact;
      std::vector<node> cited;
      size_t next = 0;
    };
    for (int kind = 0; kind < facts::kind_code_count; ++kind) {
      const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
      if (table == nullptr) continue;
      for (int r = 1; r <= table->index.count(); ++r) {
        if (table->tail(r).status == facts::status_deleted || state.count({kind, r})) continue;
        std::vector<frame> path{{{kind, r}, premises_of({kind, r})}};
        state[{kind, r}] = 1;
        while (!path.empty()) {
          frame& top = path.back();
          if (top.next == top.cited.size()) {
            state[top.fact] = 2;
            path.pop_back();
            continue;
          }
          const node premise = top.cited[top.next++];
          const int seen = state.count(premise) ? state[premise] : 0;
          if (seen == 1) {
            std::string round;
            bool on = false;
            for (const frame& each : path) {
              on = on || each.fact == premise;
              if (on) round += " -> " + reason_text(each.fact);
            }
            fault("a reason reaches its own fact:" + round + " -> " + reason_text(premise));
          } else if (seen == 0) {
            state[premise] = 1;
            path.push_back({premise, premises_of(premise)});
          }
        }
      }
    }
  }

  // Every premise is held by its table; a fact without premises was given.
  void reasons() {
    for (int kind = 0; kind < facts::kind_code_count; ++kind) {
      const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
      if (table == nullptr) continue;
      for (int r = 1; r <= table->index.count(); ++r) {
        if (table->tail(r).status == facts::status_deleted) continue;
        const facts::reason_head_rec& head = table->head(r);
        const std::string text = std::string(table->index.name) + " record " + std::to_string(r);
        // The figure's own collinearities and the records of triangle pairs
        // are kept without premises; a fact a rule derived never is.
        if (head.premise_count == 0 && head.rule > 0 && table->tail(r).step_number >= 0 &&
            kind != facts::kind_congruence_correspondences && kind != facts::kind_similarity_correspondences)
          fault(text + " shows as given, though rule " + std::to_string(head.rule) + " derived it");
        if (derived_reason(head))
          for (int i = 0; i < head.premise_count; ++i)
            if (!premise_held(head.premises[i]))
              fault(text + " cites " + std::to_string(head.premises[i].kind) + "/" +
                    std::to_string(head.premises[i].record) + ", which its table does not hold");
      }
    }
  }

  // A reached conclusion names a record its table holds.
  void goals() {
    const auto& registry = facts::goal_registry;
    for (int i = 0; i < figure::table_counts.conclusions_count && i < facts::goal_capacity; ++i) {
      const int record = registry.conclusion_status[0][i];
      if (record != 0 && !premise_held({registry.conclusion_kinds[i], record}))
        fault("conclusion " + std::to_string(i + 1) + " reached by " + std::to_string(registry.conclusion_kinds[i]) +
              "/" + std::to_string(record) + ", which its table does not hold");
    }
  }
};

// What the walk after a taken-back trial found first, with the trial.
std::vector<std::string> faults_after_trials;

void check_tables_after_trial() {
  if (!faults_after_trials.empty()) return;
  const std::vector<std::string> faults = table_invariant_faults();
  if (faults.empty()) return;
  std::string trial = "a trial";
  if (!auxiliary::trial_log.empty()) {
    const auxiliary::trial_rec& last = auxiliary::trial_log.back();
    trial = last.routine;
    for (const int argument : last.arguments) trial += " " + std::to_string(argument);
  }
  faults_after_trials.push_back("after " + trial + " was taken back (" + std::to_string(auxiliary::trial_log.size()) +
                                " trials logged):");
  faults_after_trials.insert(faults_after_trials.end(), faults.begin(), faults.end());
}

std::string lines_of(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "  " + fault + "\n";
  return text;
}

class audit_listener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    faults_after_trials.clear();
    auxiliary::after_level_taken_back = check_tables_after_trial;
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    auxiliary::after_level_taken_back = nullptr;
    // Only a test that ran the prover: its phase or its seeding is left set.
    if (facts::state.prover_phase == 0 && facts::state.seeding_done == 0) return;
    if (info.result()->Skipped()) return;
    if (!faults_after_trials.empty())
      ADD_FAILURE() << "The tables broke their invariants in the auxiliary search:\n" << lines_of(faults_after_trials);
    const std::vector<std::string> faults = table_invariant_faults();
    if (!faults.empty()) ADD_FAILURE() << "The tables break their invariants:\n" << lines_of(faults);
    const audit_result audit = audit_stored_facts();
    if (audit.passed()) return;
    ADD_FAILURE() << "Stored facts false in the figure:\n" << audit.report();
  }
};

}  // namespace

std::string audit_result::report() const {
  std::ostringstream text;
  for (const std::string& fact : false_facts) text << "  " << fact << "\n";
  if (!unchecked.empty()) {
    text << "  unchecked:";
    for (const auto& [table, count] : unchecked) text << " " << table << " ×" << count << ";";
    text << "\n";
  }
  return text.str();
}

audit_result audit_stored_facts() {
  fit_scale();
  find_unknown();
  auditor a;
  a.fact_kinds();
  a.undeclared_tables();
  a.angle_sizes();
  a.triangle_elements();
  a.term_values();
  a.angle_group_sizes();
  a.incidences();
  a.coincidences();
  a.carried_lengths();
  a.given_equations();
  a.reached_conclusions();
  drawn_x = nullptr;
  scale.reset();
  return a.result;
}

std::vector<std::string> table_invariant_faults() {
  fit_scale();
  find_unknown();
  invariant_walk walk;
  walk.fact_points();
  walk.angles();
  walk.angle_relations();
  walk.reasons();
  walk.reason_cycles();
  walk.goals();
  drawn_x = nullptr;
  scale.reset();
  return walk.faults;
}

bool audit_covers_table(const std::string& name) {
  static const std::set<std::string> walked = {"squares", "double_segment_sums", "angles", "triangles", "terms",
                                               "angle_groups", "lines", "circles", "coincidences",
                                               "trisected_angles"};
  // State of the statement, the board, the windows and the search (its
  // candidates too: what it may try, not facts), the indexes and lists over
  // the facts, and the steps that follow a deletion through them.
  static const std::set<std::string> no_claims = {
      "arcs", "registered_point_pairs", "polygon_table", "tool_picks", "points", "relation_lines",
      "figure_marks", "statement_data", "solving", "construct_data", "goal_registry", "point_pair_lines",
      "angle_relation_lists", "point_quadruples", "area_components", "area_method_triples", "tried_constructions",
      "line_vectors", "trial_log",
      "proof_steps", "prover_state", "quadrilaterals", "line_merges", "aid_state", "dynamic_figure", "move_state",
      "board_state", "measures", "quad_preview", "tool_state", "measure_tool", "info_state", "printing", "guardian_entry",
      "reason_trees", "angle_orders", "fact_positions", "fact_premises", "proportion_candidates",
      "equal_segment_candidates", "midpoint_candidates", "candidate_list1", "candidate_list2", "candidate_list3",
      "statement_overlay", "kept_angle_pairs", "change_stamps", "folded_eliminations", "triangle_keys"};
  if (walked.count(name) || no_claims.count(name)) return true;
  for (int kind = 0; kind < facts::kind_code_count; ++kind)
    if (const facts::fact_kind_rec* table = facts::declared_fact_kind(kind); table && table->index.name == name)
      return true;
  return false;
}

::testing::AssertionResult stored_facts_hold() {
  const audit_result audit = audit_stored_facts();
  if (audit.passed()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "Stored facts false in the figure:\n" << audit.report();
}

bool audit_after_each_solve() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new audit_listener);
  return true;
}

}  // namespace test_support
