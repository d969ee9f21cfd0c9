// The facts that a quadrilateral is of a special class: parallelograms
// (kind 110, sorted by quadrilateral), rhombi (112), rectangles (113),
// squares (200) and trapezoids (20); each record names its quadrilateral.
#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "facts/tables1/fact_table.h"
#include "figure/table_counts.h"
#include "prover/fact_kinds.h"

namespace facts {

struct quadrilateral_class_layer_rec {
  int quadrilateral = 0;
  prover::reason_head_rec head;

  bool operator==(const quadrilateral_class_layer_rec&) const = default;
};

using quadrilateral_class_rec = fact_rec<quadrilateral_class_layer_rec>;

struct quadrilateral_fact_tables {
  std::vector<fact_rec<quadrilateral_class_layer_rec>> parallelograms = std::vector<quadrilateral_class_rec>(1);
  std::vector<fact_rec<quadrilateral_class_layer_rec>> rhombi = std::vector<quadrilateral_class_rec>(1);
  std::vector<fact_rec<quadrilateral_class_layer_rec>> rectangles = std::vector<quadrilateral_class_rec>(1);
  std::vector<fact_rec<quadrilateral_class_layer_rec>> squares = std::vector<quadrilateral_class_rec>(1);
  std::vector<fact_rec<quadrilateral_class_layer_rec>> trapezoids = std::vector<quadrilateral_class_rec>(1);

  bool operator==(const quadrilateral_fact_tables&) const = default;
};

extern quadrilateral_fact_tables quadrilateral_facts;

struct parallelograms_traits {
  using layer = quadrilateral_class_layer_rec;
  static constexpr int kind = prover::kind_parallelograms;
  static constexpr const char* name = "parallelograms";
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return quadrilateral_facts.parallelograms; }
  static int& count() { return figure::table_counts.parallelograms_count; }
  static int& unindexed() { return figure::unindexed_counts.parallelograms_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.parallelograms_count; }
  static auto key(const layer& r, int) { return std::tuple(r.quadrilateral); }
  static search_start start(int) { return {1, true}; }
};

using parallelograms_table = fact_table_of<parallelograms_traits>;

// The record of quadrilateral `quadrilateral` in a class table walked from
// record 1 (rhombi, rectangles, squares, trapezoids); 0 when none.
int class_record_of(const std::vector<quadrilateral_class_rec>& table, int count, int quadrilateral);

}  // namespace facts
