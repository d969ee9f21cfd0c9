// A product of two segments with a value whose sum (or difference) is
// stored: the two lengths are the roots of a quadratic equation (Vieta's
// formulas), and the drawing tells which root belongs to which segment.
#pragma once

namespace combine {

// A new term with the stored sums and differences of its two segments.
int combine_term_with_segment_sums(int term);

}  // namespace combine
