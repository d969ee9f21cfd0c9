// Two triangles found congruent or similar under a correspondence other
// than the one stored for the same pair map each onto itself: a triangle
// whose self-map exchanges two vertices is isosceles, one whose self-map
// turns its vertices is equilateral.
#pragma once

#include "facts/data/reason_records.h"
#include "facts/data/triangle_tables.h"

namespace facts {

// The facts of those self-maps, the second triangle's first: `new_pair`
// holds the two triangles and the new correspondence, `stored_code` the
// stored one, `stored_premises` the stored fact's reason, whose premises
// join a copy of `reason`. A result byte; the first above 1 ends the run.
int derive_self_correspondence_facts(const triangle_pair_layer_rec& new_pair, int stored_code, const reason_rec& reason,
                                     const reason_head_rec& stored_premises, int budget);

// Triangle t mapped onto itself by `code`: for an exchange of two vertices
// the two sides at the kept vertex are equal, then the two angles opposite
// them. Other codes store nothing.
int add_isosceles_or_equilateral(int t, int code, const reason_rec& reason, int budget);

}  // namespace facts
