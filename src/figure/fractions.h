// Ratios of whole numbers kept in lowest terms.
#pragma once

namespace figure {

// p : q in lowest terms with p >= 0 and the sign on q; a zero leaves the
// other number as it is.
void reduce_fraction(int& p, int& q);

}  // namespace figure
