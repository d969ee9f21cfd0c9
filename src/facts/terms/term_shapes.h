// Shapes of terms and equations over segments: the square of a segment,
// and the doubled product of two segments of one line that, with the
// squares of both, is the square of a third: AB² + AC² − 2·AB·AC = BC²
// for B and C on one side of A, AB² + BC² + 2·AB·BC = AC² for B between
// A and C.
#pragma once

#include <string>

#include "facts/data/terms_table.h"

namespace facts {

// True when `key` is a product of a factor with itself; p and q receive the
// factor's two numbers.
bool segment_of_square_term(const term_layer_rec& key, int& p, int& q);

// True when term `term` is the square of segment ab, cd or ef (either way
// round). Term 0 is no square.
bool term_is_segment_square(int term, int a, int b, int c, int d, int e, int f);

// True when one of the terms of equation `equation` is the square of
// segment ab, cd or ef.
bool equation_has_segment_square(int equation, int a, int b, int c, int d, int e, int f);

// The equation's doubled product with the squares of both its segments, as
// k·(square term) + k'·(other term): true with the interned square of the
// remaining segment and the equation's one other term (0 and "0" when
// none); false when the equation holds no such shape.
bool rewrite_doubled_product_term(int equation, int& square_term, int& other_term, std::string& k,
                                  std::string& other_k);

}  // namespace facts
