// Pairs of points found to coincide (a length of 0 between them), each
// with the reason it was found.
#pragma once

#include <array>
#include <vector>

#include "facts/data/reason_records.h"
#include "figure/data/layers.h"

namespace facts {

struct coincidence_layer_rec {
  std::array<int, 2> pair{};  // the smaller point number first
  reason_head_rec reason;

  bool operator==(const coincidence_layer_rec&) const = default;
};

struct coincidence_rec {
  std::array<coincidence_layer_rec, figure::layer_count> layers{};
  fact_tail_rec tail;

  bool operator==(const coincidence_rec&) const = default;
};

// Counted by figure::table_counts.coincidences_count.
extern std::vector<coincidence_rec> coincidences;

// The record of the pair p, q (`record`), added with `reason` when new.
// Gives 0.
int find_or_add_coincidence(int p, int q, int& record, const reason_rec& reason);

}  // namespace facts
