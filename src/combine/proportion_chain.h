// A new proportion chained with the older stored proportions that hold one
// of its segments, or one of the whole segments its ratios span: the two
// are lined up with the shared segment first, and two further matching
// pairs give equal segments, one gives the proportion of the other four.
#pragma once

namespace combine {

// The proportion store's chain step for new proportion `proportion`.
int combine_proportion_chain(int proportion, int budget);

}  // namespace combine
