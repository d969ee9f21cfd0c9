// Triangles known to be isosceles (kind 102) or isosceles and right-angled
// (kind 103). No rule derives such a fact: the goal check files one when it
// proves a goal of that kind, naming the goal's triangle and its apex.
#pragma once

#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

struct isosceles_triangle_layer_rec {
  int triangle = 0;  // a record of the triangles
  // The vertex-order code that lists the apex first (1 to 3 for the
  // triangle's own vertex order rotated, -1 to -3 reflected).
  int apex_case = 0;
  reason_head_rec head;  // its one order: by triangle and apex

  bool operator==(const isosceles_triangle_layer_rec&) const = default;
};

struct isosceles_triangle_tables {
  std::vector<fact_rec<isosceles_triangle_layer_rec>> isosceles_triangles =
      std::vector<fact_rec<isosceles_triangle_layer_rec>>(1);
  std::vector<fact_rec<isosceles_triangle_layer_rec>> isosceles_right_triangles =
      std::vector<fact_rec<isosceles_triangle_layer_rec>>(1);

  bool operator==(const isosceles_triangle_tables&) const = default;
};

extern isosceles_triangle_tables isosceles_triangle_data;

template <auto Table, auto Count, int Kind>
struct isosceles_table_traits {
  using layer = isosceles_triangle_layer_rec;
  static constexpr int kind = Kind;
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return isosceles_triangle_data.*Table; }
  static int& count() { return figure::table_counts.*Count; }
  static int& unindexed() { return figure::unindexed_counts.*Count; }
  static int count_in(const figure::table_counts_rec& c) { return c.*Count; }
  static auto key(const layer& r, int) { return std::tuple(r.triangle, r.apex_case); }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) { walk.part(figure::part_kind::triangle, r.triangle); }
};

struct isosceles_triangles_traits
    : isosceles_table_traits<&isosceles_triangle_tables::isosceles_triangles,
                             &figure::table_counts_rec::isosceles_triangles_count, kind_isosceles_triangles> {
  static constexpr const char* name = "isosceles_triangles";
};
struct isosceles_right_triangles_traits
    : isosceles_table_traits<&isosceles_triangle_tables::isosceles_right_triangles,
                             &figure::table_counts_rec::isosceles_right_triangles_count,
                             kind_isosceles_right_triangles> {
  static constexpr const char* name = "isosceles_right_triangles";
};

using isosceles_triangles_table = fact_table_of<isosceles_triangles_traits>;
using isosceles_right_triangles_table = fact_table_of<isosceles_right_triangles_traits>;

}  // namespace facts
