// A new three-segment relation with the older ones that share two of its
// segments: one shared segment is eliminated, leaving a relation of the
// other shared segment and the two unshared ones; when what is left is an
// equation in the unknown "x", x is solved instead.
#pragma once

namespace combine {

// The relation store's last combiner: new relation `relation` with every
// older relation found through the segment in its first or second place.
int combine_segment_relation_with_stored_ones(int relation, int budget);

}  // namespace combine
