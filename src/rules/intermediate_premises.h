// A fact derived from a triangle pair that holds through an auxiliary
// point (kinds 94 and 95) is shown through that point: the point is built,
// the congruence or similarity it makes true is stored, and the fact's
// premises are rewritten to run through them.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// Replaces the pair premise at `position` of `block` by what the pair
// stands for; the fact keeps the other premises it rests on. A congruence
// already shown is cited as the stored congruent triangles; when the pair
// cannot be shown through its point (no point can be added, or nothing is
// stored through it), or what stands for it finds no room beside the other
// premises, the block is left as it was.
void expand_intermediate_premises(facts::reason_rec& block, int position);

}  // namespace rules
