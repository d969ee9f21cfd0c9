// The equalities and proportions that the rules of congruent and similar
// pairs put aside during forward proving, for the auxiliary search to try
// later, and their look-ups by the facts' normal forms.
#pragma once

#include <array>
#include <vector>

#include "facts/data/fact_table.h"
#include "facts/data/segment_fact_tables.h"

namespace facts {

struct segment_candidate_tables {
  // Counted by figure::table_counts.proportion_candidates_count and
  // equal_segment_candidates_count; each layer a key and its reason.
  std::vector<fact_rec<proportion_layer_rec>> proportion_candidates =
      std::vector<fact_rec<proportion_layer_rec>>(1);
  std::vector<fact_rec<equal_segments_layer_rec>> equal_segment_candidates =
      std::vector<fact_rec<equal_segments_layer_rec>>(1);
  // Counted by midpoint_candidates_count: midpoints the relation combiner
  // found missing, as (end, midpoint, end) with the point to be made 0;
  // only the ends of the live layer are used.
  std::vector<fact_rec<midpoint_layer_rec>> midpoint_candidates = std::vector<fact_rec<midpoint_layer_rec>>(1);

  bool operator==(const segment_candidate_tables&) const = default;
};

extern segment_candidate_tables segment_candidates;

// The record of AB : CD = EF : GH in normal form. A line 0 (any line while
// auxiliary points are tried) is found with the positions of its segment's
// ends, both written back. 0 when a segment lies on no line, else -1.
int build_proportion_record(const std::array<int, 8>& points, std::array<int, 8>& positions,
                            std::array<int, 4>& lines, proportion_layer_rec& record);

// -1 and the entry when the proportion's normal form is put aside, else 0
// and entry 0.
int find_proportion_candidate(const std::array<int, 8>& points, int& entry, proportion_layer_rec& record);

// -1 and the entry when AB = CD in normal form is put aside, else 0 and
// entry 0.
int find_equal_segment_candidate(int a, int b, int c, int d, int& entry, equal_segments_layer_rec& key);

// Puts aside the midpoint construction (a, m, b), one of the three 0, unless
// the midpoint is known or the same construction is put aside already; the
// two ends go smaller first.
void add_midpoint_candidate(int a, int m, int b);

}  // namespace facts
