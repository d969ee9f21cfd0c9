// Circles the prover makes about a point found at equal distance from three
// points (kind 32): which circle, about which centre, through which three
// points. Written once, when the circle is made; read from record 1 up, no
// sort order.
#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"
#include "rules/fact_records.h"

namespace rules {

struct circumcircle_layer_rec {
  int circle = 0;
  std::array<int, 3> points{};
  facts::reason_head_rec head;

  bool operator==(const circumcircle_layer_rec&) const = default;
};

extern std::vector<fact_rec<circumcircle_layer_rec>> circumcircles;

struct circumcircles_traits {
  using layer = circumcircle_layer_rec;
  static constexpr int kind = facts::kind_circumcircles;
  static constexpr const char* name = "circumcircles";
  static constexpr int orders = 0;
  static constexpr unsigned searched = 0;
  static auto& records() { return circumcircles; }
  static int& count() { return figure::table_counts.circumcircles_count; }
  static int& unindexed() { return figure::unindexed_counts.circumcircles_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.circumcircles_count; }
  static auto key(const layer& r, int) { return std::tuple(r.circle); }
  static facts::search_start start(int) { return {1, false}; }
  static void references(layer& r, facts::record_walk& walk) {
    walk.circle(r.circle);
    walk.points(r.points);
  }
};

using circumcircles_table = facts::fact_table_of<circumcircles_traits>;

}  // namespace rules
