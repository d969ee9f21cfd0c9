// Terms filed for the equations that speak of them, and the facts a term's
// value means for its quantities.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/terms/terms.h"

namespace facts {

// What a term may be filed with: it is `multiplier` · `equal_term` (when
// that is above 0), has `value` (when not empty) on `reason`, and was
// introduced for `conclusion_number`.
struct term_hand_over {
  std::string value;
  std::string multiplier = "1";
  int conclusion_number = 0;
  reason_rec reason;
  int equal_term = 0;
};

// Files the term of part 1 (A, B) `op` part 2 (C, D) with coefficient
// texts k1, k2 in its canonical form (see `build_term`; `op` may change)
// through `combine_new_term`, once: `term` receives its number, 0 when no
// term can be made, and `factor` the number by which the canonical term
// must be multiplied. `positions` are those of A, B, C, D on line1 and
// line2 (0: looked up). Gives the result byte of `combine_new_term`.
int add_equation_of_terms(int a, int b, int c, int d, char& op, const std::array<int, 4>& positions, int line1,
                          int line2, const std::string& k1, const std::string& k2, std::string& factor, int& term,
                          const term_hand_over& with = {});

// Files a term read from a statement's expression; the operator the term
// settles on is written back into it. Gives its number, 0 for a record
// without parts.
int store_pending_term(term_layer_rec& pending);

// What term t's value means. With `value` empty, u and w are the values of
// its quantities p and q (0 part 1, 1 part 2, 2 the third segment) and give
// the term its value: a ratio always, a product or a single quantity with
// `take_product` 1. With `value` given, the term takes it and the facts it
// means are stored on the premises and rule of `premises` (a length, an
// angle, a ratio, the lengths of a product's segments). Nothing when the
// term has a value already or a text is undefined. Gives a result byte.
int length_to_quantities(int t, int p, int q, const std::string& u, const std::string& w, std::string& value,
                         int take_product, const reason_head_rec& premises);

// k1·(AB·GH) = k2·(CD·EF) for the segments AB, CD, EF, GH (`points` in
// that order; AB may be none, 0 and 0): a proportion AB : CD = EF : GH
// when k1 and k2 are the same and both products are products, else the
// equation k1·(AB·GH) − k2·(CD·EF) = 0. Gives a result byte.
int add_term_equation(const std::array<int, 8>& points, const std::array<int, 8>& positions,
                      const std::array<int, 4>& lines, const std::string& k1, const std::string& k2,
                      const reason_rec& reason, int budget);

}  // namespace facts
