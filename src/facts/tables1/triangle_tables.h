// Triangles of the figure, which facts name by number, and the facts about
// two triangles: congruent (kind 10) and similar (kind 11), each keyed by the
// two triangle numbers and the code of their vertex correspondence.
#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "facts/tables1/fact_table.h"
#include "figure/table_counts.h"
#include "prover/fact_kinds.h"

namespace facts {

struct triangle_layer_rec {
  std::array<int, 3> vertices{};  // ascending
  prover::reason_head_rec head;   // its sort slots keep the three orders

  bool operator==(const triangle_layer_rec&) const = default;
};

struct triangle_pair_layer_rec {
  std::array<int, 2> triangles{};  // smaller first
  int code = 0;                    // maps the first's vertices onto the second's
  prover::reason_head_rec head;

  bool operator==(const triangle_pair_layer_rec&) const = default;
};

struct triangle_tables {
  std::vector<fact_rec<triangle_layer_rec>> triangles = std::vector<fact_rec<triangle_layer_rec>>(1);
  std::vector<fact_rec<triangle_pair_layer_rec>> congruent_triangles =
      std::vector<fact_rec<triangle_pair_layer_rec>>(1);
  std::vector<fact_rec<triangle_pair_layer_rec>> similar_triangles = std::vector<fact_rec<triangle_pair_layer_rec>>(1);

  bool operator==(const triangle_tables&) const = default;
};

extern triangle_tables triangle_data;

struct triangles_traits {
  using layer = triangle_layer_rec;
  static constexpr int kind = prover::kind_triangle;
  static constexpr const char* name = "triangles";
  static constexpr int orders = 3;
  static constexpr unsigned searched = 0b111u;
  static auto& records() { return triangle_data.triangles; }
  static int& count() { return figure::table_counts.triangles_count; }
  static int& unindexed() { return figure::unindexed_counts.triangles_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.triangles_count; }
  static auto key(const layer& r, int order) {
    const auto& v = r.vertices;
    return std::tuple(v[order % 3], v[(order + 1) % 3], v[(order + 2) % 3]);
  }
  static search_start start(int) { return {unindexed() + 1, true}; }
};

// Congruent and similar triangles share their key and orders; the kind
// picks the table.
template <int Kind>
struct triangle_pairs_traits {
  using layer = triangle_pair_layer_rec;
  static constexpr int kind = Kind;
  static constexpr const char* name = Kind == prover::kind_congruent_triangles ? "congruent_triangles" : "similar_triangles";
  static constexpr int orders = 2;
  static constexpr unsigned searched = 0b11u;
  static auto& records() {
    return Kind == prover::kind_congruent_triangles ? triangle_data.congruent_triangles : triangle_data.similar_triangles;
  }
  static int& count() {
    return Kind == prover::kind_congruent_triangles ? figure::table_counts.congruent_triangles_count
                                                    : figure::table_counts.similar_triangles_count;
  }
  static int& unindexed() {
    return Kind == prover::kind_congruent_triangles ? figure::unindexed_counts.congruent_triangles_count
                                                    : figure::unindexed_counts.similar_triangles_count;
  }
  static int count_in(const figure::table_counts_rec& c) {
    return Kind == prover::kind_congruent_triangles ? c.congruent_triangles_count : c.similar_triangles_count;
  }
  static auto key(const layer& r, int order) {
    return order == 0 ? std::tuple(r.triangles[0], r.triangles[1], r.code) : std::tuple(r.triangles[1], r.triangles[0], r.code);
  }
  static search_start start(int order) { return {order == 0 ? 1 : unindexed() + 1, true}; }
};

using congruent_triangles_traits = triangle_pairs_traits<prover::kind_congruent_triangles>;
using similar_triangles_traits = triangle_pairs_traits<prover::kind_similar_triangles>;
using triangles_table = fact_table_of<triangles_traits>;
using congruent_triangles_table = fact_table_of<congruent_triangles_traits>;
using similar_triangles_table = fact_table_of<similar_triangles_traits>;

}  // namespace facts

namespace facts {

// Appends the triangle of `key` (vertices ascending) and files it in its
// three orders; the record, or 0 when the table is full. Its sides and
// angles are not kept yet.
int add_triangle(const triangle_layer_rec& key);

}  // namespace facts
