// The state of the auxiliary search that the fact stores read and write:
// the current level and, per level, the counts saved when it was pushed and
// whether a fact about older objects was stored at it.
#pragma once

#include <array>

#include "figure/data/table_counts.h"

namespace facts {

constexpr int max_aid_level = 8;

struct aid_snapshot_rec {
  int points_count = 0;  // saved at the push
  int lines_count = 0;
  int useful = 0;  // -1 once the level helped: a fact about older objects
  // Both counts records as the push found them; a pop that takes the level
  // back starts the prover's rounds from them.
  figure::table_counts_rec saved_unindexed_counts;
  figure::table_counts_rec saved_counts;
};

struct aid_state_rec {
  int aid_level = 0;  // pushed levels, 0 to 8
  int pushed_levels = 0;  // pushes since the problem was stated: the trials the search built
  std::array<aid_snapshot_rec, max_aid_level + 1> aid_snapshots{};
};

// Emptied for a new problem through the table registry.
extern aid_state_rec aid_state;

}  // namespace facts
