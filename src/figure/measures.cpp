/*
 * Works out the measures of the figure from the present point positions, writes them as text rows
 * and prints them on the measure panel. list_measures first takes a new scale from the standard:
 * segment slot 0, or else distance slot 0. It then redraws the ruler and gives rows by kind:
 * segments from row 1, then distances, angles and polygons. list_segment_measures reprints into
 * the text_row values set there. The measuring marks are guide segments that run from a line's end
 * to the mouse.
 */
#include "figure/measures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "arith/number_text.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/data/timers.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/canvas.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace figure {

namespace {

// An empty slot of a measuring record (point 0) stands at the origin.
place measured_place(int point) {
  // An invalid point gives a default place, so callers need no check of their own.
  if (!valid_point(point)) return {};
  return {point_at(point).x, point_at(point).y};
}

// The measure panel on its tab of the problem window.
constexpr const char* measure_panel = "Wenti_form.Picture3";

// Appends the names of the first `count` points, in order.
std::string letters_of(const int* points, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += point_name(points[i]);
  return text;
}

// The text is a leading label, the two point names, a separator and the number.
std::string segment_text(const measured_segment_rec& segment, const std::string& number) {
  return resources::string_text(937) + letters_of(segment.points.data(), 2) + resources::string_text(112) +
         number;
}

// A new scale from the standard; a standard of length 0 or a given length
// of 0 would divide by zero, and such a scale is not taken.
void take_scale(float scale) {
  // isfinite also rejects the infinity or NaN that a zero divisor gives.
  if (std::isfinite(scale) && scale > 0.0f) measures.pixels_per_unit = scale;
}

void draw_ruler_at_present_scale() { draw_ruler(round_even(measures.pixels_per_unit), 0); }

bool row_in_panel(int row) { return row >= 0 && row < measure_text_rows; }

void set_row(int row, const std::string& text) {
  if (row_in_panel(row)) measures.measure_texts[row] = text;
}

}  // namespace

void measure_segment_length(measured_segment_rec& segment) {
  // `square` is an output that this function does not use.
  std::int64_t square = 0;
  segment.length = distance_and_square(measured_place(segment.points[0]), measured_place(segment.points[1]), square);
}

int polygon_area(const measured_polygon_rec& polygon) {
  const int n = std::min(polygon.vertex_count, polygon_vertex_capacity);
  if (n < 3) return 0;
  const place first = measured_place(polygon.vertices[0]);
  int sum = 0;
  // The polygon is split into a fan of triangles: a square ABCD gives ABC and ACD. Signed areas
  // are summed before abs, so a polygon listed in either direction gives the same area.
  for (int i = 1; i <= n - 2; ++i)
    sum += signed_triangle_area(first, measured_place(polygon.vertices[i]), measured_place(polygon.vertices[i + 1]));
  return std::abs(sum);
}

std::string degrees_minutes_text(double degrees) {
  // Rounded to the nearest minute: cutting would show a right angle computed
  // a hair short as 89° 59' and a zero angle a hair long as 0° 1'.
  const int minutes = round_even(degrees * 60.0);
  // Integer division and remainder split the minutes: 5400 minutes give 90 and 0.
  return arith::single_text(float(minutes / 60)) + resources::string_text(856) +
         arith::single_text(float(minutes % 60)) + "'";
}

int angle_measure_text(measured_angle_rec& angle) {
  // The signed angle number is worked out once and stored as its absolute value, and a stored
  // value is reused.
  if (angle.value == 0) {
    std::string kind;
    angle.value = std::abs(angle_number(angle.points[0], angle.points[1], angle.points[2], kind, 0));
  }
  // An angle that points to an earlier entry copies that entry's text and is not recomputed.
  if (angle.index > 0 && angle.index < measure_entries) {
    angle.text = measures.measured_angles[angle.index].text;
    return 0;
  }
  const place p = measured_place(angle.points[0]), v = measured_place(angle.points[1]), q = measured_place(angle.points[2]);
  // a2 and b2 are the sides that meet at vertex v, and c2 is the side facing it.
  std::int64_t a2 = 0, b2 = 0, c2 = 0;
  distance_and_square(p, v, a2);
  distance_and_square(v, q, b2);
  distance_and_square(q, p, c2);
  // A side of length 0 at the vertex gives no direction, so the text is cleared.
  if (a2 == 0 || b2 == 0) {
    angle.text.clear();
    return 0;
  }
  // The cosine from the exact squares; rounding can still push it just past
  // +-1, where the arc cosine has no value: those are straight angles.
  const double cosine = double(a2 + b2 - c2) / 2.0 / std::sqrt(double(a2)) / std::sqrt(double(b2));
  const double radians = std::acos(std::clamp(cosine, -1.0, 1.0));
  // acos(-1) gives pi.
  angle.text = degrees_minutes_text(radians * 180.0 / std::acos(-1.0));
  return -1;
}

