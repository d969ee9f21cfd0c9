// Areas as facts: the area of a triangle or quadrilateral (kind 114), the
// ratio of the areas of two figures (kind 84) and the perimeter of a
// triangle (kind 118). A figure is named by an area component: its kind
// (24 a triangle, 125 a quadrilateral) and its record number.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "facts/data/reason_records.h"
#include "figure/data/table_counts.h"

namespace facts {

struct triangle_perimeter_layer_rec {
  int triangle = 0;  // a record of the triangles
  std::string value;
  reason_head_rec head;
  bool operator==(const triangle_perimeter_layer_rec&) const = default;
};

struct area_component_rec {
  int kind = 0;    // kind_triangle or kind_quadrilateral
  int number = 0;  // 0: no component

  bool operator==(const area_component_rec&) const = default;
  auto key() const { return std::tuple(kind, number); }
};

struct area_layer_rec {
  int component_kind = 0;
  int component = 0;
  reason_head_rec head;  // its one order: by component
  std::string value;          // "x" while asked
  std::string initial_value;  // the value first stored

  bool operator==(const area_layer_rec&) const = default;
};

// area(first) = value × area(second); a third component, when present, is
// the figure the first two make together.
struct area_relation_layer_rec {
  std::array<area_component_rec, 3> components{};
  std::string value;
  reason_head_rec head;  // orders 0..2 lead with components 1..3

  bool operator==(const area_relation_layer_rec&) const = default;
};

struct area_tables {
  std::vector<fact_rec<area_layer_rec>> areas = std::vector<fact_rec<area_layer_rec>>(1);
  std::vector<fact_rec<area_relation_layer_rec>> area_relations = std::vector<fact_rec<area_relation_layer_rec>>(1);
  std::vector<fact_rec<triangle_perimeter_layer_rec>> triangle_perimeters =
      std::vector<fact_rec<triangle_perimeter_layer_rec>>(1);

  bool operator==(const area_tables&) const = default;
};

extern area_tables area_data;

// The components through which area relations may spread; kept per
// problem, not per auxiliary level.
extern std::vector<area_component_rec> area_components;

// The part of the figure an area's component names: a triangle or a
// quadrilateral.
inline figure::part_kind component_part(int kind) {
  return kind == kind_triangle ? figure::part_kind::triangle : figure::part_kind::quadrilateral;
}

struct areas_traits {
  using layer = area_layer_rec;
  static constexpr int kind = kind_areas;
  static constexpr const char* name = "areas";
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return area_data.areas; }
  static int& count() { return figure::table_counts.areas_count; }
  static int& unindexed() { return figure::unindexed_counts.areas_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.areas_count; }
  static auto key(const layer& r, int) { return std::tuple(r.component_kind, r.component); }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) { walk.part(component_part(r.component_kind), r.component); }
};

struct area_relations_traits {
  using layer = area_relation_layer_rec;
  static constexpr int kind = kind_area_relations;
  static constexpr const char* name = "area_relations";
  static constexpr int orders = 3;
  static constexpr unsigned searched = 0b111u;
  static auto& records() { return area_data.area_relations; }
  static int& count() { return figure::table_counts.area_relations_count; }
  static int& unindexed() { return figure::unindexed_counts.area_relations_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.area_relations_count; }
  static auto key(const layer& r, int order) {
    const auto& k = r.components;
    return std::tuple(k[order % 3].key(), k[(order + 1) % 3].key(), k[(order + 2) % 3].key());
  }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) {
    for (const auto& component : r.components) walk.part(component_part(component.kind), component.number);
  }
};

struct triangle_perimeters_traits {
  using layer = triangle_perimeter_layer_rec;
  static constexpr int kind = kind_triangle_perimeters;
  static constexpr const char* name = "triangle_perimeters";
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return area_data.triangle_perimeters; }
  static int& count() { return figure::table_counts.triangle_perimeters_count; }
  static int& unindexed() { return figure::unindexed_counts.triangle_perimeters_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.triangle_perimeters_count; }
  static auto key(const layer& r, int) { return std::tuple(r.triangle); }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) { walk.part(figure::part_kind::triangle, r.triangle); }
};

using areas_table = fact_table_of<areas_traits>;
using area_relations_table = fact_table_of<area_relations_traits>;
using triangle_perimeters_table = fact_table_of<triangle_perimeters_traits>;

}  // namespace facts
