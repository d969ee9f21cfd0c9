/*
 * Works out which chords of stored regular polygons stand in fixed ratios, builds a regular
 * polygon's normal form, and judges four points concyclic. The concyclic judgement first refuses
 * repeated points or points that order_convex_quadruple rejects. It then answers -1 with no record
 * when chord_ratio_in_regular_polygon or isosceles_trapezoid_of_points succeeds. Only after that
 * does it look in the concyclic-points table. All these look-ups read the live layer of the
 * square, trapezoid, regular-polygon and concyclic tables.
 */
#include "facts/judgements/regular_polygons.h"

#include <algorithm>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/convex_order.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "figure/angles.h"
#include "figure/point_pair_lines.h"

namespace facts {

namespace {

// There is one row for each ordered pair of distinct chord classes e and f in a polygon with
// `vertices` vertices; the hexagon rows cover all six ordered pairs of classes 1 to 3.
struct ratio_row {
  int vertices, e, f, kind;
  const char* text;  // nullptr: computed
};

// The ratio of two chords by their classes; pentagon ratios are computed.
constexpr ratio_row ratio_rows[] = {
    {4, 1, 2, 7, "'2&2"}, {4, 2, 1, 7, "'2"},   {5, 1, 2, 7, nullptr}, {5, 2, 1, 7, nullptr},
    {6, 1, 2, 7, "'3&3"}, {6, 2, 1, 7, "'3"},   {6, 1, 3, 7, "1/2"},   {6, 3, 1, 7, "2"},
    {6, 2, 3, 7, "'3&2"}, {6, 3, 2, 7, "2'3&3"},
};

// The numerator is built unsimplified and only the division by 2 simplifies; e == 1 (a side over a
// diagonal) takes the subtracted numerator.
std::string pentagon_ratio(bool side_to_diagonal) {
  int approximate = 0;
  const std::string numerator = side_to_diagonal ? arith::subtract_value("'5", "1", arith::unsimplified, approximate)
                                                 : arith::add_value("1", "'5", arith::unsimplified, approximate);
  return arith::divide_value(numerator, "2", arith::simplified, approximate);
}

// The stored vertex array must match exactly, so a square stored as b, c, d, a does not match a,
// b, c, d.
bool square_named_in_order(int a, int b, int c, int d) {
  for (int r = 1; r <= figure::table_counts.squares_count; ++r) {
    const int q = quadrilateral_facts.squares[r].layers[figure::live_layer].quadrilateral;
    if (quadrilateral_at(q).vertices == std::array{a, b, c, d}) return true;
  }
  return false;
}

}  // namespace

// Every vertex is tried as the start with every step up to n / 2, and same_pair accepts either
// point order. In a hexagon v0..v5, the chord v4v1 matches at i = 1 with step 3, giving class 3.
int chord_class_in_regular_polygon(int a, int b, const regular_polygon_layer_rec& polygon) {
  const int n = polygon.vertex_count;
  if (n < 3 || n > 6) return 0;
  for (int i = 0; i < n; ++i)
    for (int step = 1; step <= n / 2; ++step)
      if (figure::same_pair(a, b, polygon.vertices[i], polygon.vertices[(i + step) % n])) return step;
  return 0;
}

int chord_ratio_in_regular_polygon(int a, int b, int c, int d, int& polygon, int& kind, std::string& text) {
  if (figure::same_pair(a, b, c, d)) {
    text = "1";
    return 0;
  }
  // A square named in this exact order returns -1 without setting polygon, kind or text.
  if (square_named_in_order(a, b, c, d)) return -1;
  // Polygons are tried in record order, and the first one in which both chords have a class
  // decides the answer; triangles are skipped.
  for (int r = 1; r <= figure::table_counts.regular_polygons_count; ++r) {
    const auto& p = regular_polygons_table::live(r);
    if (p.vertex_count < 4) continue;
    const int e = chord_class_in_regular_polygon(a, b, p), f = chord_class_in_regular_polygon(c, d, p);
    if (e == 0 || f == 0) continue;
    if (e == f) {
      polygon = r;
      kind = kind_equal_segments;
      text = "1";
      return -1;
    }
    for (const ratio_row& row : ratio_rows) {
      if (row.vertices != p.vertex_count || row.e != e || row.f != f) continue;
      polygon = r;
      kind = row.kind;
      // For example, a hexagon side over its long diagonal (e 1, f 3) takes the row text "1/2".
      text = row.text ? row.text : pentagon_ratio(e == 1);
      return -1;
    }
  }
  return 0;
}

int judge_regular_polygon(const regular_polygon_layer_rec& polygon, int& record, regular_polygon_layer_rec& key) {
  const int n = std::clamp(polygon.vertex_count, 0, regular_polygon_vertex_capacity);
  key = {};
  key.vertex_count = n;
  if (n < 3) return 0;
  const auto& v = polygon.vertices;
  // The key is rotated to start at the smallest vertex, then reversed when its last vertex is
  // smaller than its second, so neither start nor direction matters. For example, {5, 2, 7, 3}
  // rotates to {2, 7, 3, 5}; since 5 < 7 it becomes {2, 5, 3, 7}.
  const int m = static_cast<int>(std::min_element(v.begin(), v.begin() + n) - v.begin());
  for (int i = 0; i < n; ++i) key.vertices[i] = v[(m + i) % n];
  if (key.vertices[n - 1] < key.vertices[1])
    for (int i = 1; i < n; ++i) key.vertices[n - i] = v[(m + i) % n];
  if (n == 3) {
    int code = 0;
    // The triangle is looked up with the given vertex order, not with the normal form.
    key.triangle = find_or_add_triangle(v[0], v[1], v[2], code);
  }
  return regular_polygons_table::find(key, 0, record, give_record);
}

int isosceles_trapezoid_of_points(int a, int b, int c, int d) {
  for (int r = 1; r <= figure::table_counts.trapezoids_count; ++r) {
    const auto& q = quadrilateral_at(quadrilateral_facts.trapezoids[r].layers[figure::live_layer].quadrilateral);
    if (q.class_code != class_isosceles_trapezoid) continue;
    const auto& v = q.vertices;
    const std::array<int, 4> points{a, b, c, d};
    if (std::all_of(points.begin(), points.end(), [&v](int p) { return std::find(v.begin(), v.end(), p) != v.end(); }))
      return -1;
  }
  return 0;
}

int judge_concyclic_points(int a, int b, int c, int d, int& record, int& position, std::array<int, 5>& positions,
                           std::array<int, 4>& ordered, concyclic_points_layer_rec& key, int positions_flag) {
  record = 0;
  const bool test_only = position == position_test_only;
  const std::array<int, 4> given{a, b, c, d};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (given[i] == given[j]) return test_only ? 0 : -1;
  // Points that are not in convex order give 0 in a test or when a position was asked, and -1
  // otherwise.
  if (!order_convex_quadruple(a, b, c, d)) return test_only || position != 0 ? 0 : -1;
  ordered = {a, b, c, d};
  key.points = ordered;
  int polygon = 0, kind = 0;
  std::string text;
  if (chord_ratio_in_regular_polygon(a, b, c, d, polygon, kind, text) || isosceles_trapezoid_of_points(a, b, c, d))
    return -1;
  // Each vertex gets the angle between its two neighbours, and each side gets the record of its
  // stored length, or 0 when none is known; the length look-ups are tests.
  const auto fill_angles_and_lengths = [&key] {
    const auto& p = key.points;
    for (int k = 0; k < 4; ++k) {
      std::string size;
      key.vertex_angles[k] = std::abs(figure::angle_number(p[(k + 3) % 4], p[k], p[(k + 1) % 4], size, 0));
      std::string value;
      int length = 0, asked = position_test_only;
      std::array<int, 3> length_positions{};
      segment_length_layer_rec length_key;
      judge_segment_length(p[k], p[(k + 1) % 4], 0, 0, 0, value, length, asked, length_positions, length_key);
      key.side_lengths[k] = length;
    }
  };
  // When the table is empty a test cannot find anything, so it only fills in the key's angles and
  // lengths.
  if (figure::table_counts.concyclic_points_count == 0 && test_only) {
    fill_angles_and_lengths();
    return 0;
  }
  if (concyclic_points_table::find(key, 0, record, give_record)) return -1;
  if (positions_flag != -1) return 0;
  record = 0;
  if (test_only) return 0;
  // The angles and lengths are looked up before the places in the orders:
  // a look-up may add lines and angles, and through them facts, even of
  // this kind.
  fill_angles_and_lengths();
  if (concyclic_points_table::find(key, 0, record, give_record)) return -1;
  // After the miss, `record` holds the order-0 position the key follows; that value moves to
  // `position` and `record` is reset to 0.
  position = record;
  record = 0;
  for (int order = 1; order <= 5; ++order) concyclic_points_table::find(key, order, positions[order - 1], give_position);
  return 0;
}

}  // namespace facts
