// Sentences that carry a typed expression: a given relation among
// segments, angles and their trigonometric values (kind -49), a relation
// to prove (38) and an expression whose value is asked (50). Each "=" of
// the row gives one relation, moved to its left side as
// c0·T0 + c1·T1 + c2·T2 + c3·T3 = 0; the relation is stored or filed as a
// goal of the most specific kind its terms allow.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/terms_table.h"

namespace construct {

// Empty when `row` is no expression sentence or its expression can be
// read; otherwise the
// message that refuses it: no term, more than four terms, a field no term
// takes, or a given relation without "=".
std::string expression_refusal(int row);

// Stores (kind -49) or files as goals (38, 50) the relations typed in the
// letter fields first..last of `row`; a row that cannot be read gives
// nothing. Goals are counted here, one per relation.
void enter_segment_expression(int row, int first, int last, int budget);

// Stores quantity = value for a one-quantity term: a segment's length, an
// angle's size or one trigonometric value of an angle. Gives the store's
// result byte, 0 for any other term.
int enter_quantity_value(const facts::term_layer_rec& term, const std::string& value, const facts::reason_rec& reason);

}  // namespace construct
