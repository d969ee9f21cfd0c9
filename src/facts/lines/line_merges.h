// The log of line merges: one entry per merge, in the order the merges
// happened. The line judgements follow every entry, so that a fact about a
// line merged away names the line that replaced it.
#pragma once

#include <array>
#include <vector>

#include "facts/data/reason_records.h"
#include "figure/data/layers.h"

namespace facts {

struct line_merge_layer_rec {
  int line_low = 0;  // the smaller of the two lines merged
  int line_high = 0;
  int merged_line = 0;
  reason_head_rec reason;

  bool operator==(const line_merge_layer_rec&) const = default;
};

struct line_merge_rec {
  std::array<line_merge_layer_rec, figure::layer_count> layers{};
  fact_tail_rec tail;

  bool operator==(const line_merge_rec&) const = default;
};

// Counted by figure::table_counts.line_merges_count.
extern std::vector<line_merge_rec> line_merges;

// `line` after every merge of the log, in log order, so that chains of
// merges end at the last replacing line.
int line_after_merges(int line);

}  // namespace facts
