// The table of linear equations over terms (kind 254): k1·T1 + k2·T2 + k3·T3
// + k4·T4 = constant, the occupied slots first in increasing term number.
// One sequence of term numbers has at most one record: its sort orders key
// the term numbers only, order k starting at slot k+1 and rotating.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

struct equation_layer_rec {
  std::array<int, 4> term_numbers{};  // 0 a slot without a term
  std::array<std::string, 4> coefficients;
  // Empty: an expression whose value a conclusion asks for.
  std::string constant;
  // The value carried down a chain of equations derived from a
  // conclusion's expression, once the conclusion is answered; the constant
  // when stored.
  std::string carried_value;
  // `factor` when stored; the texts of a chain multiply it out.
  std::string display_factor;
  // The equation as derived is `factor` times the stored one.
  std::string factor;
  reason_head_rec head;

  bool operator==(const equation_layer_rec&) const = default;
};

extern std::vector<fact_rec<equation_layer_rec>> equations;

struct equations_traits {
  using layer = equation_layer_rec;
  static constexpr int kind = kind_equations;
  static constexpr const char* name = "equations";
  static constexpr int orders = 4;
  static constexpr unsigned searched = 0b1111u;
  static auto& records() { return equations; }
  static int& count() { return figure::table_counts.equations_count; }
  static int& unindexed() { return figure::unindexed_counts.equations_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.equations_count; }
  static auto key(const layer& r, int order) {
    const auto& t = r.term_numbers;
    return std::tuple(t[order % 4], t[(order + 1) % 4], t[(order + 2) % 4], t[(order + 3) % 4]);
  }
  static search_start start(int) { return {1, false}; }
  static void references(layer& r, record_walk& walk) { walk.parts(figure::part_kind::term, r.term_numbers); }
};

using equations_table = fact_table_of<equations_traits>;

}  // namespace facts
