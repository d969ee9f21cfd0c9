// The facts that a quadrilateral is of a special class: parallelograms
// (kind 110, sorted by quadrilateral), rhombi (112), rectangles (113),
// squares (200) and trapezoids (20); each record names its quadrilateral.
#pragma once

#include <array>
#include <tuple>
#include <type_traits>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

struct quadrilateral_class_layer_rec {
  int quadrilateral = 0;
  reason_head_rec head;

  bool operator==(const quadrilateral_class_layer_rec&) const = default;
};

using quadrilateral_class_rec = fact_rec<quadrilateral_class_layer_rec>;

// ABCD a trapezoid with bases AB and CD, legs BC and DA; its quadrilateral's
// class (20 or 108) tells whether it is isosceles. It keeps the facts its
// area and midline rules read.
struct trapezoid_layer_rec {
  std::array<int, 4> vertices{};
  std::array<int, 2> leg_midpoints{};  // of BC, of DA; 0 unknown
  // Two facts for each midpoint: a midpoint fact, or two length facts.
  std::array<premise_rec, 4> leg_midpoint_facts{};
  int base_parallel_fact = 0;  // AB ∥ CD once stored
  int quadrilateral = 0;
  int height_fact = 0;
  // Lengths of the bases, or the sum AB + CD in the first slot.
  std::array<premise_rec, 2> base_facts{};
  int midline_length = 0;  // length fact of the segment joining the leg midpoints
  reason_head_rec head;

  bool operator==(const trapezoid_layer_rec&) const = default;
};

using trapezoid_rec = fact_rec<trapezoid_layer_rec>;

struct quadrilateral_fact_tables {
  std::vector<fact_rec<quadrilateral_class_layer_rec>> parallelograms = std::vector<quadrilateral_class_rec>(1);
  std::vector<fact_rec<quadrilateral_class_layer_rec>> rhombi = std::vector<quadrilateral_class_rec>(1);
  std::vector<fact_rec<quadrilateral_class_layer_rec>> rectangles = std::vector<quadrilateral_class_rec>(1);
  std::vector<fact_rec<quadrilateral_class_layer_rec>> squares = std::vector<quadrilateral_class_rec>(1);
  std::vector<fact_rec<trapezoid_layer_rec>> trapezoids = std::vector<trapezoid_rec>(1);

  bool operator==(const quadrilateral_fact_tables&) const = default;
};

extern quadrilateral_fact_tables quadrilateral_facts;

struct parallelograms_traits {
  using layer = quadrilateral_class_layer_rec;
  static constexpr int kind = kind_parallelograms;
  static constexpr const char* name = "parallelograms";
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return quadrilateral_facts.parallelograms; }
  static int& count() { return figure::table_counts.parallelograms_count; }
  static int& unindexed() { return figure::unindexed_counts.parallelograms_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.parallelograms_count; }
  static auto key(const layer& r, int) { return std::tuple(r.quadrilateral); }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) { walk.part(figure::part_kind::quadrilateral, r.quadrilateral); }
};

// Rhombi, rectangles and trapezoids are sorted by quadrilateral as well.
template <auto Table, auto Count, int Kind>
struct class_table_traits {
  using layer = std::remove_reference_t<decltype((quadrilateral_facts.*Table)[0].layers[0])>;
  static constexpr int kind = Kind;
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return quadrilateral_facts.*Table; }
  static int& count() { return figure::table_counts.*Count; }
  static int& unindexed() { return figure::unindexed_counts.*Count; }
  static int count_in(const figure::table_counts_rec& c) { return c.*Count; }
  static auto key(const layer& r, int) { return std::tuple(r.quadrilateral); }
  static search_start start(int) { return {1, true}; }
  static void references(layer& r, record_walk& walk) { walk.part(figure::part_kind::quadrilateral, r.quadrilateral); }
};

struct rhombi_traits : class_table_traits<&quadrilateral_fact_tables::rhombi, &figure::table_counts_rec::rhombi_count,
                                          kind_rhombi> {
  static constexpr const char* name = "rhombi";
};
struct rectangles_traits : class_table_traits<&quadrilateral_fact_tables::rectangles,
                                              &figure::table_counts_rec::rectangles_count, kind_rectangles> {
  static constexpr const char* name = "rectangles";
};
struct trapezoids_traits : class_table_traits<&quadrilateral_fact_tables::trapezoids,
                                              &figure::table_counts_rec::trapezoids_count, kind_trapezoids> {
  static constexpr const char* name = "trapezoids";
  // The leg midpoints and the facts found for them are only noted.
  static void references(layer& r, record_walk& walk) {
    walk.points(r.vertices);
    walk.part(figure::part_kind::quadrilateral, r.quadrilateral);
    walk.noted_points(r.leg_midpoints);
    for (auto& premise : r.leg_midpoint_facts) walk.kept_fact(premise);
    for (auto& premise : r.base_facts) walk.kept_fact(premise);
    walk.kept_fact(kind_parallel_lines, r.base_parallel_fact);
    walk.kept_fact(kind_segment_lengths, r.height_fact);
    walk.kept_fact(kind_segment_lengths, r.midline_length);
  }
};

// Squares keep no sort order: they are few and read in record order.
struct squares_traits {
  using layer = quadrilateral_class_layer_rec;
  static constexpr int kind = kind_squares;
  static constexpr const char* name = "squares";
  static constexpr int orders = 0;
  static constexpr unsigned searched = 0;
  static auto& records() { return quadrilateral_facts.squares; }
  static int& count() { return figure::table_counts.squares_count; }
  static int& unindexed() { return figure::unindexed_counts.squares_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.squares_count; }
  static auto key(const layer& r, int) { return std::tuple(r.quadrilateral); }
  static search_start start(int) { return {1, false}; }
  static void references(layer& r, record_walk& walk) { walk.part(figure::part_kind::quadrilateral, r.quadrilateral); }
};

using parallelograms_table = fact_table_of<parallelograms_traits>;
using rhombi_table = fact_table_of<rhombi_traits>;
using rectangles_table = fact_table_of<rectangles_traits>;
using trapezoids_table = fact_table_of<trapezoids_traits>;
using squares_table = fact_table_of<squares_traits>;

// The record of quadrilateral `quadrilateral` in a class table walked from
// record 1 (rhombi, rectangles, squares, trapezoids); 0 when none.
template <typename Record>
int class_record_of(const std::vector<Record>& table, int count, int quadrilateral) {
  for (int r = 1; r <= count; ++r)
    if (table[r].layers[figure::live_layer].quadrilateral == quadrilateral) return r;
  return 0;
}

}  // namespace facts