void print_measure_line(int row, int show) {
  if (!row_in_panel(row)) return;
  auto& panel = platform::picture(measure_panel);
  // Rows are 20 pixels apart from y 70: row 3 is printed at y 130.
  platform::set_position(panel, 20, row * 20 + 70);
  // A row is printed in palette colour 9 for show -1 and in colour 15 otherwise.
  platform::set_fore_colour(panel, platform::palette_colour(show == -1 ? 9 : 15));
  platform::set_font_size(panel, 10);
  platform::print_text(panel, measures.measure_texts[row]);
  platform::set_fore_colour(panel, platform::palette_colour(9));
  // The board's font size is reset along with the panel's colour.
  platform::set_font_size(board(), 8.25);
}

void draw_ruler(int scale, int /*flag*/) {
  auto& panel = platform::picture(measure_panel);
  const int v = scale;
  int step = 0, n = 0;
  // The scale band sets the tick step and count. Scale 5 gives step 50 and 2 ticks; scale 50 gives
  // step 50 and 2; scale 200 gives step 20 and 6.
  if (v >= 1 && v <= 11) {
    step = 10 * v, n = round_even(12.0 / v);
  } else if (v >= 12 && v <= 119) {
    step = v, n = round_even(120.0 / v);
  } else if (v >= 120) {
    step = round_even(v / 10.0), n = round_even(1200.0 / v);
  }
  platform::set_fore_colour(panel, platform::palette_colour(9));
  platform::set_font_size(panel, 10);
  platform::set_position(panel, 26, 10);
  platform::print_text(panel, resources::string_text(1093));

  platform::set_font_size(panel, 8.25);
  const platform::colour red = platform::palette_colour(12);
  platform::draw_line(panel, 26, 40, 26 + n * step, 40, red);
  for (int i = 0; i <= n; ++i) {
    const int x = 26 + i * step;
    platform::draw_line(panel, x, 38, x, 41, red);
    // Labels are 0, 10, 20 in the lowest band, whole units in the middle band, and tenths in the
    // top band.
    if (v >= 1 && v <= 11) {
      platform::set_position(panel, i == 0 ? 20 : 16 + i * step, 42);
      platform::print_text(panel, arith::single_text(float(10 * i)));
    } else if (v >= 120 && i != 0 && i != 10) {
      platform::set_position(panel, 20 + i * step, 42);
      platform::print_text(panel, ".");
      // The digit is pulled 4 pixels back so that it sits against the dot, giving .1 to .9.
      platform::set_position(panel, platform::current_x(panel) - 4, 42);
      platform::print_text(panel, arith::single_text(float(i)));
    } else {
      platform::set_position(panel, 20 + i * step, 42);
      platform::print_text(panel, arith::single_text(v >= 120 ? float(i) / 10.0f : float(i)));
    }
  }
  platform::set_fore_colour(panel, platform::palette_colour(0));
}

void list_measures() {
  auto& m = measures;
  // Rows 0 to the present count are printed in the non-shown colour before any of them is rebuilt.
  for (int row = 0; row <= table_counts.measure_texts_count; ++row) print_measure_line(row, 0);

  auto& standard_segment = m.measured_segments[0];
  auto& standard_distance = m.measured_distances[0];
  // A standard segment comes before a standard distance, and each needs all of its points set.
  if (standard_segment.points[0] > 0 && standard_segment.points[1] > 0) {
    draw_ruler_at_present_scale();
    measure_segment_length(standard_segment);
    // Pixels per unit come from the measured length over the given length: 150 pixels given as 3
    // make 50.
    take_scale(standard_segment.length / standard_segment.given_length);
    draw_ruler_at_present_scale();
    print_measure_line(0, -1);
  } else if (standard_distance.points[0] > 0 && standard_distance.points[1] > 0 &&
             standard_distance.points[2] > 0) {
    draw_ruler_at_present_scale();
    signed_distance_point_line(measured_place(standard_distance.points[0]), measured_place(standard_distance.points[1]),
                               measured_place(standard_distance.points[2]), standard_distance.distance);
    take_scale(float(std::abs(standard_distance.distance)) / standard_distance.given_distance);
    draw_ruler_at_present_scale();
    print_measure_line(0, -1);
  }

  const float scale = m.pixels_per_unit;
  // Entry 0 of each list is the standard slot, so the measures run from 1 to measure_entries - 1.
  const int segments = std::min(table_counts.measured_segments_count, measure_entries - 1);
  const int distances = std::min(table_counts.measured_distances_count, measure_entries - 1);
  const int angles = std::min(table_counts.measured_angles_count, measure_entries - 1);
  const int polygons = std::min(table_counts.measured_polygons_count, measure_entries - 1);
  for (int i = 1; i <= segments; ++i) {
    auto& segment = m.measured_segments[i];
    measure_segment_length(segment);
    // Rows follow the kinds here, whatever order they were measured in; a
    // later reprint of the segments alone must find them where they now are.
    segment.text_row = i;
    set_row(i, segment_text(segment, arith::number_text(segment.length / scale)));
  }
  for (int i = 1; i <= distances; ++i) {
    auto& distance = m.measured_distances[i];
    signed_distance_point_line(measured_place(distance.points[0]), measured_place(distance.points[1]),
                               measured_place(distance.points[2]), distance.distance);
    // With 3 segments, the first distance takes row 4.
    distance.text_row = segments + i;
    set_row(segments + i, resources::string_text(186) + letters_of(distance.points.data(), 1) +
                              resources::string_text(1089) + letters_of(distance.points.data() + 1, 2) +
                              resources::string_text(1090) +
                              arith::number_text(float(std::abs(distance.distance)) / scale));
  }
  for (int i = 1; i <= angles; ++i) {
    auto& angle = m.measured_angles[i];
    angle_measure_text(angle);
    angle.text_row = segments + distances + i;
    set_row(segments + distances + i,
            resources::string_text(137) + letters_of(angle.points.data(), 3) + "=" + angle.text);
  }
  for (int i = 1; i <= polygons; ++i) {
    auto& polygon = m.measured_polygons[i];
    polygon.area = polygon_area(polygon);
    const int count = std::min(polygon.vertex_count, polygon_vertex_capacity);
    polygon.text_row = segments + distances + angles + i;
    set_row(segments + distances + angles + i,
            resources::string_text(count == 3 ? 1091 : 1092) + letters_of(polygon.vertices.data(), count) +
                resources::string_text(1040) + arith::number_text(float(polygon.area) / (scale * scale)));
  }
  // Row 0, the standard's row, is printed above only when a standard exists.
  for (int row = 1; row <= table_counts.measure_texts_count; ++row) print_measure_line(row, -1);
}

