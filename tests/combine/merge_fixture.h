// Points placed on the board, lines through them as the prover finds them,
// and the soundness of every sorted table a line merge touches.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/angle_index.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "support/index_checker.h"

namespace combine::testing {

class MergeTest : public ::testing::Test {
 protected:
  static int point(const std::string& name, int x, int y) {
    const int p = figure::append_point();
    auto& layer = figure::point_at(p);
    layer.name = name;
    layer.x = x;
    layer.y = y;
    return p;
  }
  // The line of the first two points, then the others put into it.
  static int line(std::initializer_list<int> points) {
    const int* p = points.begin();
    int pa = 0, pb = 0;
    const int l = figure::line_of_two_points(p[0], p[1], pa, pb);
    for (const int* q = p + 2; q != points.end(); ++q) {
      int position = 0;
      figure::insert_point_on_line(*q, l, position, 0);
    }
    figure::register_point_pairs_of_line(l);
    return l;
  }
  static std::string points_of(int l) {
    std::string names;
    const auto& list = figure::line_at(l).points_on;
    for (int i = 1; i <= list.count; ++i) names += figure::point_at(list.at(i)).name;
    return names;
  }
  static int line_of(int p, int q) {
    int pa = 0, pb = 0;
    return figure::line_of_two_points(p, q, pa, pb);
  }
  // Every sorted table that a merge writes is sound.
  static ::testing::AssertionResult tables_sound() {
    const facts::sorted_table_rec* tables[] = {
        &figure::point_pair_line_table,
        &facts::angle_table,
        &facts::angle_group_table,
        &facts::angle_relations_table::kind.index,
        &facts::collinear_points_table::kind.index,
        &facts::parallel_lines_table::kind.index,
        &facts::perpendicular_lines_table::kind.index,
        &facts::equal_segments_table::kind.index,
        &facts::segment_lengths_table::kind.index,
        &facts::segment_sums_table::kind.index,
        &facts::segment_relations_table::kind.index,
        &facts::segment_ratios_table::kind.index,
        &facts::proportional_segments_table::kind.index,
        &facts::perpendicular_bisectors_table::kind.index,
        &facts::tangents_table::kind.index,
    };
    for (const auto* table : tables) {
      auto result = test_support::index_is_sound(*table);
      if (!result) return result;
    }
    // Midpoints may hold records filed hidden.
    return test_support::index_is_sound(facts::midpoints_table::kind.index, true);
  }
};

}  // namespace combine::testing
