// A known length or an equal segment makes a sum or a three-segment
// relation shorter: a length turns a sum into the length of its other
// segment and a relation into a sum, an equality replaces a segment by its
// equal. A length whose value still holds the unknown "x" of a computation
// problem rewrites a segment of a plain relation on its line that shares an
// end with it, so that x enters the relation's value.
#pragma once

#include <string>

#include "combine/segment_relation_terms.h"

namespace combine {

// The combiner-list procedures, each (new record, budget).
int combine_segment_sum_with_segment_length(int sum, int budget);
int combine_segment_length_with_segment_sums(int length, int budget);
int combine_segment_length_with_segment_relations(int length, int budget);
int combine_equal_segments_with_segment_sums(int equality, int budget);
int combine_equal_segments_with_segment_relations(int equality, int budget);

// Term `term` of a relation of value `value`, and the length `length`
// whose value holds x, on one line with a common end: the term becomes the
// rest of one segment beyond the other (none when they are one segment),
// its sign turned when the length covers it, and the value loses the
// length's value. False, nothing changed, otherwise.
bool substitute_unknown_length_into_segment(linear_term_rec& term, std::string& value, int length);

// Sum (relation) `record` with every coefficient 1 rewritten by the length
// with x: the first (every) segment that takes it. Stored with the length
// and the relation as premises, no theorem named; a result byte.
int substitute_unknown_length_into_sum(int sum, int length);
int substitute_unknown_length_into_relation(int relation, int length);

}  // namespace combine
