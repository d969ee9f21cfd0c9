#include "figure/measures.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "figure/geometry.h"
#include "figure/tables.h"
#include "resources/string_table.h"
#include "rules/number_text.h"

namespace figure {

namespace {

place place_of(int point) {
  if (!valid_point(point)) return {};
  return {point_at(point).x, point_at(point).y};
}

}  // namespace

void measure_segment_length(board::measured_segment_rec& segment) {
  std::int64_t square = 0;
  segment.length = distance_and_square(place_of(segment.points[0]), place_of(segment.points[1]), square);
}

int polygon_area(const board::measured_polygon_rec& polygon) {
  const int n = std::min(polygon.vertex_count, board::polygon_vertex_capacity);
  if (n < 3) return 0;
  const place first = place_of(polygon.vertices[0]);
  int sum = 0;
  for (int i = 1; i <= n - 2; ++i)
    sum += signed_triangle_area(first, place_of(polygon.vertices[i]), place_of(polygon.vertices[i + 1]));
  return std::abs(sum);
}

std::string degrees_minutes_text(float degrees) {
  const int whole = static_cast<int>(std::trunc(degrees));
  const int minutes = static_cast<int>(std::trunc((degrees - float(whole)) * 60.0f));
  return rules::single_text(float(whole)) + resources::string_text(856) +
         rules::single_text(float(minutes)) + "'";
}

int angle_measure_text(board::measured_angle_rec& angle) {
  if (angle.index > 0 && angle.index < board::measure_entries) {
    angle.text = board::measures.measured_angles[angle.index].text;
    return 0;
  }
  const place p = place_of(angle.points[0]), v = place_of(angle.points[1]), q = place_of(angle.points[2]);
  std::int64_t a2 = 0, b2 = 0, c2 = 0;
  const float a = distance_and_square(p, v, a2);
  const float b = distance_and_square(v, q, b2);
  distance_and_square(q, p, c2);
  if (a == 0.0f || b == 0.0f) {
    angle.text.clear();
    return 0;
  }
  const float cosine = (float(a2) + float(b2) - float(c2)) / 2.0f / a / b;
  float radians;
  // The rounded squares can push the cosine just past +-1, where the arc
  // cosine has no value; those are straight angles.
  if (cosine >= 1.0f) {
    radians = 0.0f;
  } else if (cosine <= -1.0f) {
    radians = 3.1415927f;
  } else if (cosine == 0.0f) {
    radians = 1.5707964f;
  } else {
    radians = std::atan(-cosine / std::sqrt(1.0f - cosine * cosine)) + 1.570796327f;
  }
  angle.text = degrees_minutes_text(radians * 180.0f / 3.141592654f);
  return -1;
}

}  // namespace figure
