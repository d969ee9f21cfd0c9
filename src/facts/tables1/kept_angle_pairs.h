// How two angles stand to each other, worked out once and kept while the
// figure they were read from stands: the theorems ask it of the same pairs
// many thousand times in a run. A level takes back what it did not keep.
#pragma once

#include <cstdint>

#include "facts/tables1/angle_pairs.h"

namespace facts {

// While one is alive, relations worked out are kept and given again. The
// outermost one starts with none kept: between runs the figure may change in
// ways no stamp follows (points dragged, a document loaded).
struct kept_angle_pairs_scope {
  kept_angle_pairs_scope();
  ~kept_angle_pairs_scope();
  kept_angle_pairs_scope(const kept_angle_pairs_scope&) = delete;
  kept_angle_pairs_scope& operator=(const kept_angle_pairs_scope&) = delete;
};

// The figure stamp and point stamps a relation of angles a and b is read
// from, when it may be kept now; 0 when it may not (no scope alive).
std::uint64_t angle_pair_stamp(int a, int b);

// The relation of a and b kept under `stamp`; false when none stands.
bool kept_angle_pair(int a, int b, std::uint64_t stamp, int& answer, angle_pair_rec& pair);

// Keeps the relation worked out under `stamp`.
void keep_angle_pair(int a, int b, std::uint64_t stamp, int answer, const angle_pair_rec& pair);

// How many relations are kept, stale ones among them.
int kept_angle_pair_count();

}  // namespace facts
