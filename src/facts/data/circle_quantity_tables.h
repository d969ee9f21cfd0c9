// The area (kind 115) and circumference (kind 119) of a circle, and the
// area of a sector (kind 117): what a computation problem about a circle
// asks. Each table is read from record 1 up and keeps no sort order.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

// The area or the circumference of one circle.
struct circle_quantity_layer_rec {
  // The circle's record number in the figure; it is the only key of both tables that use this
  // layer.
  int circle = 0;
  reason_head_rec head;
  std::string value;

  bool operator==(const circle_quantity_layer_rec&) const = default;
};

// The key takes the points in the order they are stored. Two records for one sector therefore
// match only when both keep the outer points ascending.
struct sector_area_layer_rec {
  // The first outer point, the centre, the second outer point; the outer
  // points in ascending order.
  std::array<int, 3> points{};
  reason_head_rec head;
  std::string value;

  bool operator==(const sector_area_layer_rec&) const = default;
};

// Each vector starts with one record at index 0, so stored records begin at number 1, as every
// start() here gives.
struct circle_quantity_tables {
  // Circle areas and circumferences share one layer type; only their traits and counts tell the
  // two tables apart.
  std::vector<fact_rec<circle_quantity_layer_rec>> circle_areas = std::vector<fact_rec<circle_quantity_layer_rec>>(1);
  std::vector<fact_rec<sector_area_layer_rec>> sector_areas = std::vector<fact_rec<sector_area_layer_rec>>(1);
  std::vector<fact_rec<circle_quantity_layer_rec>> circle_circumferences =
      std::vector<fact_rec<circle_quantity_layer_rec>>(1);

  bool operator==(const circle_quantity_tables&) const = default;
};

extern circle_quantity_tables circle_quantities;

struct circle_areas_traits {
  using layer = circle_quantity_layer_rec;
  static constexpr int kind = kind_circle_areas;
  static constexpr const char* name = "circle_areas";
  // With no orders and no searched bits, these tables have no sort column to bisect.
  static constexpr int orders = 0;
  static constexpr unsigned searched = 0;
  static auto& records() { return circle_quantities.circle_areas; }
  // count() and unindexed() hand out references into the live counts records. count_in reads the
  // same field from a saved copy, such as the counts a pushed aid level keeps.
  static int& count() { return figure::table_counts.circle_areas_count; }
  static int& unindexed() { return figure::unindexed_counts.circle_areas_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.circle_areas_count; }
  // The key is the circle alone, so a table holds one record per circle at most when matched by
  // key.
  static auto key(const layer& r, int) { return std::tuple(r.circle); }
  static search_start start(int) { return {1, false}; }
  // The layer is passed non-const, so the walk receives the circle field itself and not a copy
  // made here.
  static void references(layer& r, record_walk& walk) { walk.circle(r.circle); }
};

struct sector_areas_traits {
  using layer = sector_area_layer_rec;
  static constexpr int kind = kind_sector_areas;
  static constexpr const char* name = "sector_areas";
  static constexpr int orders = 0;
  static constexpr unsigned searched = 0;
  static auto& records() { return circle_quantities.sector_areas; }
  static int& count() { return figure::table_counts.sector_areas_count; }
  static int& unindexed() { return figure::unindexed_counts.sector_areas_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.sector_areas_count; }
  // The centre is the middle element, between the two outer points.
  static auto key(const layer& r, int) { return std::tuple(r.points[0], r.points[1], r.points[2]); }
  static search_start start(int) { return {1, false}; }
  // All three points are walked, the centre included.
  static void references(layer& r, record_walk& walk) { walk.points(r.points); }
};

// This mirrors circle_areas_traits except for its table and its count fields.
struct circle_circumferences_traits {
  using layer = circle_quantity_layer_rec;
  static constexpr int kind = kind_circle_circumferences;
  static constexpr const char* name = "circle_circumferences";
  static constexpr int orders = 0;
  static constexpr unsigned searched = 0;
  static auto& records() { return circle_quantities.circle_circumferences; }
  static int& count() { return figure::table_counts.circle_circumferences_count; }
  static int& unindexed() { return figure::unindexed_counts.circle_circumferences_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.circle_circumferences_count; }
  static auto key(const layer& r, int) { return std::tuple(r.circle); }
  static search_start start(int) { return {1, false}; }
  static void references(layer& r, record_walk& walk) { walk.circle(r.circle); }
};

using circle_areas_table = fact_table_of<circle_areas_traits>;
using sector_areas_table = fact_table_of<sector_areas_traits>;
using circle_circumferences_table = fact_table_of<circle_circumferences_traits>;

}  // namespace facts
