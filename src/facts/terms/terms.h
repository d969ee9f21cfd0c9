// Reading and filing the prover's terms.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "facts/data/reason_records.h"
#include "facts/data/terms_table.h"
#include "facts/data/store_protocol.h"

namespace facts {

term_layer_rec& term_at(int term, int layer = 0);
bool valid_term(int term);

// One quantity of a term with its place: a segment's two points (`code`
// the second), or a number and one of the negative quantity codes of the term table.
struct quantity_rec {
  int a = 0, code = 0;
  int pos_a = 0, pos_b = 0, line = 0;

  bool segment() const { return a > 0 && code > 0; }
  bool same(const quantity_rec& other) const { return a == other.a && code == other.code; }
};

// Quantity `selector` (0 the first, 1 the second, 2 the third segment) of
// term `term`; none for a term not stored.
quantity_rec term_quantity(int term, int selector);

// Files `key` as the last term, entering it in each sort order after the
// position `after` names; gives its number.
int append_term(const term_layer_rec& key, const std::array<int, term_orders>& after);

// What a term is handed over with besides its record: it is `factor` ·
// `equal_term` (when that is above 0), has `value` (when not empty), and
// was introduced for `conclusion_number`.
struct new_term_operands {
  term_layer_rec term;
  std::string factor;
  std::string value;
  int conclusion_number = 0;
  int equal_term = 0;
};

// Files the term once and keeps what it comes with: a value it has not got
// (a valued sum, difference or ratio then relates its two quantities), an
// alternative of the equal term, or, for a new term, the equal term's value
// divided by the factor. The record is the term's number (0 for an empty
// term); the result 1 for a new term, else what the value and alternative
// steps gave.
store_result combine_new_term(const new_term_operands& operands, const reason_rec& reason);

}  // namespace facts
