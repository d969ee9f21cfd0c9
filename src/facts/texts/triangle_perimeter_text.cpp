/*
 * Writes a triangle's perimeter fact from its triangle's live vertices and its value, taking the
 * words from the string table.
 */
#include "facts/texts/triangle_perimeter_text.h"

#include "arith/display_text.h"
#include "facts/data/triangle_tables.h"
#include "figure/points.h"
#include "resources/string_table.h"

namespace facts {

namespace {

constexpr int triangle_sign = 875;     // "△"
constexpr int perimeter_marked = 1173;  // "的周长=!"
constexpr int perimeter_plain = 1039;   // "的周长="

}  // namespace

std::string triangle_perimeter_text(const triangle_perimeter_layer_rec& perimeter, bool for_row) {
  std::string vertices;
  // A triangle number outside the table leaves the vertex names empty, and the sentence is still
  // written.
  if (perimeter.triangle >= 1 && perimeter.triangle <= figure::table_counts.triangles_count)
    for (int v : triangles_table::live(perimeter.triangle).vertices) vertices += figure::point_name(v);
  const std::string value = arith::value_to_display_text(std::string(perimeter.value));
  const std::string& sign = resources::string_text(triangle_sign);
  if (for_row) return sign + vertices + resources::string_text(perimeter_marked) + value + "~";
  return sign + vertices + resources::string_text(perimeter_plain) + value;
}

}  // namespace facts
