// Terms filed as an equation files them, on a figure of placed points, and
// what the term combiners gave them: values, forms, lengths, equations.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "facts/data/equations.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "merge_fixture.h"
#include "support/fact_audit.h"

namespace combine::testing {

// A quantity of a term: a segment's two points, or an angle and a code.
using quantity = std::array<int, 2>;

class TermTest : public MergeTest {
 protected:
  void TearDown() override { EXPECT_TRUE(test_support::stored_facts_hold()); }

  // The three sides of triangle abc as lines of the figure.
  static void sides(int a, int b, int c) {
    line({a, b});
    line({a, c});
    line({b, c});
  }
  // x `op` y filed as a term (y {0, 0} for one quantity); its number.
  static int file_term(quantity x, char op, quantity y = {}, const std::string& value = "") {
    facts::term_hand_over with;
    with.value = value;
    std::string factor;
    int term = 0;
    facts::add_equation_of_terms(x[0], x[1], y[0], y[1], op, {}, 0, 0, "1", "1", factor, term, with);
    return term;
  }
  static bool same_quantity(const quantity& q, const quantity& want) {
    if (want[1] <= 0) return q == want;
    return (q[0] == want[0] && q[1] == want[1]) || (q[0] == want[1] && q[1] == want[0]);
  }
  // Whether term t is x `op` y (a product either way round).
  static bool term_is(int t, quantity x, char op, quantity y = {}) {
    if (!facts::valid_term(t)) return false;
    const facts::term_layer_rec& r = facts::term_at(t);
    if (r.operator_char != op) return false;
    if (same_quantity(r.factor1, x) && same_quantity(r.factor2, y)) return true;
    return op == facts::term_product && same_quantity(r.factor1, y) && same_quantity(r.factor2, x);
  }
  // The factor of term t's alternative x `op` y, "" when it has none.
  static std::string form_factor(int t, quantity x, char op, quantity y = {}) {
    for (const facts::term_alternative_rec& a : facts::term_at(t).alternatives)
      if (a.second_term == 0 && term_is(a.other_term, x, op, y)) return a.factor;
    return "";
  }
};

}  // namespace combine::testing
