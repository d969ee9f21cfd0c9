// Equations in the unknown x up to x², a·x² + b·x + c = 0 (kind 130), with
// their roots: what the prover learnt about the value a computation problem
// asks for. One sort order, by the three coefficients.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/fact_table.h"
#include "figure/data/table_counts.h"

namespace facts {

struct quadratic_equation_layer_rec {
  std::string a;  // of x²
  std::string b;  // of x
  std::string c;
  std::string root1;
  std::string root2;  // empty when there is no other root
  reason_head_rec head;

  bool operator==(const quadratic_equation_layer_rec&) const = default;
};

extern std::vector<fact_rec<quadratic_equation_layer_rec>> quadratic_equations;

struct quadratic_equations_traits {
  using layer = quadratic_equation_layer_rec;
  static constexpr int kind = kind_quadratic_equations;
  static constexpr const char* name = "quadratic_equations";
  static constexpr int orders = 1;
  static constexpr unsigned searched = 0b1u;
  static auto& records() { return quadratic_equations; }
  static int& count() { return figure::table_counts.quadratic_equations_count; }
  static int& unindexed() { return figure::unindexed_counts.quadratic_equations_count; }
  static int count_in(const figure::table_counts_rec& c) { return c.quadratic_equations_count; }
  static auto key(const layer& r, int) {
    return std::tuple<const std::string&, const std::string&, const std::string&>(r.a, r.b, r.c);
  }
  static search_start start(int) { return {1, false}; }
  // Coefficients and roots only: it names nothing of the figure.
  static void references(layer&, record_walk&) {}
};

using quadratic_equations_table = fact_table_of<quadratic_equations_traits>;

// The polynomial, "= 0 ; x = " and the first root, the polynomial and the
// root each marked as a formula ("!" ... "~"): "!x^2-3x+2~= 0 ; x = !2~".
std::string quadratic_equation_text(const quadratic_equation_layer_rec& layer);
std::string quadratic_equation_text(int record);

}  // namespace facts
