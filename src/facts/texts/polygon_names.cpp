/*
 * Joins the vertex names of a stored regular polygon, read from its live record.
 */
#include "facts/texts/polygon_names.h"

#include <algorithm>

#include "facts/data/polygon_fact_tables.h"
#include "figure/data/table_counts.h"
#include "figure/points.h"

namespace facts {

std::string polygon_vertex_names(int record) {
  if (record < 1 || record > figure::table_counts.regular_polygons_count) return {};
  const auto& polygon = regular_polygons_table::live(record);
  std::string names;
  // The stored count is clamped to 0..capacity, so the loop stays inside the vertex array.
  const int count = std::clamp(polygon.vertex_count, 0, regular_polygon_vertex_capacity);
  for (int i = 0; i < count; ++i) names += figure::point_name(polygon.vertices[i]);
  return names;
}

}  // namespace facts
