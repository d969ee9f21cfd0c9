/*
 * Each function first reduces its input to a key, such as sorted ends, a point and a line, a
 * vertex cycle or an angle number. It then scans entries 1..count of its table for an equal record
 * and returns that record's index without adding anything. Otherwise, when both its table and the
 * text panel have room, it fills the next entry and appends a row with the value in units of
 * pixels_per_unit. The panel's row count is shared by all four kinds, so a full panel refuses
 * every kind.
 */
#include "board/measurements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "arith/number_text.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/lines.h"
#include "figure/measures.h"
#include "figure/points.h"
#include "resources/string_table.h"

namespace board {

namespace {

constexpr int shown = -1;

int& texts_count() { return figure::table_counts.measure_texts_count; }
bool panel_full() { return texts_count() >= measure_rows_capacity; }

std::string letters(const int* points, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += figure::point_name(points[i]);
  return text;
}

// The next row of the panel takes `text` and is printed.
int add_row(const std::string& text) {
  // The count is incremented first, so the first row is 1 and row 0 is never written.
  const int row = ++texts_count();
  figure::measures.measure_texts[row] = text;
  figure::print_measure_line(row, shown);
  return row;
}

float scale() { return figure::measures.pixels_per_unit; }

// The same cycle of vertices, read either way round.
bool same_cycle(const figure::measured_polygon_rec& p, const figure::measured_polygon_rec& q) {
  const int n = p.vertex_count;
  // Polygons with different vertex counts never match, and empty polygons never match.
  if (n != q.vertex_count || n == 0) return false;
  // Each pairing of p's vertex j with an equal vertex k of q is tried, walking forward and
  // backward around q. For example, ABCD and CBAD match backward from A.
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) {
      if (p.vertices[j] != q.vertices[k]) continue;
      bool forward = true, backward = true;
      for (int l = 0; l < n; ++l) {
        if (p.vertices[(j + l) % n] != q.vertices[(k + l) % n]) forward = false;
        // Because % can be negative in C++, n is added before the second % to keep the index
        // within 0..n-1.
        if (p.vertices[(j + l) % n] != q.vertices[((k - l) % n + n) % n]) backward = false;
      }
      if (forward || backward) return true;
    }
  }
  return false;
}

}  // namespace

bool measure_segment(int a, int b, int& number) {
  number = 0;
  // The ends are sorted so that AB and BA key the same record.
  if (a > b) std::swap(a, b);
  int& count = figure::table_counts.measured_segments_count;
  for (int i = 1; i <= count; ++i) {
    if (figure::measures.measured_segments[i].points == std::array<int, 2>{a, b}) {
      number = i;
      return false;
    }
  }
  if (count >= measurements_capacity || panel_full()) return false;
  auto& segment = figure::measures.measured_segments[++count];
  segment = figure::measured_segment_rec{};
  segment.points = {a, b};
  figure::measure_segment_length(segment);
  segment.text_row = add_row(resources::string_text(937) + letters(segment.points.data(), 2) +
                             resources::string_text(112) + arith::number_text(segment.length / scale()));
  number = count;
  return true;
}

bool measure_point_segment_distance(int p, int a, int b, int& number) {
  number = 0;
  int distance = 0;
  // Two ends on one pixel make no line to measure from.
  if (!figure::signed_distance_point_line(figure::place_of(p), figure::place_of(a), figure::place_of(b), distance))
    return false;
  int pa = 0, pb = 0;
  // The key is the point together with the line through a and b, so two other pairs of points on
  // the same line count as the same distance.
  const int line = figure::search_line_with_two_points(a, b, pa, pb, 0);
  int& count = figure::table_counts.measured_distances_count;
  for (int i = 1; i <= count; ++i) {
    const auto& d = figure::measures.measured_distances[i];
    if (d.points[0] == p && d.line == line) {
      number = i;
      return false;
    }
  }
  if (count >= measurements_capacity || panel_full()) return false;
  auto& record = figure::measures.measured_distances[++count];
  record = figure::measured_distance_rec{};
  record.points = {p, a, b};
  record.line = line;
  record.distance = distance;
  record.text_row = add_row(resources::string_text(186) + letters(&p, 1) + resources::string_text(1089) +
                            letters(record.points.data() + 1, 2) + resources::string_text(1090) +
                            arith::number_text(float(std::abs(distance)) / scale()));
  number = count;
  return true;
}

bool measure_polygon_area(const figure::measured_polygon_rec& polygon, int& number) {
  number = 0;
  int& count = figure::table_counts.measured_polygons_count;
  for (int i = 1; i <= count; ++i) {
    if (same_cycle(polygon, figure::measures.measured_polygons[i])) {
      number = i;
      return false;
    }
  }
  if (count >= measurements_capacity || panel_full()) return false;
  auto& record = figure::measures.measured_polygons[++count];
  record = polygon;
  record.area = figure::polygon_area(record);
  const int n = record.vertex_count;
  const float s = scale();
  record.text_row = add_row(resources::string_text(n == 3 ? 1091 : 1092) + letters(record.vertices.data(), n) +
                            resources::string_text(1040) + arith::number_text(float(record.area) / (s * s)));
  number = count;
  return true;
}

bool measure_angle(int a, int vertex, int c, int& number) {
  number = 0;
  std::string kind;
  const int key = std::abs(figure::angle_number(a, vertex, c, kind, 0));
  // The angle number's sign is dropped for the key, and an angle number of 0 records nothing.
  if (key == 0) return false;
  int& count = figure::table_counts.measured_angles_count;
  for (int i = 1; i <= count; ++i) {
    if (figure::measures.measured_angles[i].value == key) {
      number = i;
      figure::print_measure_line(texts_count(), shown);
      return false;
    }
  }
  if (count >= measurements_capacity || panel_full()) return false;
  auto& angle = figure::measures.measured_angles[++count];
  angle = figure::measured_angle_rec{};
  angle.points = {a, vertex, c};
  angle.value = key;
  figure::angle_measure_text(angle);
  angle.text_row = add_row(resources::string_text(137) + letters(angle.points.data(), 3) + "=" + angle.text);
  number = count;
  return true;
}

}  // namespace board
