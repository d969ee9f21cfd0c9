// Products and quotients of segments given their equal forms by stored
// proportions: s0/s1 = s2/s3 makes s0·s3 equal to s1·s2 and s0/s1 equal to
// s2/s3, so a term s0·Y or s0/Y (or X/s0) that fits the proportion gets
// the product or quotient of its other two segments as a form, with the
// proportion as premise.
#pragma once

namespace combine {

// A new proportion with the stored terms that hold one of its segments.
int combine_proportion_with_terms(int proportion, int budget);

// A new term with the stored proportions that hold one of its segments.
int combine_term_with_proportion(int term, int budget);

}  // namespace combine
