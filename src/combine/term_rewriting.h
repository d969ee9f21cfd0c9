// Terms rewritten through the segment relations on their segments (ratios,
// midpoints, equal segments): a segment of a term tied to another segment
// gives the term a form over the other one, or, when the term has a value,
// the length of a segment of the relation.
#pragma once

namespace combine {

// Relation (kind 7, 9 or 14, record) read from its segment `side`, with
// term `term` whose quantity `slot` is that segment. A result byte.
int combine_terms_core(int kind, int relation, int term, int side, int slot, int budget);

// A new term with the stored relations on its segments.
int combine_term_with_equal_segments(int term, int budget);
int combine_term_with_midpoint(int term, int budget);
int combine_term_with_ratio(int term, int budget);

// A new relation with the stored terms over its segments.
int combine_equal_segments_with_terms(int record, int budget);
int combine_midpoint_with_terms(int record, int budget);
int combine_ratio_with_terms(int record, int budget);

}  // namespace combine
