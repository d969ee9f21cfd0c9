// Merging two lines found to be one rewrites the facts of every store on
// them, which is the combiner's work; the stores and the figure, below the
// combiner, reach it through this entry, which the combiner fills when the
// program starts.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

struct line_merging_rec {
  // Lines a and b have proved to be one line: combine::merge_lines.
  int (*merge_lines)(int a, int b, int point, const reason_rec& reason, int unused, int budget) = nullptr;
};

inline constinit line_merging_rec line_merging{};

}  // namespace facts