void list_segment_measures() {
  auto& m = measures;
  const int segments = std::min(table_counts.measured_segments_count, measure_entries - 1);
  for (int i = 1; i <= segments; ++i) {
    auto& segment = m.measured_segments[i];
    // The row is printed in the non-shown colour, rebuilt, and printed again in the shown colour.
    print_measure_line(segment.text_row, 0);
    measure_segment_length(segment);
    set_row(segment.text_row, segment_text(segment, arith::single_text(segment.length / m.pixels_per_unit)));
    print_measure_line(segment.text_row, -1);
  }
}

void place_measure_mark_on_line(int k, int line, int x, int y) {
  // A line that is not valid, or a mark number out of range, leaves the mark unchanged.
  if (!valid_line(line) || k < 0 || k >= guide_segment_count) return;
  const auto& l = line_at(line);
  const place p{x, y};
  const auto drawn = [](int point) { return valid_point(point) && point_at(point).drawn != 0; };
  const auto before = [](place u, place v) { return segment_direction_sign(u, v) == 1; };
  // When an end point is not drawn, the mark runs to the point next to that end instead.
  const int second = l.points_on.at(2);
  const int second_to_last = l.points_on.at(l.points_on.count - 1);
  place from, to;
  // The cases are tried in order. A mouse that lies between the ends matches none, and the mark is
  // left unchanged.
  if (l.line_kind == line_kind_on) {
    if (before(p, measured_place(l.end1)) && drawn(l.end1)) {
      from = p, to = measured_place(l.end1);
    } else if (before(p, measured_place(second)) && !drawn(l.end1)) {
      from = p, to = measured_place(second);
    } else if (before(measured_place(l.end2), p) && drawn(l.end2)) {
      from = measured_place(l.end2), to = p;
    } else if (before(measured_place(second_to_last), p) && !drawn(l.end2)) {
      from = measured_place(second_to_last), to = p;
    } else {
      return;
    }
  } else if (l.line_kind == line_kind_hidden) {
    from = p;
    // On a hidden line the mark runs from the mouse to end1 when the second-to-last point is
    // drawn, and to end2 otherwise.
    to = measured_place(drawn(second_to_last) ? l.end1 : l.end2);
  } else {
    return;
  }
  auto& mark = figure_data.guide_segments[k];
  mark.x1 = from.x;
  mark.y1 = from.y;
  mark.x2 = to.x;
  mark.y2 = to.y;
  // Only the coordinates and state are set here; painting is left to paint_measure_mark.
  mark.state = mark_to_paint;
}

void track_measure_marks(int snap_case, int first, int second, place at) {
  // Both marks are painted from their old places before either is moved.
  paint_measure_mark(0);
  paint_measure_mark(1);
  platform::set_timer_enabled(board_timer, true);
  // Two lines move both marks. One line, or a line with a circle, moves mark 0 only; any other
  // case moves neither.
  if (snap_case == click_two_lines) {
    place_measure_mark_on_line(0, first, at.x, at.y);
    place_measure_mark_on_line(1, second, at.x, at.y);
    paint_measure_mark(0);
    paint_measure_mark(1);
  } else if (snap_case == click_line || snap_case == click_line_circle) {
    place_measure_mark_on_line(0, first, at.x, at.y);
    paint_measure_mark(0);
  }
}

}  // namespace figure
