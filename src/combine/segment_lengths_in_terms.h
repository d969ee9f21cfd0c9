// Known segment lengths and the terms that hold the segment: the length
// gives a product's other factor when the product's value is known, a new
// form of the term when it is not, a quadratic equation when the segment
// is the whole of a product's two adjoining factors, and splits a single
// segment at a point of known distance.
#pragma once

namespace combine {

// Length record `length` put into term `term`, whose quantity `slot` (0,
// 1, or 2 the third segment) is the length's segment. A result byte.
int substitute_segment_lengths_into_term(int length, int term, int slot, int budget);

// A new term with the stored lengths of its segments.
int combine_term_with_segment_lengths(int term, int budget);

// A new length with the stored terms over its segment or its line.
int combine_segment_length_with_terms(int length, int budget);

}  // namespace combine
