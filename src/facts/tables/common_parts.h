// A common angle (kind 3) and a common side (kind 45) of two triangles.
// No rule stores them; the tables are kept, counted and cleared like every
// fact table, and the proof words whatever they hold.
#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

struct common_angle_layer_rec {
  int angle = 0;
  reason_head_rec head;

  bool operator==(const common_angle_layer_rec&) const = default;
};

struct common_side_layer_rec {
  std::array<int, 2> points{};  // the smaller first
  reason_head_rec head;

  bool operator==(const common_side_layer_rec&) const = default;
};

struct common_part_tables {
  std::vector<fact_rec<common_angle_layer_rec>> common_angles = std::vector<fact_rec<common_angle_layer_rec>>(1);
  std::vector<fact_rec<common_side_layer_rec>> common_sides = std::vector<fact_rec<common_side_layer_rec>>(1);

  bool operator==(const common_part_tables&) const = default;
};

extern common_part_tables common_parts;

// Both tables are read from record 1 up: they keep no sort order.
struct common_angles_traits {
  using layer = common_angle_layer_rec;
  static constexpr int kind = kind_common_angles;
  static constexpr const char* name = "common_angles";
  static constexpr int orders = 0;
  static constexpr unsigned searched = 0;
  static auto& records() { return common_parts.common_angles; }
  static int& count() { return figure::table_counts.common_angles_count; }
  static int& unindexed() { return figure::unindexed_counts.common_angles_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.common_angles_count; }
  static auto key(const layer& r, int) { return std::tuple(r.angle); }
  static search_start start(int) { return {1, false}; }
  static void references(layer& r, record_walk& walk) { walk.part(figure::part_kind::angle, r.angle); }
};

struct common_sides_traits {
  using layer = common_side_layer_rec;
  static constexpr int kind = kind_common_sides;
  static constexpr const char* name = "common_sides";
  static constexpr int orders = 0;
  static constexpr unsigned searched = 0;
  static auto& records() { return common_parts.common_sides; }
  static int& count() { return figure::table_counts.common_sides_count; }
  static int& unindexed() { return figure::unindexed_counts.common_sides_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.common_sides_count; }
  static auto key(const layer& r, int) { return std::tuple(r.points[0], r.points[1]); }
  static search_start start(int) { return {1, false}; }
  static void references(layer& r, record_walk& walk) { walk.points(r.points); }
};

using common_angles_table = fact_table_of<common_angles_traits>;
using common_sides_table = fact_table_of<common_sides_traits>;

}  // namespace facts
