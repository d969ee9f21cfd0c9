// The walk of one of the rules' triangle-pair candidate lists that the
// search's triangle-pair step and the segment copies share.
#pragma once

#include <vector>

#include "facts/data/store_protocol.h"
#include "figure/data/layers.h"
#include "rules/triangle_pair_records.h"

namespace auxiliary {

// Entries 1 .. count of `list` (the bound taken when the walk starts), each
// pair copied before `attempt` gets its two triangles and gives a result
// byte, which becomes `result`; the walk ends at the first above 1.
template <typename Attempt>
int walk_triangle_pairs(const std::vector<rules::candidate_pair_rec>& list, int count, int& result, Attempt attempt) {
  for (int e = 1; e <= count && e < int(list.size()); ++e) {
    const auto pair = list[e].layers[figure::live_layer];
    result = attempt(pair[0], pair[1]);
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace auxiliary
