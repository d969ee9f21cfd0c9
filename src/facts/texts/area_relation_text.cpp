/*
 * Builds the sentences of area facts from the live layers of their tables. Each triangle or
 * quadrilateral is named by its vertex letters through area_component_text, and each stored value
 * or ratio is passed through arith::value_to_display_text.
 */
#include "facts/texts/area_relation_text.h"

#include "arith/display_text.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/triangle_tables.h"
#include "facts/texts/quadrilateral_name.h"
#include "facts/tables/quadrilaterals.h"
#include "figure/points.h"
#include "resources/string_table.h"

namespace facts {

namespace {
constexpr int quadrilateral_words = 1041;  // "四边形"
constexpr int area_words = 1040;           // "的面积="
}  // namespace

std::string area_component_text(const area_component_rec& component) {
  // A kind that is neither shape, or a number of 0 or past its table's count, gives "", and the
  // sentence is still built around the empty name.
  if (component.kind == kind_triangle && component.number > 0 &&
      component.number <= figure::table_counts.triangles_count) {
    std::string text = "△";
    for (const int v : triangles_table::live(component.number).vertices) text += figure::point_name(v);
    return text;
  }
  // Start flag 1 reads the quadrilateral from its first vertex.
  if (component.kind == kind_quadrilateral && component.number > 0 &&
      component.number <= figure::table_counts.quadrilaterals_count)
    return resources::string_text(quadrilateral_words) +
           quadrilateral_name(quadrilateral_at(component.number), 1);
  return "";
}

std::string area_text(int record, bool marked) {
  const auto& area = areas_table::live(record);
  const std::string value = arith::value_to_display_text(area.value);
  return area_component_text({area.component_kind, area.component}) + resources::string_text(area_words) +
         (marked ? "!" + value + "~" : value);
}

std::string area_relation_text(int record, bool marked) {
  const auto& r = area_relations_table::live(record);
  const std::string first = area_component_text(r.components[0]);
  const std::string second = area_component_text(r.components[1]);
  // The raw stored value is tested before display conversion, so only the exact string "1" gives
  // the equality form.
  if (r.value == "1") return first + "=" + second;
  const std::string ratio = arith::value_to_display_text(r.value);
  return first + "/" + second + "=" + (marked ? "!" + ratio + "~" : ratio);
}

}  // namespace facts
