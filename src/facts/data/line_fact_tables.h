// The fact tables about lines and point sets: parallel lines (kind 5),
// perpendicular lines (kind 6), collinear points (kind 1), and the registry
// of point quadruples. Each record's layer 0 holds its key and its reason
// head, whose sort slots keep the table's orders.
#pragma once

#include <array>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

struct parallel_lines_layer_rec {
  std::array<int, 2> lines{};  // smaller first
  int spare = 0;               // never set; order 2 files by it
  reason_head_rec head;
  // The number of the segment-length record that gives the lines' distance,
  // as text; empty while it is unknown.
  std::string distance_reference;
  std::array<premise_rec, 3> distance_premises{};

  bool operator==(const parallel_lines_layer_rec&) const = default;
};

struct perpendicular_lines_layer_rec {
  std::array<int, 2> lines{};  // in the order of their turning sense
  int foot = 0;                // the point both lines hold, 0 for none
  reason_head_rec head;

  bool operator==(const perpendicular_lines_layer_rec&) const = default;
};

struct collinear_points_layer_rec {
  reason_head_rec head;
  std::array<int, 3> fact_points{};  // ascending
  int line = 0;                      // through the first two points
  int derived_flag = 0;              // 1 derived by a rule, 0 read off the figure

  bool operator==(const collinear_points_layer_rec&) const = default;
};

struct point_quadruple_layer_rec {
  std::array<int, 4> numbers{};
  std::array<int, 4> sort_slots{};  // orders 0-3, the numbers read cyclically

  bool operator==(const point_quadruple_layer_rec&) const = default;
};

struct point_quadruple_rec {
  std::array<point_quadruple_layer_rec, figure::layer_count> layers{};

  bool operator==(const point_quadruple_rec&) const = default;
};

struct line_fact_tables {
  std::vector<fact_rec<parallel_lines_layer_rec>> parallel_lines = std::vector<fact_rec<parallel_lines_layer_rec>>(1);
  std::vector<fact_rec<perpendicular_lines_layer_rec>> perpendicular_lines =
      std::vector<fact_rec<perpendicular_lines_layer_rec>>(1);
  std::vector<fact_rec<collinear_points_layer_rec>> collinear_points =
      std::vector<fact_rec<collinear_points_layer_rec>>(1);
  std::vector<point_quadruple_rec> point_quadruples = std::vector<point_quadruple_rec>(1);

  bool operator==(const line_fact_tables&) const = default;
};

extern line_fact_tables line_facts;

struct parallel_lines_traits {
  using layer = parallel_lines_layer_rec;
  static constexpr int kind = kind_parallel_lines;
  static constexpr const char* name = "parallel_lines";
  static constexpr int orders = 3;
  static constexpr unsigned searched = 0b011u;
  static auto& records() { return line_facts.parallel_lines; }
  static int& count() { return figure::table_counts.parallel_lines_count; }
  static int& unindexed() { return figure::unindexed_counts.parallel_lines_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.parallel_lines_count; }
  static auto key(const layer& r, int order) {
    if (order == 0) return std::tuple(r.lines[0], r.lines[1]);
    if (order == 1) return std::tuple(r.lines[1], r.lines[0]);
    return std::tuple(r.spare, r.lines[1]);
  }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, false}; }
  // The lines' distance is forgotten with the length that gave it.
  static void references(layer& r, record_walk& walk) {
    walk.lines(r.lines);
    for (auto& premise : r.distance_premises) walk.kept_fact(premise);
    if (r.distance_reference.empty()) return;
    int length = std::atoi(r.distance_reference.c_str());
    walk.kept_fact(kind_segment_lengths, length);
    if (length == 0) {
      r.distance_reference.clear();
      r.distance_premises = {};
    }
  }
};

struct perpendicular_lines_traits {
  using layer = perpendicular_lines_layer_rec;
  static constexpr int kind = kind_perpendicular_lines;
  static constexpr const char* name = "perpendicular_lines";
  static constexpr int orders = 3;
  static constexpr unsigned searched = 0b011u;
  static auto& records() { return line_facts.perpendicular_lines; }
  static int& count() { return figure::table_counts.perpendicular_lines_count; }
  static int& unindexed() { return figure::unindexed_counts.perpendicular_lines_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.perpendicular_lines_count; }
  static auto key(const layer& r, int order) {
    if (order == 0) return std::tuple(r.lines[0], r.lines[1]);
    if (order == 1) return std::tuple(r.lines[1], r.lines[0]);
    return std::tuple(r.foot, r.lines[1]);
  }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, false}; }
  // Two lines perpendicular at a point leaving the figure stay
  // perpendicular; the fact no longer names the point.
  static void references(layer& r, record_walk& walk) {
    walk.lines(r.lines);
    walk.noted(figure::element_kind::point, r.foot);
  }
};

struct collinear_points_traits {
  using layer = collinear_points_layer_rec;
  static constexpr int kind = kind_collinear_points;
  static constexpr const char* name = "collinear_points";
  static constexpr int orders = 3;
  static constexpr unsigned searched = 0b111u;
  static auto& records() { return line_facts.collinear_points; }
  static int& count() { return figure::table_counts.collinear_points_count; }
  static int& unindexed() { return figure::unindexed_counts.collinear_points_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.collinear_points_count; }
  static auto key(const layer& r, int order) {
    const auto& p = r.fact_points;
    return std::tuple(p[order % 3], p[(order + 1) % 3], p[(order + 2) % 3]);
  }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) {
    walk.points(r.fact_points);
    walk.line(r.line);
  }
};

using parallel_lines_table = fact_table_of<parallel_lines_traits>;
using perpendicular_lines_table = fact_table_of<perpendicular_lines_traits>;
using collinear_points_table = fact_table_of<collinear_points_traits>;

}  // namespace facts
