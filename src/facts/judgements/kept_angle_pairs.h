// How two angles stand to each other, worked out once and kept while the
// figure they were read from stands: the theorems ask it of the same pairs
// many thousand times in a run. A level takes back what it did not keep.
#pragma once

#include <cstdint>

#include "facts/judgements/angle_pairs.h"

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

// The relation of a and b kept while the stamps of their points and the
// figure's have not moved on since; false when none stands (or no scope is
// alive).
bool kept_angle_pair(int a, int b, int& answer, angle_pair_rec& pair);

// The newest stamp among the points of angles a and b and the figure's, to
// note before working their relation out; 0 when no scope is alive.
std::uint32_t angle_pair_stamp(int a, int b);

// Keeps the relation worked out under `stamp`.
void keep_angle_pair(int a, int b, std::uint32_t stamp, int answer, const angle_pair_rec& pair);

// How many relations were kept since the scope began, stale ones among them.
int kept_angle_pair_count();

}  // namespace facts
