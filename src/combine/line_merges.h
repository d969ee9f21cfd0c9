// The log of line merges: one entry per merge, in the order the merges
// happened. The line judgements follow every entry, so that a fact about a
// line merged away names the line that replaced it.
#pragma once

#include <array>
#include <vector>

#include "facts/data/reason_records.h"
#include "figure/data/layers.h"

namespace combine {

struct line_merge_layer_rec {
  int line_low = 0;  // the smaller of the two lines merged
  int line_high = 0;
  int merged_line = 0;
  facts::reason_head_rec reason;

  bool operator==(const line_merge_layer_rec&) const = default;
};

struct line_merge_rec {
  std::array<line_merge_layer_rec, figure::layer_count> layers{};
  facts::fact_tail_rec tail;

  bool operator==(const line_merge_rec&) const = default;
};

// Counted by figure::table_counts.line_merges_count.
extern std::vector<line_merge_rec> line_merges;

// `line` after every merge of the log, in log order, so that chains of
// merges end at the last replacing line.
int line_after_merges(int line);

// Lines a and b have proved to be one line. The merge is logged, the line
// through their outer points becomes the merged line M holding every point
// of both, the old lines are marked as merged into M, every pair of M's
// points is indexed with M, the collinearity of every triple of M's points
// is stored with `budget`, and the facts and angles on the old lines are
// rewritten onto M. When one of the two lies within a line merged before,
// the other is merged with what that line has become, or only marked as
// merged there when all its points stand on it already. When the line
// through the outer points exists already with three or more points,
// nothing is merged: the two points are recorded as coinciding. `point` and `unused` are not read. Gives the result byte:
// 0 when nothing could be merged (a = b, a line that does not exist, more
// than nine points in all, a point that can take no further line), above 1
// at once from a store that reached the conclusions or was stopped.
int merge_lines(int a, int b, int point, const facts::reason_rec& reason, int unused, int budget);

}  // namespace combine
